/*
 * Puts items on the nurse by tap or by drag. The item stays in the bar while a copy, a child of
 * the page found by its tag, does the travelling. A tap sends the copy to the nurse and dresses
 * her when the flight is over; a drag moves the copy with the finger and dresses her if it ends
 * over the frame. Both ways meet in `onWearSingle`, which passes clothes to the model and handles
 * backgrounds itself.
 */
#include "core/nurse/DressModel.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P018_Dress/P018_Dress.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

namespace {

/// A copy has this tag until it is let go, so that the next tap or drag never takes over one that is still in flight.
constexpr int kCopyTag = 999;
constexpr int kTappedCopyZ = 200;
constexpr int kDraggedCopyZ = 10000;
constexpr float kCopyStartScale = 0.8f;
constexpr float kShortestDrag = 30;
constexpr float kFlightSeconds = 0.2f;

int categoryOf(const ZQSprite& item)
{
    return static_cast<int>(item.getUserTag());
}

// The bar shows the small picture and the nurse wears the full one: `hat02_1.png` becomes
// `hat02.png`.
std::string wornPicture(const ZQSprite& item)
{
    return ZQUtils::replace(std::string_view(item.getSpriteFileName()), "_1.png", ".png");
}

ActionRef flyTo(Vec2 place)
{
    return spawn(moveTo(kFlightSeconds, place), scaleTo(kFlightSeconds, 1));
}

void letGo(Node& copy, ActionRef farewell)
{
    // The tag goes before the farewell starts, not after it, because the copy stays a child of the
    // page until its last action.
    copy.setTag(Node::kNoTag);
    copy.runAction(sequence(farewell, hide(), removeSelf()));
}

} // namespace

void P018_Dress::onItemClick(ZQSprite* item)
{
    auto* copy = getChildByTag<ZQSprite>(kCopyTag);
    if (!copy)
        copy = addCopy(*item, kTappedCopyZ);
    // Nothing flies for a background, nor for clothes that are already on, as that tap does not
    // bring them to her.
    if (categoryOf(*item) == kBackground || isWorn(*item))
        copy->removeFromParent();
    else
        letGo(*copy, sequence(flyTo(placeOnNurse(categoryOf(*item))), fadeOut(0.1f)));
    // The wait equals the flight time, so the clothes appear on her as the copy arrives.
    item->runAction(after(kFlightSeconds, [this, item] { onWearSingle(item); }));
}

bool P018_Dress::onItemWillMoveTo(ZQSprite* item, const ZQTouchEvent& event)
{
    auto* copy = getChildByTag<ZQSprite>(kCopyTag);
    if (!copy) {
        // Each axis is measured alone: a move of (25, 25) starts no drag, one of (31, 0) does.
        // Once the copy exists the limit no longer counts, so it can be dragged back to where it
        // began.
        if (std::abs(event.worldOffsetX) <= kShortestDrag && std::abs(event.worldOffsetY) <= kShortestDrag)
            return false;
        copy = addCopy(*item, kDraggedCopyZ);
        copy->runAction(scaleTo(kFlightSeconds, 1));
    }
    copy->setPosition(convertToNodeSpace(event.touch.location));
    // False in either case: the copy has been moved instead of the item.
    return false;
}

void P018_Dress::onItemMoveEnded(ZQSprite* item)
{
    auto* copy = getChildByTag<ZQSprite>(kCopyTag);
    if (!copy)
        return;
    if (m_frameArea->getContentRectInWorld().contains(copy->getWorldPosition())) {
        onWearSingle(item);
        letGo(*copy, fadeOut(0.2f));
    } else {
        // Dropped outside the frame, the copy flies back to the spot that `addCopy` saved, and
        // nothing is worn.
        letGo(*copy, sequence(flyTo(copy->getSavedPosition()), fadeOut(0.01f)));
    }
}

void P018_Dress::onWearSingle(ZQSprite* item)
{
    // Holds the item through the call, even if something called below takes it out of the bar.
    const Ref<ZQSprite> keptAlive = item;
    if (categoryOf(*item) != kBackground) {
        m_model->setChangeSound(categoryOf(*item) != kEarrings);
        m_model->onWearSingle(item);
    } else if (isWorn(*item)) {
        // Choosing the background that is already up takes it down again.
        m_frameBackground->setVisible(false);
    } else {
        m_frameBackground->loadSpriteTexture(wornPicture(*item));
        m_frameBackground->setVisible(true);
        m_model->setChangeSound(false);
        m_model->onWearSuccess();
    }
}

// Clothes travel as they will be worn, a background as its small picture.
ZQSprite* P018_Dress::addCopy(const ZQSprite& item, int zOrder)
{
    const bool isClothing = categoryOf(item) != kBackground;
    ZQSprite* copy = ZQSprite::createOrBlank(isClothing ? wornPicture(item) : item.getSpriteFileName());
    copy->setScale(isClothing ? kCopyStartScale : item.getScale());
    copy->setPosition(convertToNodeSpace(item.getWorldPosition()));
    // Must follow `setPosition`, for this is where a failed drag returns to.
    copy->saveCurrentPosition();
    addChild(copy, zOrder, kCopyTag);
    return copy;
}

bool P018_Dress::isWorn(const ZQSprite& item) const
{
    // Taking a background down hides the sprite but leaves its picture loaded, so the file name
    // alone would not tell.
    if (categoryOf(item) == kBackground)
        return m_frameBackground->isVisible() && m_frameBackground->getSpriteFileName() == wornPicture(item);
    return item.getTag() == DressModel::kItemTagBase + DressModel::getItemSelect(dressKeys[categoryOf(item)].name);
}

// Finds where the clothes sit on her, or falls back to the model's own position when the skeleton,
// root bone or slot is not found.
Vec2 P018_Dress::placeOnNurse(int category) const
{
    ZQSkeletonAnimation* skeleton = m_model->querySkeleton();
    const Bone* root = skeleton ? skeleton->findBone("root") : nullptr;
    const Slot* slot = skeleton ? skeleton->findSlot(dressKeys[category].slot) : nullptr;
    if (!root || !slot)
        return convertToNodeSpace(m_model->getWorldPosition());
    // The slot's x is turned round before it is added. With the skeleton at (10, 0), the root at
    // (0, 50) and the slot's bone at (12, 30), the sum is (-2, 80) in the model's space.
    const Vec2 mirrored{-slot->bone->worldX, slot->bone->worldY};
    return convertToNodeSpace(m_model->convertToWorldSpace(skeleton->getPosition() + root->worldPosition() + mirrored));
}
