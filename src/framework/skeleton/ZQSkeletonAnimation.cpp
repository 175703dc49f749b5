/*
 * Creates, copies, measures and fades skeleton nodes. The factories lead to one that loads the
 * atlas textures and makes the node, while the outer ones record where the data came from. That
 * record decides whether clone reads the files again or shares the data. The three fades differ
 * only in the action they hand to runFade.
 */
#include "framework/skeleton/ZQSkeletonAnimation.h"

#include "engine/actions/Actions.h"

using namespace engine;

ZQSkeletonAnimation* ZQSkeletonAnimation::createWithFile(const std::string& skeletonJson, const std::string& atlasPath,
                                                         float scale)
{
    ZQSkeletonAnimation* node = createWithFile(skeletonJson, Atlas::fromFile(atlasPath), scale);
    if (node) {
        // Only this factory records the paths, so a node made with a ready atlas is cloned by
        // sharing its data.
        node->m_skeletonDataFile = skeletonJson;
        node->m_atlasFile = atlasPath;
    }
    return node;
}

ZQSkeletonAnimation* ZQSkeletonAnimation::createWithFile(const std::string& skeletonJson, Atlas* atlas, float scale)
{
    ZQSkeletonAnimation* node = createWithData(SkeletonData::fromFile(skeletonJson, atlas, scale));
    if (node)
        node->m_ownsSkeletonData = true;
    return node;
}

ZQSkeletonAnimation* ZQSkeletonAnimation::createWithData(ZQSkeletonData* data)
{
    ZQSkeletonAnimation* node = data ? createWithData(data->skeletonData) : nullptr;
    if (node)
        node->m_sharedData = data;
    return node;
}

ZQSkeletonAnimation* ZQSkeletonAnimation::createWithData(SkeletonData* data)
{
    // The data must have an atlas. If its textures cannot be loaded, no node is made.
    return data && data->atlas->loadTextures() ? autoreleased<ZQSkeletonAnimation>(*data) : nullptr;
}

ZQSkeletonAnimation* ZQSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool copyEvents)
{
    auto* copy = autoreleased<ZQSkeletonAnimation>(skeleton().data());
    // With the paths copied too, a later clone of this copy reads the files again. The copy does
    // not count as owner of the data.
    copy->m_skeletonDataFile = m_skeletonDataFile;
    copy->m_atlasFile = m_atlasFile;
    copy->m_sharedData = m_sharedData;
    if (withProperties)
        copyLookTo(copy, copyEvents);
    return copy;
}

ZQSkeletonAnimation* ZQSkeletonAnimation::clone(bool copyEvents, bool /*deep*/)
{
    if (m_skeletonDataFile.empty())
        return cloneWithSkeletonData(true, copyEvents);
    // Gives null if the files can no longer be read.
    ZQSkeletonAnimation* copy = createWithFile(m_skeletonDataFile, m_atlasFile);
    if (copy)
        copyLookTo(copy, copyEvents);
    return copy;
}

void ZQSkeletonAnimation::copyLookTo(ZQSkeletonAnimation* copy, bool copyEvents)
{
    copyProperties(this, copy, copyEvents);
    copy->setOpacity(getOpacity());
    copy->setColor2(getColor2());
}

void ZQSkeletonAnimation::setTouchAbleSize(Size size)
{
    // The anchor is read now, so a later change of it needs another call. With an anchor of (0.5,
    // 0.5), a size of 200 by 100 starts at (-100, -50).
    setCustomizeTouchRect(Rect::from(-size.at(getAnchorPoint()), size), true);
}

bool ZQSkeletonAnimation::containsTouchLocation(const Touch& touch)
{
    if (customizeTouchRectEnabled)
        return ZQBase::containsTouchLocation(touch);
    const Rect box = getBoundingBox();
    // The bounding box is in the parent's space, and so is the point. An empty box is never hit.
    return box.width > 0 && box.height > 0 && box.contains(locationInParent(touch));
}

Rect ZQSkeletonAnimation::getContentRectInWorld()
{
    // Without a parent, the box in the parent's space is already the world box.
    return getParent() ? getParent()->nodeToWorld().applyToBox(getBoundingBox()) : getBoundingBox();
}

Rect ZQSkeletonAnimation::getContentRectNotTransform()
{
    // Takes the world box back into this node's own space. For a turned node this is a box around
    // a turned box, so it can be larger than the figure.
    return nodeToWorld().inverse().applyToBox(getContentRectInWorld());
}

void ZQSkeletonAnimation::setColor2(Color3 color)
{
    // Kept apart from the node's colour, so getColor2 does not follow a direct setColor.
    m_lastColor2 = color;
    setColor(color);
}

void ZQSkeletonAnimation::runActionFadeIn(float duration, float wait, bool changeVisible, int /*depth*/,
                                          bool stopActions)
{
    // Showing comes before the fade, or a hidden node would fade in unseen. Null leaves that step
    // out.
    runFade(sequence(changeVisible ? show() : nullptr, fadeIn(duration)), wait, stopActions);
}

void ZQSkeletonAnimation::runActionFadeOut(float duration, float wait, bool changeVisible, int /*depth*/,
                                           bool stopActions)
{
    // Hiding comes last, so the fade can be seen.
    runFade(sequence(fadeOut(duration), changeVisible ? hide() : nullptr), wait, stopActions);
}

void ZQSkeletonAnimation::runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions)
{
    runFade(fadeTo(duration, opacity), wait, stopActions);
}

void ZQSkeletonAnimation::runFade(ActionRef fade, float wait, bool stopActions)
{
    // Must precede runAction, or it would stop the new fade as well. The wait comes before the
    // whole fade, so a node to be shown stays hidden until it is over.
    if (stopActions)
        cleanup();
    runAction(sequence(delay(wait), fade));
}
