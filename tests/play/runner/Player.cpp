/*
 * Turns a player's wishes into moves of one finger and steps of the game. Drags and waits come
 * down to `moveTo` and `waitUntil`, which call `spendStep` before each step, so the countdown to
 * an early release can throw `LetGo` from the middle of either. A press refuses a node that a
 * finger could not touch, and the caller learns of it as false. The page and the finger start as
 * null and must be set before a gesture.
 */
#include "play/runner/Player.h"

#include "engine/system/Clock.h"
#include "services/ui/VDModalDialog.h"
#include "utils/ZQUtils.h"

#include <algorithm>

#include <fmt/format.h>

using namespace engine;

namespace {

/// Where a child's finger lands, in shares of a thing's size.
constexpr Vec2 kOffCentre{0.57f, 0.44f};
constexpr float kCloseEnough = 2;
constexpr int kStepsToGiveUp = 20;

int stepsIn(float seconds)
{
    return static_cast<int>(seconds * kStepsPerSecond);
}

Rect visibleRect()
{
    return Rect::from(director().getVisibleOrigin(), director().getVisibleSize());
}

Vec2 onScreen(Vec2 point)
{
    const Rect screen = visibleRect();
    return {std::clamp(point.x, screen.x, screen.right()), std::clamp(point.y, screen.y, screen.top())};
}

} // namespace

Vec2 Player::atMost(Vec2 way, float length)
{
    // A way of (30, 40) cut to 10 becomes (6, 8); a zero way comes back as it is and is never
    // normalized.
    return way.length() > length ? way.normalized() * length : way;
}

ZQLayerJson* Player::closeUp(std::string_view file) const
{
    return findBelow<ZQLayerJson>(*m_page, [file](ZQLayerJson& layout) {
        return layout.getJsonFileName() == file && isShown(*layout.getParent());
    });
}

bool Player::isFinished(std::string_view step) const
{
    // Throwing keeps a misspelt name from passing for a step that is never finished.
    const auto record = std::ranges::find(m_page->getRecords(), step, &MedicalRecord::name);
    if (record == m_page->getRecords().end())
        throw std::runtime_error("there is no step " + std::string(step));
    return record->finished;
}

ZQSprite* Player::firstOf(std::string_view stem, int count, const std::function<bool(ZQSprite&)>& test, int first) const
{
    for (int number = first; number < first + count; ++number) {
        if (ZQSprite& each = part(fmt::format("{}{}", stem, number)); test(each))
            return &each;
    }
    return nullptr;
}

bool Player::carry(std::string_view name, Vec2 target)
{
    return carry(name, name, target);
}

bool Player::carry(std::string_view name, std::string_view tip, Vec2 target, const std::function<bool()>& until)
{
    ZQSprite& tool = part(name);
    if (!press(tool))
        return false;
    wait(0.15f);
    // This also ends when `bring` gives up, so true means that the tool was taken, not that it
    // arrived.
    bring(part(tip), target, [&] { return !tool.isVisible() || !tool.moveAble || (until && until()); });
    return true;
}

bool Player::isShown(const Node& node)
{
    return node.isVisible() && (!node.getParent() || isShown(*node.getParent()));
}

bool Player::press(Node& node)
{
    const Vec2 point = node.convertToWorldSpace(node.getContentSize().at(kOffCentre));
    const ZQBase* touchable = ZQBase::convertToZQBase(&node);
    if (!isShown(node) || !visibleRect().contains(point) || (touchable && !touchable->isEnabled()))
        return false;
    // A child waits for a tool to be back in the tray before taking the next thing.
    if (m_page->isAnyToolFlyingHomeLocked())
        return false;
    press(point);
    return true;
}

void Player::press(Vec2 point)
{
    release();
    m_finger->down(onScreen(point));
}

bool Player::tap(Node& node)
{
    // The release also lifts a finger held from before, even when the press was refused.
    const bool pressed = press(node);
    release();
    return pressed;
}

void Player::moveTo(Vec2 point, float speed)
{
    const Vec2 end = onScreen(point);
    speed = std::min(speed, m_pace.fastest.value_or(speed));
    while (m_finger->isDown() && distance(fingerPosition(), end) > 0.01f) {
        spendStep();
        m_finger->jumpTo(fingerPosition() + atMost(end - fingerPosition(), speed));
    }
}

void Player::bring(const Node& tip, Vec2 target, const std::function<bool()>& until)
{
    float nearest = distance(centerOf(tip), target);
    // Steering by the tip and not by the finger allows for a tool held off its middle. A move that
    // brings the tip nearer restarts the count, so twenty fruitless moves from the start, or
    // nineteen after some progress, end it.
    for (int idle = 0; idle < kStepsToGiveUp && nearest > kCloseEnough && !(until && until()); ++idle) {
        moveBy(atMost(target - centerOf(tip), Finger::kSpeed));
        if (const float now = distance(centerOf(tip), target); now < nearest) {
            nearest = now;
            idle = 0;
        }
    }
}

void Player::rubUntil(Vec2 stroke, const std::function<bool()>& until, float limit)
{
    const Vec2 middle = fingerPosition();
    for (int left = stepsIn(limit); left > 0 && !until(); --left) {
        // The way is taken before the stroke turns, so the last move still reaches the old end:
        // from x 100 with a stroke of 40, the finger goes to 140 and then to 60.
        const Vec2 way = onScreen(middle + stroke) - fingerPosition();
        if (way.length() <= Finger::kSpeed)
            stroke = -stroke;
        moveBy(atMost(way, Finger::kSpeed));
    }
}

void Player::wait(float seconds)
{
    waitUntil([] { return false; }, seconds);
}

void Player::waitUntil(const std::function<bool()>& until, float limit)
{
    // A condition that already holds costs no step. The caller is not told whether it held or the
    // time ran out.
    for (int left = stepsIn(limit); left > 0 && !until(); --left) {
        spendStep();
        HeadlessTest::step();
    }
}

void Player::release()
{
    if (m_finger->isDown())
        m_finger->up();
}

void Player::spendStep()
{
    // From 2, two steps pass and the third throws; steps with the finger up do not count.
    if (m_finger->isDown() && m_stepsUntilLetGo && --*m_stepsUntilLetGo < 0)
        throw LetGo{};
}
