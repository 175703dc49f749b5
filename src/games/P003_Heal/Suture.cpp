/*
 * Sews the wound in a close-up. Bringing the needle to the wound zooms the layout in; then the
 * tray slides away and a small needle mark is dragged along one stroke for each of the five lines.
 * The needle's record holds the number of the stitch to be made in its flag, which outlives
 * leaving the close-up, while m_sutureState follows the stroke of the present touch. The last
 * stitch zooms back and ends the step; the back key zooms back with the step still open.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "games/P003_Heal/P003_Heal.h"
#include "services/Common.h"

#include <cmath>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kStitches = 5;
constexpr float kZoom = 2;
constexpr float kTraySlide = 300;
/// Each stroke passes three points this far apart across the wound, each within kPointReach.
constexpr float kStrokeSpan = 50;
constexpr float kPointReach = 20;
constexpr float kClosing = 0.8f;
constexpr Vec2 kNextMark{10, 75};
constexpr int kArrowBlinksPerSecond = 3;
constexpr int kArrowBlinkTag = 7;

/// -1 for an odd stitch, whose stroke goes up, and 1 for an even one.
float signOf(int number)
{
    return number % 2 == 1 ? -1.f : 1.f;
}

enum Stroke { JustStitched = -1, Waiting = 0, FirstPassed = 1, SecondPassed = 2 };

} // namespace

void P003_Heal::initWound()
{
    m_wound = m_sceneJson->find<ZQSprite>("wound");
    m_sceneJson->find("layer_line")->setVisible(true);
    m_needleMark = m_sceneJson->find<ZQSprite>("needle_small");
    m_needleMark->setVisible(false);
    // It registers for touches now, though it may be dragged only once the close-up has opened.
    m_needleMark->touchAble = true;
    m_needleMark->noClickMoveEffect();
    m_needleMark->setOnTouchAble(this, &P003_Heal::sutureOnTouchAble);
    m_needleMark->setOnWillMoveTo(this, &P003_Heal::sutureOnMoving);
    m_needleMark->setOnMoveEnded(this, &P003_Heal::sutureOnMoveEnded);
    m_needleMark->moveAble = false;
    for (int number = 1; number <= kStitches; ++number) {
        auto* line = m_sceneJson->find<ZQSprite>(fmt::format("line{}", number));
        line->saveCurrentPosition();
        line->setVisible(false);
        m_lines.add(line);
    }
    m_arrow = m_sceneJson->find<ZQSprite>("arrow");
    m_arrow->setVisible(false);
}

void P003_Heal::moveNeedle(ZQSprite* needle)
{
    MedicalRecord& record = *recordOf(needle);
    if (record.finished || record.state == heal_state::UnderWay)
        return;
    if (!isOneCollideWithOne(needle, m_wound))
        return;

    stopTipArrow();
    // Set before the zoom: further moves of the same drag return above, and letting go leaves the
    // needle at the wound instead of sending it home.
    record.state = heal_state::UnderWay;
    // At once, as the ice bag does, so that no other tool is picked up while the tray slides away.
    setToolsEnabled(false);
    needle->setPosition(m_wound->getPosition() + Vec2{20, -20});
    const Vec2 middle = m_sceneJson->getContentSize().center();
    // Doubling the layout about its middle doubles the wound's distance from it too, so the offset
    // is multiplied as well: a wound 100 left of the middle needs 200 to the right.
    zoomTo(kZoom, (middle - m_wound->getPosition()) * kZoom, 1.f);
    m_sceneJson->runAction(sequence(delay(1.f), call([this] { startSuturing(); })));
}

void P003_Heal::startSuturing()
{
    m_needleMark->moveAble = true;
    m_needleMark->setVisible(true);
    m_arrow->setVisible(true);
    m_arrow->runAction(tagged(kArrowBlinkTag, forever(blink(1.f, kArrowBlinksPerSecond))));
    ZQSprite* needle = tool(Kind::Needle);
    needle->setVisible(false);
    needle->setScale(0);
    // The hidden needle goes back to its tray place before the slide. The slide is relative, so
    // the needle has to start from there to keep its place among the tools.
    needle->restoreSavedPosition();
    setToolsEnabled(false);
    moveDishTool(-kTraySlide);
}

void P003_Heal::sutureOnTouchAble(ZQSprite* mark, const Touch& /*touch*/)
{
    mark->saveCurrentPosition();
    m_sutureState = Waiting;
}

bool P003_Heal::sutureOnMoving(ZQSprite* mark, ZQTouchEvent& event)
{
    // After a stitch the rest of the same drag is refused. The next touch sets the state to
    // Waiting again, so one touch makes one stitch at most.
    if (m_sutureState < 0)
        return false;
    const int number = recordOf(tool(Kind::Needle))->flag;
    const float sign = signOf(number);
    const Rect arrowBox = m_arrow->getBoundingBox();
    const Vec2 middle = arrowBox.center();
    // With the arrow's middle at y 200, stitch 1 has sign -1 and runs from 150 through 200 to 250;
    // stitch 2 runs from 250 down to 150.
    const Vec2 first{middle.x, middle.y + kStrokeSpan * sign};
    const Vec2 last{middle.x, middle.y - kStrokeSpan * sign};
    const Vec2 needle = mark->getBoundingBox().center();

    // One call passes one point at most, and in order. The needle's centre must be within 20 of a
    // point during some move, so a jump over the middle does not count.
    if (m_sutureState == Waiting && isOneCollideWithOne(needle, first, kPointReach))
        m_sutureState = FirstPassed;
    else if (m_sutureState == FirstPassed && isOneCollideWithOne(needle, middle, kPointReach))
        m_sutureState = SecondPassed;
    else if (m_sutureState == SecondPassed && isOneCollideWithOne(needle, last, kPointReach)) {
        // The finger's step is taken before the needle sets off, so that its move to the next line does not carry
        // that step along and end beside its saved place.
        mark->setPosition(event.position());
        stitch(number);
    }
    return true;
}

void P003_Heal::stitch(int number)
{
    m_sutureState = JustStitched;
    Common::sound.play("P003:stitch");
    // Taken from the present height, so the wound narrows further with each stitch: from 1 to 0.8,
    // then 0.64, and about 0.33 after the fifth.
    const float closed = kClosing * m_wound->getScaleY();
    for (int each = 0; each < std::min(number, kStitches); ++each) {
        m_lines.at(each)->setVisible(true);
        m_lines.at(each)->runAction(scaleTo(0.1f, closed, 1));
    }
    m_wound->runAction(scaleTo(0.1f, 1, closed));
    MedicalRecord& record = *recordOf(tool(Kind::Needle));

    if (number < kStitches) {
        // Stitches count from 1 and the list from 0, so `number` is already the index of the
        // following line.
        ZQSprite* next = m_lines.at(number);
        const Vec2 middle = next->getBoundingBox().center();
        m_arrow->setPosition(middle);
        m_arrow->setRotation(m_arrow->getRotation() + 180);
        record.flag = number + 1;
        const Vec2 markTo = middle + kNextMark * signOf(number + 1);
        m_needleMark->runAction(spawn(moveTo(0.5f, markTo), rotateBy(0.5f, 180)));
        // Saved as the new home, so that a stroke broken off later brings the mark back to this
        // line and not to the one just sewn.
        m_needleMark->setSavedPosition(markTo);
        return;
    }
    // The last stitch locks the needle at once: a second stroke during the zoom back would end the suturing twice.
    m_needleMark->moveAble = false;
    zoomBack(1.f);
    m_sceneJson->runAction(sequence(delay(1.f), call([this] { endSuturing(); })));
}

void P003_Heal::sutureOnMoveEnded(ZQSprite* mark, ZQTouchEvent& /*event*/)
{
    // After a stitch the mark is already on its way to the next line, and a move back would pull
    // against that.
    if (m_sutureState >= 0)
        mark->restoreSavedPosition(0.3f);
}

void P003_Heal::endSuturing()
{
    m_needleMark->moveAble = false;
    m_needleMark->setVisible(false);
    m_needleMark->removeFromParent();
    m_needleMark = nullptr;
    m_arrow->stopActionByTag(kArrowBlinkTag);
    m_arrow->setVisible(false);
    m_arrow->removeFromParent();
    m_arrow = nullptr;

    ZQSprite* needle = tool(Kind::Needle);
    needle->setVisible(true);
    setToolsEnabled(true);
    moveDishTool(kTraySlide);
    // Before letGo, because toolOnMoveEnded leaves a needle in place while its step is under way.
    finishStep(Kind::Needle);
    letGo(needle);
}

bool P003_Heal::leaveSuturing()
{
    ZQSprite* needle = tool(Kind::Needle);
    MedicalRecord& record = *recordOf(needle);
    if (record.finished || record.state != heal_state::UnderWay)
        return false;
    // The mark can be dragged only between the end of the zoom in and the last stitch. Outside
    // that time the key is taken but does nothing, so the pending zoom callbacks find the scene as
    // they expect it.
    if (!m_needleMark || !m_needleMark->moveAble)
        return true;
    m_needleMark->moveAble = false;
    m_needleMark->stopAllActions();
    m_needleMark->setVisible(false);
    m_arrow->stopActionByTag(kArrowBlinkTag);
    m_arrow->setVisible(false);
    zoomBack(1.f);
    moveDishTool(kTraySlide);
    // Must change before letGo, which would otherwise leave the needle at the wound. The flag is
    // not touched, so the next visit goes on with the same stitch.
    record.state = heal_state::NotBegun;
    needle->setVisible(true);
    setToolsEnabled(true);
    letGo(needle);
    return true;
}
