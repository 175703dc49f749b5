/*
 * Washes a nostril once the pipe's nozzle is inside one of the targets. moveWaterpipe starts the
 * wash, and from then on two clocks run apart: update fills the bar until endWash stops the water,
 * and a timer on the target calls removeWaterUp to close the step. m_washMode holds the target's
 * tag, 0 meaning no wash, and m_washMode - 1 is the index into m_washBars.
 */
#include "games/P006_Heal/P006_Heal.h"
#include "games/common/Pointing.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kGush = "P006:water_6";
constexpr float kFull = 18000;
constexpr float kWaterPerSecond = 400;
constexpr float kWaterPerFrame = 100;
constexpr float kSecondsOfWash = 3.6f;
constexpr int kBarZOrder = 3;
constexpr int kShowerZOrder = 100;

struct WashLook {
    const char* picture = nullptr;
    Vec2 fromTarget;
    Vec2 scale;
    const char* showerMarker = nullptr;
    float showerTurn = 0;
};

// Indexed by side, like m_washTargets and m_washBars, so the entries must keep the order of kLeft
// and kRight.
constexpr WashLook kLooks[] = {{"game/P006/water2.png", {-15, 50}, {0.95f, 0.95f}, "waterparticle2", 180},
                               {"game/P006/water.png", {13, 30}, {1, 0.98f}, "waterparticle1", 0}};

// Takes one second in all: 0.6 of waiting and four steps of 0.1.
ActionRef snort(float finalScale)
{
    return sequence(delay(0.6f), scaleTo(0.1f, 0.6f), scaleTo(0.1f, 1), scaleTo(0.1f, 1.2f), scaleTo(0.1f, finalScale));
}

} // namespace

void P006_Heal::initWaterProgress(LayoutParts& parts)
{
    m_waterDrops = parts.numbered("water", 5);
    for (const layerJsonFlag side : {kLeft, kRight}) {
        const WashLook& look = kLooks[side];
        ProgressBar* bar = parts.made(ProgressBar::create(look.picture));
        ParticleSystem* shower = parts.made(ParticleSystem::create("particles/shower.plist"));
        const Node* marker = parts.node(look.showerMarker);
        if (!parts.areAllThere())
            return;

        bar->setPosition(m_washTargets.at(side)->getPosition() + look.fromTarget);
        bar->setScaleX(look.scale.x);
        bar->setScaleY(look.scale.y);
        // The bar grows along its own x axis from one end; the quarter turn makes that growth
        // vertical.
        bar->setRotation(-90);
        bar->setMidpoint({0, 0});
        bar->setChangeRate({1, 0});
        m_jsonLayer->addChild(bar, kBarZOrder);

        shower->setVisible(false);
        shower->setPosition(marker->getPosition());
        shower->setRotationY(look.showerTurn);
        shower->setDuration(-1);
        m_jsonLayer->addChild(shower, kShowerZOrder);
        m_washBars[side] = {bar, shower};
    }
}

bool P006_Heal::moveWaterpipe()
{
    // Once a wash has begun, further dragging starts nothing; the answer is just whether the step
    // is finished.
    if (m_washMode != 0)
        return m_waterpipe->record().finished;
    const Vec2 nozzle = topLeftOf(*m_waterpipe);
    ZQSprite* target =
        m_washTargets.firstWhere([nozzle](ZQSprite& each) { return each.getContentRectInWorld().contains(nozzle); });
    if (!target)
        return true;

    m_tools.setToolsEnabled(false);
    stopPointing();
    m_waterpipe->record().state = heal_state::UnderWay;
    m_tools.lock(*m_waterpipe, true);
    m_washMode = target->getTag();
    Common::sound.play(kGush);
    scheduleUpdate();
    target->runAction(after(kSecondsOfWash, [this, target] { removeWaterUp(target); }));
    return true;
}

void P006_Heal::update(float seconds)
{
    if (m_washMode == 0)
        return;
    WashBar& wash = m_washBars[m_washMode - 1];
    wash.shower->setVisible(true);
    // At 60 frames a second a frame adds about 106.7, so a bar filled from 0 takes 169 frames,
    // some 2.8 seconds, which is less than kSecondsOfWash.
    wash.total += kWaterPerSecond * seconds + kWaterPerFrame;
    wash.bar->setPercentage(wash.total / kFull * 100);
    for (ZQSprite* drip : m_drips.all()) {
        drip->setVisible(false);
        runAction(after(1.5f, [this] { snotBroken(); }));
        // A drip leaves the list as it is hidden, so a later frame does not schedule snotBroken
        // for it again.
        m_drips.remove(drip);
    }
    if (wash.total >= kFull)
        endWash();
}

void P006_Heal::endWash()
{
    const WashBar& wash = m_washBars[m_washMode - 1];
    unscheduleUpdate();
    Common::sound.stop(kGush);
    wash.shower->stop();
    wash.bar->runAction(sequence(delay(m_washMode == 1 ? 0.f : 0.6f), hide()));
    m_tools.setToolsEnabled(true, m_waterpipe);
    m_noseOutline->runAction(snort(m_noseOutline->getSavedScale() + 0.019f));
    // The spray waits for the trunk's snort, so it comes one second after the water stops.
    m_trunk->runAction(sequence(snort(m_trunk->getSavedScale()), call([this] {
                                    spray(m_waterDrops, 2.5f, 0.5f);
                                    Common::sound.play("P006:sneeze_6_2");
                                })));
}

// One washed nostril is enough.
void P006_Heal::removeWaterUp(ZQSprite* target)
{
    target->removeAllChildren();
    m_washTargets.remove(target);
    // With a count of 2 before the call it falls to 1, and the tool is finished.
    if (--m_waterpipe->record().count > 1)
        return;
    m_tools.sendHome(*m_waterpipe);
    finishTool(*m_waterpipe, 1);
}
