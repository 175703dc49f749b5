/*
 * Sends the bees circling round one point and drives them off, one to a puff of the spray. A drag
 * near the bear's "fascia" point starts the mist; half a second later an action on the page
 * changes the spray's picture, sends off the first bee of the list and stops the mist. The running
 * mist is also the lock, as no new puff starts until it has stopped. The spray's record counts the
 * bees left, and at zero the step ends.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P003_Heal/P003_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <cmath>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kBees = 5;
constexpr const char* kFlights = "game/P003/beesBezier.plist";
constexpr float kSecondsPerCurve = 1.f;
constexpr int kBeeTag = 100;
constexpr int kBeeZOrder = 100;
/// What the bees circle, in their layer.
constexpr Vec2 kHive{410, 390};
constexpr int kMostBuzzReplays = 2;
constexpr float kNozzleReach = 80;
constexpr float kPuffSeconds = 0.5f;
constexpr float kFlightSpeed = 250;
constexpr float kMistRemovalWait = 3;

enum class Puff { None, Started = 1, Blown = 2 };

} // namespace

void P003_Heal::initBees()
{
    auto flights = ZQUtils::readBezierActionPlist(kFlights, kSecondsPerCurve, false);
    m_bees = numberedWhileThere("bee", kBees);
    for (int index = 0; index < m_bees.size(); ++index) {
        ZQSprite* bee = m_bees.at(index);
        bee->saveCurrentPosition();
        Common::setUserDataAsInt(bee, index);
        // The path file may hold fewer flights than there are bees; a bee without one stays where
        // the layout has it.
        if (static_cast<size_t>(index) < flights.size())
            bee->runAction(forever(sequence(std::move(flights[index]))));
        const std::string skeleton = kBee;
        if (auto* body = ZQSkeletonAnimation::createWithFile(skeleton + ".json", skeleton + ".atlas")) {
            body->setPosition(bee->getContentSize().center());
            body->playAnimation("animation", true);
            bee->addChild(body, kBeeZOrder, kBeeTag);
        }
    }
    Common::sound.play("P003:bee");
    m_buzzTimer = 0;
    schedule(&P003_Heal::updateBeesDirection);
}

void P003_Heal::updateBeesDirection(float dt)
{
    m_buzzTimer += dt;
    const int every = 6 + ZQUtils::randomInt(2);
    // The quotient is cut to a whole number, so it is 1 from `every` seconds up to twice that: 6.2
    // s over 6 gives 1, while 5.9 s gives 0.
    if (static_cast<int>(m_buzzTimer) / every == 1 && m_buzzCount <= kMostBuzzReplays) {
        m_buzzTimer = 0;
        Common::sound.play("P003:bee");
        ++m_buzzCount;
    }
    for (const Ref<ZQSprite>& bee : m_bees.all()) {
        const Vec2 away = bee->getPosition() - kHive;
        if (away.length() <= 0)
            continue;
        // The arc cosine gives 0 to 180 degrees without telling up from down, so the sign of y
        // picks the formula: a bee 100 straight above the hive has 90 and turns to -70, one
        // straight below turns to 110. The clamp keeps a rounding error from passing acos a value
        // beyond 1, which would give NaN.
        const float degrees = toDegrees(std::acos(std::clamp(away.x / away.length(), -1.f, 1.f)));
        bee->setRotation(static_cast<int>(away.y) > 0 ? 20 - degrees : 20 + degrees);
    }
}

void P003_Heal::pickUpSpray(ZQSprite* spray)
{
    showInUse(spray);
    if (m_mist)
        return;
    m_mist = ParticleSystem::create("particles/PenWu.plist");
    if (!m_mist)
        return;
    m_mist->setPosition({0, spray->getContentSize().height - 10});
    spray->addChild(m_mist);
    m_mist->stop();
}

void P003_Heal::moveSpray(ZQSprite* spray)
{
    const MedicalRecord& record = *recordOf(spray);
    if (record.finished || record.state == heal_state::Done)
        return;
    const Size size = spray->getContentSize();
    const Vec2 nozzle = spray->getPosition() + Vec2{-size.width / 2 - 10, size.height / 2};
    if (!isOneCollideWithOne(nozzle, getAnimationWorldPoint(m_animal, "fascia"), kNozzleReach))
        return;
    stopTipArrow();
    if (!m_mist || m_mist->isActive())
        return;
    m_lastActionMillis = ZQUtils::millisecond();
    m_mist->restart();
    showInUse(spray);
    Common::setUserData2AsInt(spray, static_cast<int>(Puff::Started));
    // On the page: a spray let go at once flies home, which stops its own actions, and the bee must still leave.
    runAction(after(kPuffSeconds, [this, spray] { changeVermifuge(spray); }));
    Common::sound.play("general:atomizing");
}

void P003_Heal::changeVermifuge(ZQSprite* spray)
{
    if (Common::getUserData2AsInt(spray) == static_cast<int>(Puff::Started)) {
        spray->loadSpriteTextureAddSuffix("_", "2");
        Common::setUserData2AsInt(spray, static_cast<int>(Puff::Blown));
    } else {
        showInUse(spray);
    }
    beesFlyAway();
}

void P003_Heal::beesFlyAway()
{
    if (ZQSprite* bee = m_bees.at(0)) {
        // Keeps the bee alive while the list drops it. Once off the list it is no longer turned by
        // updateBeesDirection, and the next puff takes another bee.
        const Ref<ZQSprite> leaving = bee;
        m_bees.remove(bee);
        bee->stopAllActions();
        bee->setRotation(0);

        const float side = ZQUtils::randomInt(5) % 2 == 0 ? 1.f : -1.f;
        const Vec2 flight{681 * side, 768};
        // The way is about 1026 units long, so at 250 a second it takes about 4.1 s.
        bee->runAction(sequence(rotateTo(0.1f, 15 * side), delay(0.3f), moveBy(flight.length() / kFlightSpeed, flight),
                                call([this, bee] { removeBee(bee); })));

        MedicalRecord& record = *recordOf(tool(Kind::Spray));
        if (--record.count < 1) {
            unschedule(&P003_Heal::updateBeesDirection);
            finishStep(Kind::Spray);
            Common::sound.stop("P003:bee");
            letGo(tool(Kind::Spray));
        }
    }
    // The mist may be gone by now, if the spray reached the tray before the puff was over.
    if (m_mist)
        m_mist->stop();
    Common::sound.stop("general:atomizing");
}

void P003_Heal::removeBee(Node* bee)
{
    bee->removeFromParent(true);
}

void P003_Heal::forgetMist()
{
    if (!m_mist)
        return;
    m_mist->stop();
    // The emitter stays on the spray for a while so that the drops already in the air can fade.
    // The pointer is cleared at once, so the next pick-up makes a new emitter.
    m_mist->runAction(sequence(delay(kMistRemovalWait), removeSelf()));
    m_mist = nullptr;
    Common::sound.stop("general:atomizing");
}
