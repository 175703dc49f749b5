/*
 * Picks the bits of food from the teeth and drops them in the dish, one at a time. Each drag step
 * looks for a piece under the tip, or carries the one that is held until the tip reaches the dish.
 * m_heldFood tells the two apart and also keeps the other tools waiting. When m_food is empty the
 * step is finished.
 */
#include "engine/actions/Actions.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kFoodBits = 3;

Rect hollowOf(ZQSprite& dish)
{
    const Rect whole = dish.getContentRectInWorld();
    // Leaves out 40 at each side and 20 above and below: a dish of 300 by 120 has a hollow of 220
    // by 80.
    return {whole.x + 40, whole.y + 20, whole.width - 80, whole.height - 40};
}

Vec2 landingPointIn(const Node& dish)
{
    const int scatter = static_cast<int>(dish.getContentSize().width * 0.1f);
    const int right = ZQUtils::randomInt(scatter);
    const int left = ZQUtils::randomInt(scatter);
    // The difference of two draws falls on either side of the middle, and more often near it. For
    // a dish 300 wide each draw is limited by 30.
    return dish.getPosition() + Vec2{static_cast<float>(right - left), 5};
}

} // namespace

void P001_Heal::initTweezers(LayoutParts& parts)
{
    m_tweezersTip = parts.sprite("tweezerRect");
    m_food = parts.numbered("food0", kFoodBits);
}

bool P001_Heal::moveTweezers()
{
    if (!m_heldFood)
        pickUpFood();
    if (!m_heldFood)
        return true;

    carryFood();
    if (m_tweezersTip->getContentRectInWorld().intersects(hollowOf(*m_dish.sprite())))
        dropFood();
    // A piece leaves m_food only in dropFood, so the step cannot end while the last one is still
    // being carried.
    if (!m_food.empty())
        return true;
    finishPicking();
    return false;
}

void P001_Heal::pickUpFood()
{
    const Rect tip = m_tweezersTip->getContentRectInWorld();
    m_heldFood = m_food.firstWhere([&tip](ZQSprite& food) { return tip.contains(food.getPosition()); });
    if (!m_heldFood)
        return;
    m_tweezers->record().state = heal_state::UnderWay;
    stopPointing();
    layerChange(m_heldFood, m_toolLayer);
    m_heldFood->setZOrder(m_tweezers->sprite().getSavedZOrder() - 1);
    m_dish.slideIn(0.2f);
    m_effects.restart();
    Common::sound.play("P001:rubbish");
}

void P001_Heal::carryFood()
{
    const Rect tweezers = m_tweezers->sprite().getContentRectInWorld();
    // Hangs the piece at the left edge of the tweezers, 15 above the top: left 500 and top 420
    // give (500, 435).
    m_heldFood->setPosition({tweezers.x, tweezers.top() + 15});
    wiggleDishNowAndThen();
}

void P001_Heal::dropFood()
{
    const ZQSprite& dish = *m_dish.sprite();
    const Vec2 landingPoint = landingPointIn(dish);
    const auto tilt = static_cast<float>(60 + ZQUtils::randomInt(20));
    m_heldFood->runAction(sequence(spawn(moveTo(0.2f, dish.getPosition() + Vec2{30, 150}), rotateTo(0.2f, tilt)),
                                   moveTo(0.2f, landingPoint), delay(0.2f), moveTo(0.3f, m_dish.restingPlace())));
    m_dish.slideOut(0.3f, 0.6f);
    Common::sound.play("general:tray");
    Common::sound.play("general:sfx_01_2");
    stopPointing();
    // Clearing m_heldFood lets the next drag step look for another piece and frees the other
    // tools.
    m_food.remove(std::exchange(m_heldFood, nullptr));
}

void P001_Heal::finishPicking()
{
    m_tools.sendHome(*m_tweezers, 0.2f);
    // Done here because toolOnMoveEnded turns away a tweezers that is done before it reaches this.
    m_tweezers->sprite().loadSpriteTextureRemoveSuffix("_");
    finishTool(*m_tweezers, 0.2f);
    resetToolSpriteGuide();
}
