/*
 * Treats the inflammation with cream that is rubbed in by finger. Bringing the tool to the spot
 * locks the tools and plays the squeeze, after which the cream appears and the tool goes home.
 * Rubbing then does two things at different rates: the cream shrinks at timed intervals, while the
 * inflammation fades with each move over the cream. A dose that is used up frees the tools for
 * another; once the inflammation is faint enough the record is closed and the cream forgotten.
 */
#include "engine/actions/Actions.h"
#include "games/P004_Heal/P004_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSqueezeReach = 5;
constexpr Vec2 kSqueezePlace{745, 375};
constexpr int kRubHintTag = 1000;
constexpr std::int64_t kRubMillis = 300;
constexpr float kShrinkPerRub = 0.1f;
constexpr float kUsedUpBelow = 0.4f;
constexpr int kFadePerRub = 5;
constexpr int kHealedAt = 14;

} // namespace

void P004_Heal::onInflammation(ZQSprite* tool)
{
    const Rect box = tool->getBoundingBox();
    // The tip of the tool, 10 in from the top left corner of its box: a box with x 700 and top 500
    // gives (710, 490).
    const Vec2 squeeze{box.x + 10, box.top() - 10};
    if (!isOneCollideWithOne(squeeze, m_inflammation, true, kSqueezeReach, kSqueezeReach))
        return;
    stopTipArrow();
    Common::sound.play("P004:paint");
    lockTool(tool, true);
    recordOf(tool).state = heal_state::UnderWay;
    tool->runAction(sequence(moveTo(0.1f, kSqueezePlace), scaleTo(0.5f, 1.1f, 1), scaleTo(0.5f, 1), delay(0.2f),
                             call([this] { addCream(); })));
    setToolsEnabled(false);
}

// The cream tool flies home, and the child rubs the cream in with a finger.
void P004_Heal::addCream()
{
    m_cream->saveCurrentPosition();
    m_cream->setVisible(true);
    m_cream->setScale(1);
    m_cream->moveAble = true;
    m_cream->loadSpriteTexture("game/P004/antiphlogosi01.png");
    ZQSprite* tool = toolOf(kInflammation);
    recordOf(tool).state = heal_state::NotBegun;
    // The squeeze takes 1.3 s, and the finger may have lifted meanwhile, so an empty event plays
    // the release.
    ZQTouchEvent release;
    toolOnMoveEnded(tool, release);
    prepareRubbingHint(1.2f);
}

void P004_Heal::prepareRubbingHint(float wait)
{
    const Vec2 at = getNodeWorldPoint(m_cream);
    m_tipFrom = at - Vec2{20, 20};
    m_tipTo = at + Vec2{20, 20};
    m_tipScale = 0.5f;
    // Drops a hint still waiting, so that repeated calls leave a single one pending.
    stopActionByTag(kRubHintTag);
    runAction(tagged(kRubHintTag, sequence(delay(wait), call([this] { startTipHand2(); }))));
}

void P004_Heal::addCream2()
{
    ZQSprite* tool = toolOf(kInflammation);
    ZQSprite* ointment = ZQSprite::create("game/P004/ointment.png");
    if (!ointment)
        return;
    ointment->setPosition(tool->getSavedPosition());
    tool->getParent()->addChild(ointment, tool->getSavedZOrder());
    lockTool(tool, false);
    tool->loadSpriteTexture(fmt::format("game/P009/Ointment/Ointment{:02d}.png", ZQUtils::randomInt(8) + 1));
}

void P004_Heal::creamOnTouchAble(ZQLayer* /*layer*/, const Touch& /*touch*/)
{
    m_lastActionMillis = ZQUtils::millisecond();
    stopActionByTag(kRubHintTag);
    stopTipHand2();
}

void P004_Heal::creamOnMoving(ZQLayer* layer, ZQTouchEvent& event)
{
    // The drag may go on after the healing move, when removeCream has already cleared m_cream.
    if (!m_inflammation || !m_cream)
        return;
    // The layer serves to catch the finger and must not travel with it, so it is put back on each
    // move.
    layer->restoreSavedPosition();
    if (!m_cream->isVisible() || !m_cream->getContentRectInWorld().contains(event.touch.location))
        return;
    // The clock starts at the touch and again at each shrink. From 1 in steps of 0.1 the cream
    // drops below 0.4 at the sixth or seventh, as float rounding decides the sixth.
    if (ZQUtils::millisecond() - m_lastActionMillis > kRubMillis) {
        m_cream->setScale(m_cream->getScale() - kShrinkPerRub);
        m_lastActionMillis = ZQUtils::millisecond();
        addParticleEffect("particles/magic6.plist", getNodeWorldPoint(m_cream));
        Common::sound.play("P004:paint");
        if (m_cream->getScale() < kUsedUpBelow) {
            m_cream->setVisible(false);
            m_cream->setScale(1);
            setToolsEnabled(true);
        }
    }
    // Not held back by the clock, and not reset by a new dose, so the next one goes on from here.
    // From 255 it takes 49 moves to reach 10, the first value not above 14. The sum is an int
    // because a byte would wrap below zero: 3 - 5 would become 254.
    const int opacity = m_inflammation->getOpacity() - kFadePerRub;
    m_inflammation->setOpacity(static_cast<std::uint8_t>(std::max(opacity, 0)));
    if (opacity > kHealedAt)
        return;
    m_cream->runAction(scaleTo(0.3f, 0));
    addParticleEffect("particles/magic.plist", getNodeWorldPoint(m_cream));
    MedicalRecord& record = *findMedicalRecord(kInflammation);
    --record.count;
    record.state = heal_state::Done;
    removeCream();
}

void P004_Heal::creamOnMoveEnded(ZQLayer* /*layer*/, ZQTouchEvent& /*event*/)
{
    if (m_cream && m_cream->isVisible())
        prepareRubbingHint(2);
}

void P004_Heal::removeCream()
{
    // With no cream, the rest of this drag does nothing and its release prepares no new hint.
    m_cream = nullptr;
    findMedicalRecord(kInflammation)->state = heal_state::Done;
    setToolsEnabled(true);
    ZQSprite* tool = toolOf(kInflammation);
    lockTool(tool, true);
    ZQTouchEvent release;
    toolOnMoveEnded(tool, release);
}
