#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr const char* kShowerSound = "P010:shower_10";
constexpr Vec2 kTrunkTip{473, 569};
constexpr float kSecondsToWater = 0.7f;
constexpr float kSecondsToSoak = 1;
constexpr float kShortestWash = 1;
constexpr int kCleanOpacity = 25;

} // namespace

bool P013_FixCar::initElephantAnimation()
{
    LayoutParts parts(*m_jsonLayer);
    ZQSprite* area = parts.sprite("elephant");
    m_mud = parts.sprite("mud");
    m_tip = parts.sprite("tip");
    m_elephant = parts.made(ZQSkeletonAnimation::createWithFile("game/skeleton/elephant/elephant.json",
                                                                "game/skeleton/elephant/elephant.atlas"));
    m_shower = parts.made(ParticleSystem::create("particles/shower.plist"));
    if (!parts.areAllThere())
        return false;

    area->setOpacity(0);
    area->noClickMoveEffect();
    area->setOnTouchAble([this] { elephantOnTouch(); });
    area->setOnWillMoveTo([] { return false; });
    area->setOnMoveEnded([this] { elephantTouchEnded(); });

    m_shower->stop();
    m_shower->setPosition(kTrunkTip);
    m_shower->setAngle(338);
    m_shower->setSpeed(420);
    m_shower->setScale(1.3f);
    m_jsonLayer->addChild(m_shower, 100);

    m_elephant->setScale(0.5f);
    m_elephant->setPosition(area->getPosition() + Vec2{100, 40});
    m_elephant->setRotationY(180);
    m_elephant->playAnimation("aniIdle", true);
    m_jsonLayer->addChild(m_elephant);

    initTip();
    scheduleUpdate();
    return true;
}

void P013_FixCar::initTip()
{
    const Vec2 low = m_tip->getPosition() + Vec2{20, 0};
    m_tip->setPosition(low);
    m_tip->setZOrder(3);
    m_tip->setVisible(false);
    m_tip->setRotationX(180);
    m_tip->runAction(forever(sequence(moveTo(0.8f, low + Vec2{0, 70}), moveTo(0.8f, low))));
    schedule(&P013_FixCar::tishiUpdate);
}

void P013_FixCar::tishiUpdate()
{
    if (isTimeOver())
        return unschedule(&P013_FixCar::tishiUpdate);
    if (m_finishedSteps == m_ticks.size() && !m_ticks.firstWhere([](ZQSprite& tick) { return !tick.isVisible(); }))
        m_tip->setVisible(true);
}

void P013_FixCar::update(float /*seconds*/)
{
    if (isTimeOver())
        stopShower();
}

void P013_FixCar::elephantOnTouch()
{
    if (isTimeOver())
        return;
    m_tip->stopAllActions();
    m_tip->setVisible(false);
    m_tip->setOpacity(0);
    // The stop that a short press has left waiting must still run.
    if (m_elephant->getPlayingAnimationName() != "aniIdle")
        return;

    m_elephant->stopAllActions();
    m_elephant->playAnimation("aniWater01", false);
    stopToolSpriteGuide();
    m_isElephantHeld = true;
    m_pressMillis = ZQUtils::millisecond();
    m_elephant->runAction(sequence(after(kSecondsToWater, [this] { startShower(); }),
                                   after(kSecondsToSoak, [this] { schedule(&P013_FixCar::updateMud); })));
}

void P013_FixCar::elephantTouchEnded()
{
    if (isTimeOver() || !std::exchange(m_isElephantHeld, false))
        return;
    unschedule(&P013_FixCar::updateMud);
    const auto stop = [this] {
        m_elephant->stopAllActions();
        stopShower();
    };
    if (m_elephant->getPlayingAnimationName() == "aniWater01") {
        const float held = static_cast<float>(ZQUtils::millisecond() - m_pressMillis) / 1000;
        m_elephant->addAnimation("aniWater03", false, 0, m_elephant->getAnimation("aniWater01")->duration + 0.2f);
        m_elephant->runAction(after(std::max(kShortestWash - held, 0.f), stop));
    } else {
        stop();
        m_elephant->playAnimation("aniWater03", false);
    }
    m_elephant->addAnimation("aniIdle", true);
}

void P013_FixCar::startShower()
{
    Common::sound.play(kShowerSound);
    m_shower->restart();
}

void P013_FixCar::stopShower()
{
    Common::sound.stop(kShowerSound);
    Common::sound.stop("general:spray");
    m_shower->stop();
}

void P013_FixCar::updateMud()
{
    if (isTimeOver())
        return unschedule(&P013_FixCar::updateMud);
    m_mud->setOpacity(static_cast<std::uint8_t>(std::max(m_mud->getOpacity() - 1, 0)));
    if (m_mud->getOpacity() >= kCleanOpacity || std::exchange(m_isMudDone, true))
        return;

    if (ParticleSystem* glitter = ParticleSystem::create("particles/magic.plist")) {
        glitter->setPosition(m_mud->getPosition());
        glitter->setScale(1.3f);
        m_jsonLayer->addChild(glitter, 13);
    }
    unschedule(&P013_FixCar::updateMud);
    stopShower();
    oneStepFinished();
}
