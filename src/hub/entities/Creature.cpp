/*
 * Drives the figures that the car can visit, through their state, their animation and their tip.
 * `setState` with `TalkStart` plays the start animation once, and its end, reported to
 * `onNotifyAnimationCompleted`, enters the mini game. `tick` shows or hides the tip by the car's
 * distance and resets figures that have left the screen.
 */
#include "hub/entities/Creature.h"

#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/MainScene.h"
#include "services/Common.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kTipFadeSeconds = 0.3f;

/// Its voice and tip; the defaults for an id without a row.
const roster::Row& tipOf(int entityId)
{
    // Static because a reference to it is returned.
    static constexpr roster::Row kNone;
    const roster::Row* row = roster::find(entityId);
    return row ? *row : kNone;
}

} // namespace

Creature* Creature::create(int entityId, int instanceId)
{
    return create({.instanceId = instanceId, .entityId = entityId, .state = static_cast<int>(kCreatureState::Ill)});
}

Creature* Creature::create(const EntityInstance& saved)
{
    auto* creature = rebuild<Creature>(saved);
    if (!creature)
        return nullptr;
    // It was saved at the start of a visit, which must not start again by itself.
    const auto state = static_cast<kCreatureState>(saved.state);
    creature->setState(state == kCreatureState::TalkStart ? kCreatureState::Ill : state);
    return creature;
}

EntityInstance Creature::save() const
{
    EntityInstance saved = Entity::save();
    saved.state = static_cast<int>(m_state);
    return saved;
}

void Creature::onAfterReset()
{
    // A repeated reset replaces the old tip. The new one starts hidden with `m_tipIsShown` false,
    // so the next `tick` near the car fades it in.
    removeChild(m_tip);
    m_tip = ZQSprite::createOrBlank(fmt::format("game/MainScene/tips/{}.png", m_entityId));
    m_tip->setOpacity(0);
    m_tip->setVisible(false);
    m_tip->setPosition(getContentSize().center());
    m_tip->setScale(tipOf(m_entityId).tipScale);
    makeTip(*m_tip);
    addChild(m_tip);
    m_tipIsShown = false;
    blockTouches(0);
}

void Creature::setState(kCreatureState state)
{
    m_skeleton->setOpacity(255);
    if (state == kCreatureState::Ill) {
        m_skeleton->setShader(nullptr);
        playAnimation(kAnimation::Ill, true);
    } else if (state == kCreatureState::Cured) {
        playAnimation(kAnimation::Idle, true);
    } else if (state == kCreatureState::TalkStart) {
        playAnimation(kAnimation::Start, false);
        if (const std::string_view voice = tipOf(m_entityId).voice; !voice.empty())
            Common::sound.play(voice);
    }
    m_state = state;
}

void Creature::tick(float seconds)
{
    Entity::tick(seconds);
    // Comparing with `m_tipIsShown` starts a fade only when the wish changes; otherwise each tick
    // would restart it.
    const bool wantsTip = m_state != kCreatureState::Cured && isCarWithin(tipOf(m_entityId).tipDistance);
    if (wantsTip && !m_tipIsShown)
        fadeInTips(kTipFadeSeconds);
    else if (!wantsTip && m_tipIsShown)
        fadeOutTips(kTipFadeSeconds);

    // Leaving out `Ill` keeps its animation from starting over on each tick out of sight.
    if (!isOnScreen() && m_state != kCreatureState::Ill && m_state != kCreatureState::None)
        setState(kCreatureState::Ill);
}

void Creature::fadeInTips(float seconds)
{
    m_tipIsShown = true;
    // Ends a fade-out still under way, whose closing `hide` would make the tip vanish again. `bob`
    // comes after this so that it is not stopped too.
    m_tip->stopAllActions();
    m_tip->setVisible(true);
    m_tip->runAction(fadeTo(seconds, 255));
    bob(*m_tip);
}

void Creature::fadeOutTips(float seconds)
{
    m_tipIsShown = false;
    m_tip->stopAllActions();
    m_tip->runAction(sequence(fadeTo(seconds, 0), hide()));
}

void Creature::onNotifyAnimationCompleted(kAnimation role)
{
    if (role == kAnimation::Start) {
        GameConsole::shared()->queryGameWorld()->enterMiniGame();
        // Places count as cured as soon as they are entered; a patient stays in `TalkStart` until
        // its state is set elsewhere or it leaves the screen.
        if (!isPatient())
            setState(kCreatureState::Cured);
    } else if (role == kAnimation::Talk) {
        playAnimation(kAnimation::Idle, true);
    }
}
