/*
 * Makes a layer act on its framework children as a group: looks, fades and picture loading are
 * handed down, and its extent is the box around them. Nested layers repeat this for their own
 * children. Plain engine nodes take part just in the fades and, if they are sprites, in a deep
 * clone. Clipping wraps the drawing of the whole layer in a scissor rectangle.
 */
#include "framework/touch/ZQLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "utils/ZQUtils.h"

#include <optional>

using namespace engine;

namespace {

// Z-order and tag are left to the caller, which passes them to addChild.
Sprite* copyOf(const Sprite& sprite)
{
    Sprite* copy = Sprite::create();
    copy->setFrame(sprite.getFrame());
    copy->setPosition(sprite.getPosition());
    copy->setScale(sprite.getScale());
    copy->setRotation(sprite.getRotation());
    copy->setVisible(sprite.isVisible());
    copy->setAnchorPoint(sprite.getAnchorPoint());
    copy->setBlendFunc(sprite.getBlendFunc());
    return copy;
}

void runFade(Node& node, bool stopActions, ActionRef fade)
{
    // Has to come before runAction, or it would stop the new fade too.
    if (stopActions)
        node.cleanup();
    node.runAction(std::move(fade));
}

} // namespace

void ZQLayer::addChild2(ZQBase* child)
{
    // The shorter overloads fill in the child's own z-order and tag. Null is ignored throughout,
    // which clone relies on when a child's picture cannot be made again.
    if (child)
        addChild2(child, child->nodeInstance()->getZOrder());
}

void ZQLayer::addChild2(ZQBase* child, int zOrder)
{
    if (child)
        addChild2(child, zOrder, child->nodeInstance()->getTag());
}

void ZQLayer::addChild2(ZQBase* child, int zOrder, int tag)
{
    if (!child)
        return;
    addChild(child->nodeInstance(), zOrder, tag);
    // The layer's extent comes from its children, so a new child can change where the selected
    // frame belongs.
    resetSelectedFramePos();
}

void ZQLayer::setClipArea(const Rect& area, bool inParent)
{
    m_clipArea = area;
    m_clipAreaInParent = inParent;
    m_clipAreaEnabled = true;
}

void ZQLayer::visit(Renderer& renderer, const Affine& parent)
{
    // Tested once, so that setting and clearing the scissor stay paired even if drawing changes
    // the flags.
    const bool clips = m_clipAreaEnabled && isVisible();
    if (clips)
        beforeDraw(renderer);
    Layer::visit(renderer, parent);
    if (clips)
        afterDraw(renderer);
}

void ZQLayer::beforeDraw(Renderer& renderer)
{
    // During a screen capture the rectangle of the last normal draw is used again.
    if (!ZQUtils::isCaptureScreen()) {
        const Node* space = m_clipAreaInParent ? getParent() : this;
        // Without a parent the area is taken as world coordinates.
        const Rect world = space ? space->nodeToWorld().applyToBox(m_clipArea) : m_clipArea;
        const Viewport& viewport = director().getViewport();
        const float scale = viewport.scale();
        // With a viewport origin of (100, 0) and scale 2, an area at (10, 20) sized 50 by 30
        // becomes (120, 40) sized 100 by 60.
        m_scissorRect = Rect::from(viewport.pixelRect().origin() + world.origin() * scale, world.size() * scale);
    }
    renderer.setScissor(m_scissorRect);
}

void ZQLayer::afterDraw(Renderer& renderer)
{
    renderer.clearScissor();
}

void ZQLayer::setEnabled(bool on, bool recursive)
{
    ZQBase::setEnabled(on, recursive);
    if (recursive)
        forEachFrameworkChild([on](ZQBase& child) { child.setEnabled(on, true); });
}

void ZQLayer::setOpacity2(std::uint8_t opacity)
{
    // The layer stores no opacity of its own, so children added later do not receive this value.
    forEachFrameworkChild([opacity](ZQBase& child) { child.setOpacity2(opacity); });
}

void ZQLayer::setColor2(Color3 color)
{
    forEachFrameworkChild([color](ZQBase& child) { child.setColor2(color); });
}

Color3 ZQLayer::getColor2()
{
    for (Node* child : children())
        if (ZQBase* base = convertToZQBase(child))
            return base->getColor2();
    return kWhite;
}

void ZQLayer::runActionFadeIn(float duration, float wait, bool changeVisible, int depth, bool stopActions)
{
    if (!isVisible() && !changeVisible)
        return;
    if (stopActions)
        cleanup();
    // Comes after cleanup, which would stop it. The layer itself is shown without the wait; the
    // children carry the delay.
    if (!isVisible())
        runAction(show());

    // Depth counts the levels below this layer that may be made visible. With 1, hidden children
    // are shown, but the hidden children of a nested layer stay hidden; with 0, just this layer is
    // shown.
    const bool showsChildren = changeVisible && depth > 0;
    for (Node* child : getChildren()) {
        if (ZQBase* base = convertToZQBase(child))
            base->runActionFadeIn(duration, wait, showsChildren, depth - 1, stopActions);
        else if (child->isVisible() || showsChildren)
            runFade(*child, stopActions, wait > 0 ? sequence(delay(wait), show(), fadeIn(duration)) : fadeIn(duration));
    }
}

void ZQLayer::runActionFadeOut(float duration, float wait, bool changeVisible, int depth, bool stopActions)
{
    if (!isVisible())
        return;
    if (stopActions)
        cleanup();

    for (Node* child : getChildren()) {
        if (ZQBase* base = convertToZQBase(child))
            base->runActionFadeOut(duration, wait, changeVisible && depth > 0, depth - 1, stopActions);
        else if (child->isVisible())
            runFade(*child, stopActions, sequence(delay(wait), fadeOut(duration), changeVisible ? hide() : nullptr));
    }
    // Hides the layer when the children have finished: a wait of 1 and a duration of 2 hide it
    // after 3 seconds.
    if (changeVisible)
        runAction(sequence(delay(duration + wait), hide()));
}

void ZQLayer::runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions)
{
    if (stopActions)
        cleanup();
    // Unlike the other two fades, this one also runs on a hidden layer and passes over plain
    // engine nodes.
    forEachFrameworkChild([&](ZQBase& child) { child.runActionFadeTo(duration, opacity, wait, stopActions); });
}

void ZQLayer::loadSpriteTexture(bool async)
{
    setVisible(true);
    forEachFrameworkChild([async](ZQBase& child) { child.loadSpriteTexture(async); });
}

void ZQLayer::unloadSpriteTexture()
{
    // Hides the layer so that the children's placeholders are not seen.
    setVisible(false);
    forEachFrameworkChild([](ZQBase& child) { child.unloadSpriteTexture(); });
}

void ZQLayer::loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view fileName, bool async)
{
    forEachFrameworkChild([&](ZQBase& child) { child.loadSpriteTextureAddSuffix(suffix, fileName, async); });
}

void ZQLayer::loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async)
{
    forEachFrameworkChild([&](ZQBase& child) { child.loadSpriteTextureRemoveSuffix(suffix, async); });
}

Rect ZQLayer::getContentRectInWorld()
{
    // Starts without a box rather than with an empty one, which would stretch the result to the
    // origin. Children spanning 10 to 30 and 50 to 70 give 10 to 70.
    std::optional<Rect> box;
    forEachFrameworkChild([&box](ZQBase& child) {
        const Rect rect = child.getContentRectInWorld();
        box = box ? box->united(rect) : rect;
    });
    return box ? *box : nodeToWorld().applyToBox(Rect::from({}, getContentSize()));
}

Rect ZQLayer::getContentRectNotTransform()
{
    // Brought back into the layer's own space, where containsTouchLocation compares it with the
    // finger.
    return nodeToWorld().inverse().applyToBox(getContentRectInWorld());
}

ZQLayer* ZQLayer::clone(bool copyEvents, bool deep)
{
    ZQLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyEvents);

    for (Node* child : getChildren()) {
        // Framework children are cloned even when deep is false; children that are neither these
        // nor sprites are left out.
        if (ZQBase* base = convertToZQBase(child))
            copy->addChild2(base->clone(copyEvents, deep), child->getZOrder(), child->getTag());
        else if (const auto* sprite = dynamic_cast<Sprite*>(child); sprite && deep)
            copy->addChild(copyOf(*sprite), child->getZOrder(), child->getTag());
    }
    return copy;
}
