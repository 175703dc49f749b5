/*
 * Holds the changeable pose of a figure beside the shared `SkeletonData`, to which bones and slots
 * point. Setting a pose writes only local values; `updateWorldTransform` then derives the world
 * values and matrices from them. It walks the bones in the order of the data, so a bone gets its
 * parent's fresh values only if the parent stands before it. Pictures are looked up by name
 * through the current skin, both on reset and on a change of skin.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

constexpr std::string_view kDefaultSkin = "default";

template <class Part>
Part* findByName(std::vector<Part>& parts, std::string_view name)
{
    const auto found = std::ranges::find_if(parts, [name](const Part& part) { return part.data->name == name; });
    return found == parts.end() ? nullptr : &*found;
}

void placeInWorld(Bone& bone)
{
    static constexpr Bone kOrigin;
    const Bone& parent = bone.parent ? *bone.parent : kOrigin;
    // The position goes through the parent's whole matrix, whatever the inherit flags say; they
    // govern only rotation and scale.
    const Vec2 position = parent.boneToSkeleton.apply({bone.x, bone.y});
    bone.worldX = position.x;
    bone.worldY = position.y;
    // Angles add and scales multiply one by one, in place of a matrix product, so no shear builds
    // up. Under a parent at 30 degrees a bone at 20 stands at 50, or at 20 if it does not inherit
    // rotation.
    bone.worldRotation = bone.rotation + (bone.data->inheritRotation ? parent.worldRotation : 0);
    bone.worldScaleX = bone.scaleX * (bone.data->inheritScale ? parent.worldScaleX : 1);
    bone.worldScaleY = bone.scaleY * (bone.data->inheritScale ? parent.worldScaleY : 1);
    bone.boneToSkeleton = toAffine({bone.worldX, bone.worldY, bone.worldRotation, bone.worldScaleX, bone.worldScaleY});
}

} // namespace

// The bones get their full number here and the vector never grows, so the pointers taken below to
// parents and to the slots' bones stay valid.
Skeleton::Skeleton(SkeletonData& data) : m_data(&data), m_bones(data.bones.size()), m_drawOrder(data.slots.size())
{
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        m_bones[i].data = &data.bones[i];
        if (const auto parent = data.bones[i].parent)
            m_bones[i].parent = &m_bones[*parent];
    }
    for (const SlotData& slot : data.slots)
        m_slots.push_back({.data = &slot, .bone = &m_bones[slot.bone]});

    setBonesToSetupPose();
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name)
{
    return findByName(m_bones, name);
}

Slot* Skeleton::findSlot(std::string_view name)
{
    return findByName(m_slots, name);
}

const Attachment* Skeleton::findAttachment(const Slot& slot, std::string_view name) const
{
    const Attachment* fallback = nullptr;
    for (const Attachment& attachment : slot.data->attachments) {
        if (attachment.name != name)
            continue;
        if (attachment.skin == m_skin)
            return &attachment;
        // The search goes on after a match in the default skin, since the current skin's picture
        // may come later in the list.
        if (attachment.skin == kDefaultSkin)
            fallback = &attachment;
    }
    return fallback;
}

bool Skeleton::setSkin(std::string_view name)
{
    if (!name.empty() && std::ranges::find(m_data->skins, name) == m_data->skins.end())
        return false;

    // A slot that is empty only because the old skin lacked its picture gets another chance.
    std::vector<std::string_view> wanted;
    for (const Slot& slot : m_slots) {
        const std::string_view setup = slot.data->attachmentName;
        // Must run before `m_skin` changes, because `findAttachment` uses the old skin here. An
        // empty slot whose set-up picture the old skin does have was emptied on purpose, so it
        // wants nothing; otherwise it wants the set-up picture.
        wanted.push_back(slot.attachment ? slot.attachment->name : findAttachment(slot, setup) ? "" : setup);
    }

    m_skin = name;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        // A picture made by code belongs to no skin and stays. Others become null if neither the
        // new skin nor the default one has the name.
        const bool setByCode = slot.attachment && slot.attachment->skin.empty();
        if (!setByCode)
            slot.attachment = findAttachment(slot, wanted[i]);
    }
    return true;
}

void Skeleton::setBonesToSetupPose()
{
    // The cast assigns the local pose alone. World values and pointers are left as they are until
    // the next `updateWorldTransform`.
    for (Bone& bone : m_bones)
        static_cast<LocalPose&>(bone) = bone.data->setup;
}

void Skeleton::setSlotsToSetupPose()
{
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), std::size_t{0});
    for (Slot& slot : m_slots) {
        slot.color = slot.data->color;
        slot.attachment = findAttachment(slot, slot.data->attachmentName);
    }
}

void Skeleton::updateWorldTransform()
{
    std::ranges::for_each(m_bones, placeInWorld);
}

} // namespace engine
