/*
 * Runs the sawing of the rope and the change to the second scene. Picking up the saw starts the
 * update; dragging it to the rope first sets it across, then marks the sawing as under way. Once
 * countSawing has gathered enough time near the rope, the right mark is shown and scene2Out swaps
 * the crocodiles. The saw line's record and m_isSawInPlace carry the state from one touch to the
 * next.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/common/Pointing.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

// The Saw row of kFacts in Tools.cpp holds the same point as a value of its own, so a new place
// for the hint means changing both.
constexpr Vec2 kRopeHint{640, 680};
constexpr float kSawingToCut = 2;
constexpr float kNearTheRope = 100;
constexpr std::int64_t kStringSoundMilliseconds = 400;
constexpr float kCrossingTheRope = 90;
constexpr Vec2 kCrocodileFall{0, -800};
constexpr float kRisingFromBelow = 600;
constexpr float kSawHomeAtTheChange = 0.2f;

} // namespace

void P009_Heal::pickUpSaw()
{
    if (isDone(steps::kSawLine))
        return;
    pointAt(kRopeHint);
    m_saw->sprite().loadSpriteTextureAddSuffix("_", "1", false);
    m_sawingSeconds = 0;
    record(steps::kSawLine).state = heal_state::NotBegun;
    scheduleUpdate();
    if (!isTicked(m_saw->sprite()))
        m_sawHere->runAction(blink(1, 6));
}

bool P009_Heal::sawRope()
{
    if (isDone(steps::kSawLine))
        return false;
    ZQSprite& saw = m_saw->sprite();
    MedicalRecord& sawLine = record(steps::kSawLine);
    if (!isOneCollideWithOne(&saw, m_rope)) {
        // Off the rope the state falls back, so that letting go here sends the saw home instead of
        // leaving it where it is.
        sawLine.state = heal_state::NotBegun;
        return true;
    }
    stopPointing();
    if (!m_isSawInPlace) {
        if (!saw.isEnabled())
            return true;
        // The first touch of the rope sets the saw across it.
        saw.setEnabled(false, true);
        saw.runAction(sequence(delay(0.1f), moveTo(0.2f, m_rope->getPosition()), call([this] { sawMoveAgin(); })));
        m_stringSound.restart();
        sawLine.state = heal_state::UnderWay;
        return false;
    }
    if (saw.isEnabled()) {
        sawLine.state = heal_state::UnderWay;
        m_isSawing = true;
        m_lastSawPosition = saw.getPosition();
        if (m_stringSound.allows(kStringSoundMilliseconds))
            Common::sound.play("P009:string");
    }
    return true;
}

void P009_Heal::sawMoveAgin()
{
    ZQSprite& saw = m_saw->sprite();
    saw.runAction(sequence(delay(0.2f), rotateTo(0.2f, kCrossingTheRope)));
    m_isSawInPlace = true;
    saw.setEnabled(true, true);
}

void P009_Heal::countSawing(float seconds)
{
    m_sawingSeconds += seconds;
    const Vec2 place = m_saw->sprite().getPosition();
    // Time is added on every call, but the cut needs more than 2 seconds, a saw at most 100 from
    // the rope and a place other than the last one recorded: 1.9 s waits, 2.1 s at distance 100
    // passes if the saw has moved.
    if (m_sawingSeconds <= kSawingToCut || distance(place, m_rope->getPosition()) > kNearTheRope ||
        place == m_lastSawPosition)
        return;
    m_lastSawPosition = place;
    seeRightMark(*m_saw, 0.2f, [this] { scene2Out(); });
    setToolSpriteShakeEnableTrue(steps::kCutNet);
    unscheduleUpdate();
    m_isSawing = false;
}

void P009_Heal::scene2Out()
{
    m_tools.sendHome(*m_saw, kSawHomeAtTheChange);
    m_saw->sprite().loadSpriteTextureRemoveSuffix("_", false);
    for (ZQSprite* tackle : m_fishingTackle)
        tackle->setVisible(false);
    m_sawHere->stopAllActions();
    m_sawHere->setVisible(false);
    m_crocodile1->runAction(eased(Ease::BounceIn, moveBy(0.5f, kCrocodileFall)));

    // The laid-out place is kept before the sprite drops 600 below it, so the rise ends there. It
    // waits 0.8 s, while the first crocodile's fall takes 0.5, and arrives at 1.3.
    const Vec2 place = m_crocodile2->getPosition();
    m_crocodile2->setPosition(place - Vec2{0, kRisingFromBelow});
    m_crocodile2->setVisible(true);
    m_crocodile2->runAction(sequence(delay(0.8f), moveTo(0.5f, place)));
    m_crocodile2->playAnimation("aniIdle02", true);
    m_eyesOn = m_crocodile2;
    setLeftEye(m_crocodile2, kLeftEyeRadius);
    setRightEye(m_crocodile2, kRightEyeRadius);

    addParticleEffect("particles/JianQiShuiZhu.plist", place + Vec2{0, -100});
    Common::sound.play("P009:drowning");

    // A layer has no opacity of its own: what it shows fades in.
    m_scene2->setVisible(true);
    for (const Ref<Node>& child : m_scene2->getChildren())
        if (child->isVisible())
            child->runAction(fadeIn(0.5f));
}

void P009_Heal::releaseSaw()
{
    if (isDone(steps::kSawLine))
        return;
    // The sawing goes on from where it was at the next touch; only its time starts again.
    unscheduleUpdate();
    m_saw->sprite().loadSpriteTextureRemoveSuffix("_", false);
    MedicalRecord& sawLine = record(steps::kSawLine);
    if (sawLine.state == heal_state::UnderWay)
        return;
    m_tools.sendHome(*m_saw);
    sawLine.state = heal_state::NotBegun;
    // Cleared so that the next touch of the rope sets the saw across it again; the return above
    // leaves it set for a saw that stays on the rope.
    m_isSawInPlace = false;
}
