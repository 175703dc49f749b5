/*
 * Finds the trunk's ailments in the layout, sets them moving and handles the drips. initAilments
 * must have filled the lists before snot runs, which starts the drips' throbbing, the ants' walks
 * and the timer that pops out mice. A drip goes by a tap or by suckUpDrip, and both lead through
 * sneeze to a spray of snivels. m_lastMouse hands the latest mouse over to the rattrap's code.
 */
#include "games/P006_Heal/P006_Heal.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr float kSecondsBetweenMice = 3;
constexpr Vec2 kAntWalk{100, 0};
constexpr std::array kSecondsOfAntWalk{2.8f, 1.8f, 0.9f};
constexpr std::array<Vec2, 2> kWhiskersFromTrunkTop{{{10, 140}, {-10, 140}}};

ActionRef turnTo(float degrees)
{
    return call([degrees](Node& ant) { ant.setRotationY(degrees); });
}

} // namespace

void P006_Heal::initAilments(LayoutParts& parts)
{
    m_drips = parts.numbered("snot", 2);
    m_snivels = parts.numbered("snivel", 7);
    m_mice = parts.numbered("mouse", 3);
    m_ants = parts.numbered("ant", 3);
    m_tumours = parts.numbered("tumor", 4);
    m_washTargets = parts.numbered("w", 2);
    m_whiskerLayers = {parts.node("layer_vibrissa1"), parts.node("layer_vibrissa2")};
    m_nostrils[kLeft].area = parts.sprite("touchRect1");
    m_nostrils[kLeft].snot = parts.sprite("bitileft");
    m_nostrils[kRight].area = parts.sprite("touchRect2");
    m_nostrils[kRight].snot = parts.sprite("bitiright");
}

// Brings out all the ailments, once the trunk has risen.
void P006_Heal::snot()
{
    m_areAilmentsOut = true;
    m_drips.at(0)->runAction(forever(sequence(scaleTo(0.5f, 1.21f), scaleTo(0.8f, 1))));
    // The delay is inside the loop, so this drip's round takes 1.8 s against the other's 1.3 s,
    // and the two drift in and out of step.
    m_drips.at(1)->runAction(forever(sequence(delay(0.5f), scaleTo(0.5f, 1.2f), scaleTo(0.8f, 1))));
    for (const Targets* shown : {&m_drips, &m_tumours}) {
        for (ZQSprite* each : shown->all())
            each->setVisible(true);
    }
    // A mouse is out for 0.2 + 0.2 + 1.2 = 1.6 s, so it has hidden again before the next one is
    // due at 3 s.
    schedule(&P006_Heal::randomNumberFunc, kSecondsBetweenMice);
    for (int index = 0; index < m_ants.size(); ++index)
        startAnt(index);

    for (const layerJsonFlag side : {kLeft, kRight}) {
        Node* layer = m_whiskerLayers[side];
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setPosition(m_trunkTop + kWhiskersFromTrunkTop[side]);
        layer->setVisible(true);
        for (Node* whisker : layer->getChildren())
            m_whiskers[side].add(dynamic_cast<ZQSprite*>(whisker));

        ZQSprite* washTarget = m_washTargets.at(side);
        // Tags 1 and 2 leave 0, the first value of m_washMode, for no target.
        washTarget->setTag(side + 1);
        washTarget->setPosition(washTarget->getPosition() + Vec2{0, 50});
    }
}

// The transparent sprite and its skeleton walk the same path in the same time, so a hit on the
// sprite is a hit where the skeleton is seen. The index must be below 3, the size of
// kSecondsOfAntWalk and m_antSkeletons. Ant 0 covers its 100 units in 2.8 s, ant 2 in 0.9 s.
void P006_Heal::startAnt(int index)
{
    ZQSprite* ant = m_ants.at(index);
    const Vec2 start = ant->getPosition();
    const auto walkTo = [index](Vec2 place) { return moveTo(kSecondsOfAntWalk[index], place); };
    ant->setTag(index);
    ant->setOpacity(0);
    ant->setVisible(true);
    ant->runAction(forever(sequence(walkTo(start + kAntWalk), walkTo(start))));

    ZQSkeletonAnimation* skeleton = m_antSkeletons[index];
    skeleton->setPosition(start);
    skeleton->setScale(skeleton == m_antSkeletons.back() ? 0.8f : 1.f);
    skeleton->setVisible(true);
    skeleton->runAction(forever(sequence(turnTo(180), walkTo(start + kAntWalk), turnTo(0), walkTo(start))));
}

// A mouse pops out.
void P006_Heal::randomNumberFunc()
{
    m_lastMouse = m_mice.random();
    const Vec2 hop{0, static_cast<float>(randomInt(90) - 5)};
    m_lastMouse->setVisible(true);
    m_lastMouse->runAction(sequence(moveBy(0.2f, hop), moveBy(0.2f, -hop), delay(1.2f), hide()));
}

bool P006_Heal::onTouchBegan(const Touch& touch)
{
    for (ZQSprite* drip : m_drips.all()) {
        if (!m_areAilmentsOut || !drip->getContentRectInWorld().contains(touch.location))
            continue;
        drip->setVisible(false);
        Common::sound.play("P006:sneeze_6_1");
        sneeze();
        m_drips.remove(drip);
    }
    return true;
}

// Takes at most one drip per call and returns whether it took one. Stopping the drip's actions
// ends the endless throbbing begun in snot.
bool P006_Heal::suckUpDrip(const Tool& tool)
{
    ZQSprite* drip = m_drips.firstWhere([&tool](ZQSprite& each) { return isOneCollideWithOne(&each, &tool.sprite()); });
    if (!drip)
        return false;
    drip->setVisible(false);
    drip->stopAllActions();
    sneeze();
    m_drips.remove(drip);
    --m_steps.record(kSuckSnot)->count;
    return true;
}

void P006_Heal::sneeze()
{
    snotBroken();
    m_trunk->stopAllActions();
}

void P006_Heal::snotBroken()
{
    Common::sound.play("P006:sneeze_6_1");
    // The drops have faded after 1.5 s, halfway through their 3 s fall.
    spray(m_snivels, 3, 1.5f);
}

void P006_Heal::spray(const Targets& drops, float fallSeconds, float fadeSeconds)
{
    for (ZQSprite* drop : drops.all()) {
        // Taking off the full 100 keeps the drops from flying up: a draw of 30 gives a fall of
        // -70.
        const Vec2 fall{0, static_cast<float>(randomInt(100) - 100)};
        drop->setVisible(true);
        drop->runAction(spawn(moveBy(fallSeconds, fall), fadeOut(fadeSeconds)));
    }
}
