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

struct Traits {
    int id = 0;
    std::string_view voice;
    float tipScale = 1.f; ///< Makes up for the scale at which the whole creature stands on the map.
    float tipDistance = 150.f;
};

Traits traitsOf(int entityId)
{
    constexpr Traits kTraits[] = {
        {1001, "MainScene:lion"},          {1002, "MainScene:hippo"},      {1003, "MainScene:bear", 2.f},
        {1004, "MainScene:squirrel", 4.f}, {1005, "MainScene:monkey"},     {1006, "MainScene:elephant", 1.f, 250.f},
        {1007, "MainScene:snake", 3.f},    {1008, "MainScene:panda", 2.f}, {1009, "MainScene:crocodile"},
        {1010, "MainScene:zebra", 2.f},    {1011, "MainScene:giraffe"},    {1012, "MainScene:parrot"},
        {entity::kChest, "MainScene:box"}};
    for (const Traits& traits : kTraits) {
        if (traits.id == entityId)
            return traits;
    }
    return {};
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
    removeChild(m_tip);
    m_tip = ZQSprite::createOrBlank(fmt::format("game/MainScene/tips/{}.png", m_entityId));
    m_tip->setOpacity(0);
    m_tip->setVisible(false);
    m_tip->setPosition(getContentSize().center());
    m_tip->setScale(traitsOf(m_entityId).tipScale);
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
        if (const std::string_view voice = traitsOf(m_entityId).voice; !voice.empty())
            Common::sound.play(voice);
    }
    m_state = state;
}

void Creature::tick(float seconds)
{
    Entity::tick(seconds);
    const bool wantsTip = m_state != kCreatureState::Cured && isCarWithin(traitsOf(m_entityId).tipDistance);
    if (wantsTip && !m_tipIsShown)
        fadeInTips(kTipFadeSeconds);
    else if (!wantsTip && m_tipIsShown)
        fadeOutTips(kTipFadeSeconds);

    if (!isOnScreen() && m_state != kCreatureState::Ill && m_state != kCreatureState::None)
        setState(kCreatureState::Ill);
}

void Creature::fadeInTips(float seconds)
{
    m_tipIsShown = true;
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
        if (!isPatient())
            setState(kCreatureState::Cured);
    } else if (role == kAnimation::Talk) {
        playAnimation(kAnimation::Idle, true);
    }
}
