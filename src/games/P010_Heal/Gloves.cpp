/*
 * Takes the javelin out of the zebra with the gloves, which grip it, jerk it out bit by bit, carry
 * it to the dish and drop it there. m_areGlovesGripping, m_isArrowOut and m_hasCarryStarted tell
 * how far the work has come. The first two also keep update in P010_Heal.cpp from setting the
 * arrow layer back on the wound, so clearing the grip before the arrow is out undoes the pull.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P010_Heal/P010_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr float kGripDistance = 40;
constexpr float kDishDistance = 60;
constexpr float kJerkShare = 0.025f;
constexpr std::int64_t kJerkMillis = 99;

ActionRef jerk()
{
    // Turns by 2, -4 and 2 degrees add up to 0, so a finished jerk leaves no tilt; its 0.06 s fit
    // into the 99 ms between two jerks.
    return sequence(rotateBy(0.02f, 2), rotateBy(0.02f, -4), rotateBy(0.02f, 2));
}

} // namespace

bool P010_Heal::moveGloves(Tool& gloves)
{
    ZQSprite& sprite = gloves.sprite();
    if (!m_areGlovesGripping && GetDistance(&sprite, m_javelin) < kGripDistance) {
        // Once the javelin has been dropped in the dish it is not gripped again.
        if (m_areGlovesDone)
            return true;
        stopHealGlove();
        m_areGlovesGripping = true;
        m_healState = HealZebraState::Pulling;
        // The gloves' own sprite becomes a dot on the javelin; pullJavelin shows the two glove
        // pictures there in its stead.
        sprite.loadSpriteTexture("dotWhite.png", false);
        sprite.setPosition(sprite.getParent()->convertToNodeSpace(javelinWorldPoint()));
        sprite.setZOrder(0);
    }
    if (!m_areGlovesGripping)
        return true;
    if (!m_isArrowOut) {
        pullJavelin(gloves);
        return true;
    }
    return carryJavelin(gloves);
}

/// Where the gloves take hold: the javelin's place in the world.
Vec2 P010_Heal::javelinWorldPoint() const
{
    return m_arrowLayer->convertToWorldSpace(m_javelin->getPosition());
}

void P010_Heal::pullJavelin(Tool& gloves)
{
    if (ZQUtils::millisecond() - m_lastBatchMillis <= kJerkMillis)
        return;
    if (!std::exchange(m_isLoopingSound, true))
        Common::sound.play("P010:extract_1");
    m_lastBatchMillis = ZQUtils::millisecond();
    m_glovesOnJavelin1->setVisible(true);
    m_glovesOnJavelin2->setVisible(true);
    m_arrowLayer->setPosition(m_arrowLayer->getPosition() + m_halfJavelin * kJerkShare);
    m_arrowLayer->runAction(jerk());
    gloves.sprite().runAction(jerk());

    const float wound = m_zebra->getParent()->convertToWorldSpace(m_zebra->getBoneWorldPosition("wound")).x;
    // The layer starts out at the wound and each jerk adds 0.025 of m_halfJavelin, so it takes
    // about twenty jerks, some two seconds, to pass the 0.5 asked for here.
    if (m_arrowLayer->getPosition().x > wound + 0.5f * m_halfJavelin.x) {
        m_isArrowOut = true;
        m_arrowLayer->stopAllActions();
        m_cured2->setVisible(false);
        Common::sound.play("P010:ouch");
        Common::sound.play("P010:extract");
    }
}

bool P010_Heal::carryJavelin(Tool& gloves)
{
    ZQSprite& sprite = gloves.sprite();
    m_isLoopingSound = false;
    Common::sound.stop("P010:extract_1");
    m_arrowLayer->setVisible(false);
    sprite.loadSpriteTexture("game/P010/shoutao_4.png", false);
    sprite.setAnchorPoint(m_glovesAnchor);
    if (!m_hasCarryStarted) {
        m_zebra->playAnimation("aniIll", true, 0);
        m_hasCarryStarted = true;
        m_dish.slideIn(0.5f);
        return true;
    }
    // The layer is hidden but still moved along, because the distance to the dish is measured from
    // the javelin inside it.
    m_arrowLayer->setPosition(sprite.getWorldPosition() - m_halfJavelin - Vec2{20, 5});
    if (GetDistance(m_dish.sprite(), m_javelin) < kDishDistance)
        dropJavelin(gloves);
    return true;
}

void P010_Heal::dropJavelin(Tool& gloves)
{
    ZQSprite& sprite = gloves.sprite();
    Common::sound.play("general:tray");
    sprite.loadSpriteTexture("game/P010/shoutao_1.png", false);
    sprite.setAnchorPoint(m_glovesAnchor);
    sprite.setZOrder(103);
    m_tools.lock(gloves, true);
    m_tools.sendHome(gloves);
    m_toolInHand = steps::kRemovingArrow;
    setToolSpriteShakeEnableTrue(steps::kSutureWound);
    removeSprite(&sprite, steps::kRemovingArrow);
    // m_isArrowOut stays set, so update leaves the arrow layer to the moves below.
    m_areGlovesGripping = false;
    m_areGlovesDone = true;
    m_hasCarryStarted = false;
    m_glovesOnJavelin1->setVisible(false);
    m_glovesOnJavelin2->setVisible(false);

    // The javelin lies in the dish, and both leave the screen.
    const Vec2 away{m_visibleOrigin.x - 600, m_visibleOrigin.y + 0.3f * m_visibleSize.height};
    m_arrowLayer->setVisible(true);
    m_arrowLayer->setRotation(30);
    m_arrowLayer->setPosition(m_dish.sprite()->getPosition() - m_javelin->getPosition());
    // Both moves take 0.5 s, and the layer's goal is reduced by the javelin's place in it, so
    // javelin and dish go off together.
    m_arrowLayer->runAction(moveTo(0.5f, away - m_javelin->getPosition()));
    m_dish.sprite()->stopAllActions();
    m_dish.sprite()->runAction(moveTo(0.5f, away));
}

void P010_Heal::releaseGloves(Tool& gloves)
{
    ZQSprite& sprite = gloves.sprite();
    m_isLoopingSound = false;
    Common::sound.stop("P010:extract_1");
    if (!m_isArrowOut && m_areGlovesGripping) {
        // Let go halfway: the javelin goes back into the wound.
        m_zebra->setAnimationMix("aniAmazed", "aniIll", 0.2f);
        m_zebra->playAnimation("aniAmazed", false, 0);
        m_zebra->addAnimation("aniIll", true, 0);
        m_areGlovesGripping = false;
    }
    // Let go on the way to the dish, the gloves stay where they are and keep their grip, so the
    // next drag carries on from there.
    if (m_hasCarryStarted)
        return;
    m_areGlovesGripping = false;
    m_glovesOnJavelin1->setVisible(false);
    m_glovesOnJavelin2->setVisible(false);
    sprite.loadSpriteTexture("game/P010/shoutao_1.png", false);
    sprite.setAnchorPoint(m_glovesAnchor);
    m_tools.sendHome(gloves);
}
