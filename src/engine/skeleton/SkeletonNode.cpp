/*
 * Puts a skeleton into the scene: update lets the tracks move time on and pose it, and draw
 * renders the attachments on show in the skeleton's draw order. Lookups by name log what is
 * missing and give null, and the operations built on them then do nothing. Track events come back
 * through onTrackEvent, which may remove the node in the middle of its own update.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/system/Log.h"

namespace engine {

SkeletonNode* SkeletonNode::create(SkeletonData* data)
{
    // Null data is turned away before its atlas is touched. The textures must be loaded by now,
    // since draw uses each region's texture as it finds it.
    return data && data->atlas->loadTextures() ? autoreleased<SkeletonNode>(*data) : nullptr;
}

// Binding a pointer to a virtual method means that a subclass's override receives the events. The
// bound pointer holds no reference to the node, which would otherwise keep itself alive.
SkeletonNode::SkeletonNode(SkeletonData& data)
    : m_skeleton(data), m_tracks(std::bind_front(&SkeletonNode::onTrackEvent, this))
{
    scheduleUpdate();
}

SkeletonNode::~SkeletonNode() = default;

Bone* SkeletonNode::findBone(std::string_view name)
{
    Bone* bone = m_skeleton.findBone(name);
    if (!bone)
        reportMissing("bone", name);
    return bone;
}

Slot* SkeletonNode::findSlot(std::string_view name)
{
    Slot* slot = m_skeleton.findSlot(name);
    if (!slot)
        reportMissing("slot", name);
    return slot;
}

const SkeletonAnimation* SkeletonNode::findAnimation(std::string_view name) const
{
    const SkeletonAnimation* animation = m_skeleton.data().findAnimation(name);
    if (!animation && !name.empty())
        reportMissing("animation", name);
    return animation;
}

void SkeletonNode::reportMissing(std::string_view kind, std::string_view name) const
{
    log::error("{}: there is no {} \"{}\"", m_skeleton.data().path, kind, name);
}

void SkeletonNode::setSkin(std::string_view name)
{
    if (!m_skeleton.setSkin(name))
        reportMissing("skin", name);
}

void SkeletonNode::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop)
{
    if (const SkeletonAnimation* animation = findAnimation(name))
        m_tracks.set(track, *animation, loop);
}

void SkeletonNode::queueAnimation(int track, std::string_view name, bool loop, float delay)
{
    if (const SkeletonAnimation* animation = findAnimation(name))
        m_tracks.add(track, *animation, loop, delay);
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float duration)
{
    // Both names are looked up before either is tested, so that each missing one gets its own log
    // line.
    const SkeletonAnimation* first = findAnimation(from);
    const SkeletonAnimation* second = findAnimation(to);
    if (first && second)
        m_tracks.setMix(*first, *second, duration);
}

void SkeletonNode::update(float seconds)
{
    // A listener may drop the last outside reference to this node; without this one, the tracks
    // would be destroyed while their update is still running.
    const Ref<Node> keepAlive = this;
    m_tracks.update(m_skeleton, seconds * m_timeScale);
}

Rect SkeletonNode::getBoundingBox() const
{
    std::optional<Rect> box;
    for (const Slot& slot : m_skeleton.slots()) {
        if (!slot.attachment)
            continue;
        // Applied from right to left: atlas page to bone, bone to skeleton, skeleton to parent.
        // draw builds the same chain with the world transform in place of the last step.
        const Affine pageToParent = nodeToParent() * slot.bone->boneToSkeleton * slot.attachment->pageToBone;
        const Rect picture = pageToParent.applyToBox(slot.attachment->region->rect());
        // The box starts as the first picture, not as an empty one, which would pull the origin
        // into the result.
        box = box ? box->united(picture) : picture;
    }
    return box.value_or(Rect::from(getPosition(), {}));
}

void SkeletonNode::setShader(Shader* shader)
{
    m_shader = shader;
}

Color4 SkeletonNode::tintOf(const Slot& slot) const
{
    const Color3 own = getColor();
    // Node and slot colours multiply: a node channel of 200 and a slot factor of 0.5 give 100.
    // Opacity and slot alpha combine likewise, and the result is premultiplied.
    const Color3 tint{toChannel(own.r * slot.color.r), toChannel(own.g * slot.color.g),
                      toChannel(own.b * slot.color.b)};
    return premultiplied(tint, toChannel(getOpacity() * slot.color.a));
}

void SkeletonNode::draw(Renderer& renderer, const Affine& world)
{
    for (const std::size_t index : m_skeleton.drawOrder()) {
        const Slot& slot = m_skeleton.slots()[index];
        // At an alpha of 0 the premultiplied colour is black and adds nothing, even in an additive
        // slot, so the draw call is saved.
        if (!slot.attachment || tintOf(slot).a == 0)
            continue;
        const AtlasRegion& region = *slot.attachment->region;
        const BlendFunc blend = slot.data->additive ? kBlendAdditive : m_blend;
        renderer.drawRegion(region.rect(), world * slot.bone->boneToSkeleton * slot.attachment->pageToBone,
                            tintOf(slot), {.texture = region.texture, .blend = blend, .shader = m_shader});
    }
}

} // namespace engine
