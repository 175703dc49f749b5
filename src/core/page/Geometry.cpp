/*
 * Tests whether nodes and points touch, turns bones and slots into positions, and places nodes in
 * the visible window. The collision tests compare world bounding boxes, or two points by their
 * distance. Only keepInWindow and pumpSkAction move a node, and both work from the visible area
 * that the page stored when it was constructed.
 */
#include "core/nurse/AnimationObject.h"
#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

bool PBase::isOneCollideWithOne(Vec2 a, Vec2 b, float radius)
{
    return distance(a, b) <= radius;
}

bool PBase::isOneCollideWithOne(const Node* a, const Node* b, bool byCentres, Vec2 offsetA, Vec2 offsetB)
{
    // The offsets take part in the centre test alone; the box test ignores them.
    constexpr float kCentresMeet = 20;
    const Rect boxA = ZQUtils::calculateAABBInWorld(a);
    const Rect boxB = ZQUtils::calculateAABBInWorld(b);
    return byCentres ? isOneCollideWithOne(boxA.center() + offsetA, boxB.center() + offsetB, kCentresMeet)
                     : boxA.intersects(boxB);
}

bool PBase::isOneCollideWithOne(Vec2 point, const Node* node, bool useBox, float halfWidth, float halfHeight)
{
    // Half sizes of 10 and 5 make a box of 20 by 10 around the point. Without useBox the box has
    // no size and shrinks to the point.
    const Size reach = useBox ? Size{halfWidth, halfHeight} * 2 : Size{};
    return ZQUtils::calculateAABBInWorld(node).intersects(Rect::around(point, reach));
}

float PBase::GetDistance(const Node* a, const Node* b)
{
    return distance(a->getWorldPosition(), b->getWorldPosition());
}

Vec2 PBase::getAnimationWorldPoint(const AnimationObject* holder, const Bone* bone)
{
    // A holder at (100, 50) with scale 2 and a bone at (10, 20) give (120, 90). The holder's
    // rotation is not applied.
    return holder->getPosition() + (bone ? bone->worldPosition() : Vec2{}) * holder->getScale();
}

Vec2 PBase::getAnimationWorldPoint(const AnimationObject* holder, std::string_view bone)
{
    return getAnimationWorldPoint(holder, holder->querySkeleton()->findBone(bone));
}

void GetSlotAnc(const Slot* slot, Vec2& anchor)
{
    ZQSkeletonAnimation::getSlotAnchorPoint(slot, anchor);
}

void PBase::getSlotInfo(ZQSkeletonAnimation* node, const Slot* slot, Vec2& anchor, Vec2& position, Size& size,
                        float& rotation)
{
    const Bone* root = node->findBone("root");
    // On this early return the four outputs keep whatever the caller put in them.
    if (!root || !slot || !slot->attachment)
        return;
    GetSlotAnc(slot, anchor);
    size = slot->attachment->region->size;
    position = node->getPosition() + root->worldPosition() + Vec2{slot->bone->x, slot->bone->y};
    rotation = slot->bone->rotation;
}

void PBase::pumpSkAction(ZQSkeletonAnimation* node)
{
    if (!node)
        return;
    const auto below = [](float limit) { return static_cast<float>(ZQUtils::randomInt(static_cast<int>(limit))); };
    const float x = below(m_visibleSize.width - 20);
    node->setPosition(m_visibleOrigin + Vec2{x == 0 ? 20 : x, below(m_visibleSize.height - 80)});
    // A draw of 7 gives a scale of 1.4; draws up to 5 all give 1.
    node->setScale(std::max(below(11) / 5, 1.f));
    node->playAnimation("aniIdle", false);
    // The next round is an action of the node itself, so stopping the node's actions ends the
    // chain. A draw of 2 waits 4 seconds, a draw of 50 waits 15.
    node->runAction(after(std::clamp(below(100), 4.f, 15.f), [this, node] { pumpSkAction(node); }));
}

void PBase::keepInWindow(Node* node) const
{
    if (!node)
        return;
    const Size size = node->getContentSize();
    const Vec2 lowest = m_visibleOrigin + node->getAnchorPointInPoints();
    const Vec2 highest = lowest + Vec2{m_visibleSize.width - size.width, m_visibleSize.height - size.height};
    const auto [x, y] = node->getPosition();
    // The nesting of min and max differs by axis and matters for a node larger than the window. At
    // width 1200 in a window of 1000, with the origin and the anchor at 0, x runs from 0 to -200
    // and the upper limit wins; for y the lower one wins.
    node->setPosition({std::min(std::max(x, lowest.x), highest.x), std::max(std::min(y, highest.y), lowest.y)});
}
