/*
 * Takes a rope from its drop on a pier to fully stretched across the river. dropRope brings out a
 * guide, ropeOnTouchAble picks the end to pull from, and ropeOnMoving uncovers the rope behind the
 * finger until completeRope counts it off. The guide's user tag holds the direction and
 * m_stretchMarks the progress, so a pull can be broken off and resumed. The glove hint appears
 * only when the ropes are the last step left.
 */
#include "games/P017_BuildBridge/P017_BuildBridge.h"

#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kGuidePriority = -1;
constexpr int kGloveZOrder = 101;
constexpr float kGloveSpeed = 200;
constexpr Vec2 kGloveAnchor{0.25f, 0.85f};
constexpr float kGloveScale = 0.6f;

/// The glove's trails along the two ropes, in the layout.
constexpr std::array<Vec2, 5> kFarRopeTrail{
    {{312.16f, 318.08f}, {449.76f, 387.93f}, {735.34f, 349.03f}, {978.78f, 379.99f}, {1110.55f, 318.08f}}};
constexpr std::array<Vec2, 5> kNearRopeTrail{
    {{303.08f, 202.35f}, {454.79f, 276.18f}, {719.30f, 234.28f}, {986.88f, 282.18f}, {1106.66f, 194.33f}}};

int ropeOf(ZQSprite* guide)
{
    return Common::getUserData2AsInt(guide);
}

} // namespace

bool P017_BuildBridge::initRope(LayoutParts& parts)
{
    for (int number = 1; number <= 2; ++number) {
        ZQSprite* rope = parts.sprite(fmt::format("rope_{}_point", number));
        ZQSprite* guide = parts.sprite(fmt::format("rope_{}_tip", number));
        if (!rope || !guide)
            return false;
        rope->setVisible(false);
        // This x later serves as the rope's left end, from which the stretched length is measured.
        rope->saveCurrentPosition();

        guide->setVisible(false);
        guide->saveCurrentPosition();
        guide->noClickMoveEffect();
        guide->touchPriority = kGuidePriority;
        Common::setUserData2AsInt(guide, number);
        // 0 means that no direction has been chosen yet.
        guide->setUserTag(0);
        // It stays where it is; each step of the finger only reports where the finger is.
        guide->moveX = false;
        guide->moveY = false;
        guide->setOnTouchAble([this, guide](const Touch& touch) { ropeOnTouchAble(guide, touch); });
        guide->setOnMoving([this, guide](ZQTouchEvent& event) { ropeOnMoving(guide, event); });
        // Letting go changes nothing: the stretched part stays, and the next touch goes on from
        // its mark.
        guide->setOnMoveEnded([](ZQTouchEvent&) {});
        guide->setEnabled(false);
    }
    return true;
}

void P017_BuildBridge::dropRope(Tool& tool)
{
    // The flag holds the total of four piers, while the count would shrink as they are built. The
    // result is 0 when no pier is met.
    const int pier = placeUnder(tool, kPier, record(kPier).flag, false);
    m_isHit = pier > 0;
    if (!m_isHit)
        return fallingButton(tool);
    // Piers 1 and 2 carry the first rope, 3 and 4 the second.
    const int number = pier <= 2 ? 1 : 2;
    ZQSprite* rope = place(kRope, number);
    ZQSprite* guide = place(kRope, number, "_tip");
    // A visible guide or rope means this side already has its rope, so the tool falls back instead
    // of being used up.
    if (rope->isVisible() || guide->isVisible())
        return fallingButton(tool);
    guide->setVisible(true);
    guide->setEnabled(true);
    // Read while the rope is still whole, because showRopePart changes its content size. The one
    // field serves both ropes, which relies on their being equally large.
    m_ropeSize = rope->getContentSize();
    // The tool is used up here; the guide takes over, and the tool must not be touched after this.
    tool.sprite().removeFromParent();
    checkRopeTip();
}

void P017_BuildBridge::ropeOnTouchAble(ZQSprite* guide, const Touch& touch)
{
    ropeTipStop();
    // The direction is chosen once. Later touches may begin anywhere on the guide and keep both
    // tag and mark.
    if (guide->getUserTag() != 0)
        return;
    const Rect box = guide->getContentRectInWorld();
    const Vec2 lowerLeft{box.x, box.y};
    const Vec2 lowerRight{box.right(), box.y};
    float& mark = m_stretchMarks.at(ropeOf(guide) - 1);
    // The left corner is tried first and wins if both are in reach. Near neither, the tag stays 0
    // and ropeOnMoving shows nothing.
    if (isOneCollideWithOne(touch.location, lowerLeft, kCornerReach)) {
        mark = lowerLeft.x;
        guide->setUserTag(kFromLeft);
    } else if (isOneCollideWithOne(touch.location, lowerRight, kCornerReach)) {
        mark = lowerRight.x;
        guide->setUserTag(kFromRight);
    }
}

void P017_BuildBridge::ropeOnMoving(ZQSprite* guide, const ZQTouchEvent& event)
{
    guide->setPosition(guide->getSavedPosition());
    const int number = ropeOf(guide);
    ZQSprite* rope = place(kRope, number);
    float& mark = m_stretchMarks.at(number - 1);
    const float left = rope->getSavedPosition().x;
    const float width = m_ropeSize.width;
    const float x = event.touch.location.x;
    const bool isOnGuide = guide->getContentRectInWorld().contains(event.touch.location);

    if (guide->getUserTag() == kFromLeft) {
        // The rope only grows: with the mark at 500, a finger at 480 or off the guide is ignored.
        if (x < mark || !isOnGuide)
            return;
        // With the left end at 200 and a width of 900, a finger at 500 gives a length of 300. The
        // rope is complete from 850 on, at x 1050.
        const float length = std::max(0.f, x - left);
        if (length >= width - kRopeSlack)
            return completeRope(guide, number);
        showRopePart(rope, 0, length);
    } else if (guide->getUserTag() == kFromRight) {
        if (x > mark || !isOnGuide)
            return;
        // Measured from the right end: in the same example a finger at 800 gives 900 - 600 = 300,
        // shown as the stretch from 600 to 900.
        const float length = std::max(0.f, width - (x - left));
        if (length >= width - kRopeSlack)
            return completeRope(guide, number);
        showRopePart(rope, width - length, length);
    } else {
        return;
    }
    // Reached only when a part was shown. The returns through completeRope skip it, so the 0 set
    // there is not overwritten.
    mark = x;
}

void P017_BuildBridge::showRopePart(ZQSprite* rope, float from, float width)
{
    // The picture's own pixels may be finer than the layout's units.
    const float pixels = rope->getTexture() ? rope->getTexture()->size().width / m_ropeSize.width : 1.f;
    const float height = m_ropeSize.height;
    rope->setTextureRect(Rect{from * pixels, 0, width * pixels, height * pixels});
    // Set after the texture rectangle, so that the sprite's size is in layout units and not in the
    // texture's pixels.
    rope->setContentSize({width, height});
    // An unfinished pull from the right leaves more than kRopeSlack uncovered, so from is above 0
    // and the part hangs on the rope's right end. The whole rope starts at 0 and is placed by its
    // left end.
    const bool isRightPart = from > 0;
    rope->setAnchorPoint({isRightPart ? 1.f : 0.f, 0.5f});
    const Vec2 saved = rope->getSavedPosition();
    rope->setPosition({isRightPart ? saved.x + m_ropeSize.width : saved.x, saved.y});
    rope->setVisible(true);
}

void P017_BuildBridge::completeRope(ZQSprite* guide, int number)
{
    // Fills in the last stretch, up to kRopeSlack, that the finger did not have to cover.
    showRopePart(place(kRope, number), 0, m_ropeSize.width);
    guide->moveAble = false;
    guide->setEnabled(false);
    guide->setVisible(false);
    m_stretchMarks.at(number - 1) = 0;
    countOff(kRope);
}

void P017_BuildBridge::checkRopeTip()
{
    // The glove is made on the first call and reused. If it cannot be created, the next call tries
    // again.
    if (!m_ropeGlove) {
        m_ropeGlove = ZQSprite::create("game/commond/glove_1.png");
        if (!m_ropeGlove)
            return;
        m_ropeGlove->setAnchorPoint(kGloveAnchor);
        m_ropeGlove->setScale(kGloveScale);
        m_ropeGlove->setVisible(false);
        m_jsonLayer->addChild(m_ropeGlove, kGloveZOrder);
    }
    // With four steps, the hint waits until three are finished and the ropes are the one still
    // open. That can come about through a dropped rope or the last nail, so both dropRope and
    // hammerEnd call this.
    if (getFinishedSteps() != m_healCount - 1 || record(kRope).finished)
        return;
    const bool isFarShown = place(kRope, 1, "_tip")->isVisible();
    const bool isNearShown = place(kRope, 2, "_tip")->isVisible();
    // With both guides out, the near rope is hinted first.
    if (isNearShown)
        ropeTipStart(kNearRopeTrail);
    else if (isFarShown)
        ropeTipStart(kFarRopeTrail);
}

void P017_BuildBridge::ropeTipStart(std::span<const Vec2> path)
{
    // Ends a running trail first, so that two never pull at the glove together. The glove must
    // already exist here; checkRopeTip sees to that.
    ropeTipStop();
    std::vector<Vec2> points(path.begin(), path.end());
    ZQUtils::randomize();
    // A rope can be pulled from either end, so about half the time the trail runs the other way.
    if (ZQUtils::randomInt(2) == 0)
        std::ranges::reverse(points);
    // The qualified name is needed because the class has a place method of its own, which would
    // hide the action. Each round begins with half a second out of sight.
    std::vector<ActionRef> trail{hide(), delay(0.5f), engine::place(points.front()), show()};
    // The time follows the distance, which keeps the glove's speed even: the far trail's first leg
    // is about 154 long and takes about 0.77 seconds.
    for (std::size_t i = 1; i < points.size(); ++i)
        trail.push_back(moveTo(distance(points[i - 1], points[i]) / kGloveSpeed, points[i]));
    m_ropeGlove->runAction(forever(sequence(std::move(trail))));
}

void P017_BuildBridge::ropeTipStop()
{
    // A guide can be touched before any glove was created successfully.
    if (!m_ropeGlove)
        return;
    m_ropeGlove->stopAllActions();
    m_ropeGlove->setVisible(false);
}
