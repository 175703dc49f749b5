#include "games/common/SlidingDish.h"

#include "engine/actions/Actions.h"
#include "framework/touch/ZQSprite.h"

using namespace engine;

Vec2 SlidingDish::restingPlace() const
{
    return m_dish->getSavedPosition();
}

void SlidingDish::slideIn(float seconds, float wait)
{
    m_dish->stopAllActions();
    m_dish->runAction(sequence(delay(wait), moveTo(seconds, m_served)));
}

void SlidingDish::slideOut(float seconds, float wait, std::function<void()> then)
{
    m_dish->stopAllActions();
    m_dish->runAction(sequence(delay(wait), moveTo(seconds, restingPlace()), then ? call(std::move(then)) : nullptr));
}

void SlidingDish::wiggle()
{
    m_dish->runAction(repeat(sequence(moveBy(0.3f, {20, 0}), moveBy(0.3f, {-20, 0})), 5));
}
