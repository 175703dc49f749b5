/*
 * Feeds the two foods to the panda, bite by bite. A drag that brings a food's bite zone to the
 * mouth leads from moveFood to bite, and then to a smaller picture or to the end of the food. The
 * sprite's tag holds the progress, and m_isEating holds off the next bite until the eating
 * animation completes.
 */
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// The numbers of the foods' pictures. Each bite shows the next one.
constexpr int kWholeBamboo = 1;
constexpr int kWholeBanana = 4;
constexpr int kPeeledBanana = 5;
// The bamboo's tag goes 1, 2, 3 and reaches 4 at the third bite, which clears it away. The banana
// is peeled from 4 to 5 first, then goes 6, 7 and is gone at 8.
constexpr int kBites = 3;

std::string foodPicture(int number)
{
    return fmt::format("game/P008/food_{}.png", number);
}

} // namespace

void P008_Heal::initFeeding(LayoutParts& parts)
{
    m_mouth = parts.sprite("mouth");
    Tool* food1 = initTool(parts, Kind::Food1,
                           {.drag = [this](Tool&, ZQTouchEvent&) { return !m_isFood2Held && moveFood(m_food1); }});
    Tool* food2 = initTool(parts, Kind::Food2,
                           {.pickUp = [this](Tool&, const Touch&) { pickUpFood2(); },
                            .drag = [this](Tool&, ZQTouchEvent&) { return moveFood(m_food2); },
                            .release =
                                [this](Tool& tool, ZQTouchEvent&) {
                                    // The first food does not move while this flag is set, so it
                                    // must be cleared however the drag went.
                                    m_isFood2Held = false;
                                    sendHomeAndHint(tool);
                                }});
    m_crumbs = parts.made(ParticleSystem::create("particles/DanKe.plist"));
    // A food that could not be made ends the setup before its sprite is read; initTools checks the
    // parts again.
    if (!parts.made(food1) || !parts.made(food2))
        return;
    m_food1 = {food1, &food1->sprite(), parts.sprite("food_1Rect")};
    m_food2 = {food2, &food2->sprite(), parts.sprite("food_2Rect")};
    if (!parts.areAllThere())
        return;
    m_food1.sprite->setTag(kWholeBamboo);
    m_food2.sprite->setTag(kWholeBanana);
    m_crumbs->stop();
    m_crumbs->setPosition(m_mouth->getPosition() + Vec2{0, -30});
    m_mouth->getParent()->addChild(m_crumbs, 100);
}

void P008_Heal::pickUpFood2()
{
    m_isFood2Held = true;
    // Peeled on the first pick-up only; later the tag is past the whole banana.
    if (m_food2.sprite->getTag() != kWholeBanana)
        return;
    m_food2.sprite->setTag(kPeeledBanana);
    m_food2.sprite->loadSpriteTexture(foodPicture(kPeeledBanana));
}

bool P008_Heal::moveFood(const Food& food)
{
    // Without the eating check, each move inside the mouth would take another bite.
    if (m_isEating || !food.biteZone->getContentRectInWorld().intersects(m_mouth->getContentRectInWorld()))
        return true;

    bite(food);
    // Foods are told apart by address, so callers must pass m_food1 or m_food2 itself, not a copy.
    const int firstPicture = &food == &m_food1 ? kWholeBamboo : kPeeledBanana;
    if (food.sprite->getTag() < firstPicture + kBites) {
        shrinkFood(food);
    } else {
        food.sprite->setTag(firstPicture);
        clearFoodAway(food);
    }
    return false;
}

void P008_Heal::bite(const Food& food)
{
    stopPointing();
    food.tool->record().state = heal_state::UnderWay;
    food.sprite->setTag(food.sprite->getTag() + 1);
    m_panda->playAnimation("aniEat", false);
    m_crumbs->restart();
    Common::sound.play("P008:eat_8");
    m_isEating = true;
    m_panda->setOnSkeletonCompleted(this, &P008_Heal::afterEatingFood);
}

void P008_Heal::shrinkFood(const Food& food)
{
    food.sprite->loadSpriteTexture(foodPicture(food.sprite->getTag()));
    if (&food == &m_food1)
        food.sprite->setAnchorPoint({0.5f, 0});
    // The zone moves down to what is left to bite: with a sprite 240 high, by 80.
    food.biteZone->setPositionY(food.biteZone->getPosition().y - food.sprite->getContentSize().height / kBites);
}

void P008_Heal::clearFoodAway(const Food& food)
{
    food.sprite->restoreSavedPosition();
    food.sprite->setVisible(false);
    food.sprite->loadSpriteTexture("base/none.png");
    food.tool->record().finished = true;
    if (&food == &m_food2)
        food.sprite->setEnabled(false, true);

    // The foods share one step, so it is counted by whichever is finished last.
    if (!m_food1.tool->record().finished || !m_food2.tool->record().finished)
        return;
    oneStepFinished();
    if (&food == &m_food1)
        cheerIfCured(false);
}

void P008_Heal::afterEatingFood()
{
    m_isEating = false;
    m_panda->playAnimation("aniIdle", true);
    m_crumbs->stop();
}
