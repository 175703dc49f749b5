/*
 * Moves a borrowed dish between its saved position and its served place, each slide cancelling the
 * dish's running actions first.
 */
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
    // The callback is part of the sequence, so a later slide that stops the actions drops it too.
    m_dish->runAction(sequence(delay(wait), moveTo(seconds, restingPlace()), then ? call(std::move(then)) : nullptr));
}

void SlidingDish::wiggle()
{
    // Five rounds of 0.6 s, each netting zero.
    m_dish->runAction(repeat(sequence(moveBy(0.3f, {20, 0}), moveBy(0.3f, {-20, 0})), 5));
}

void SlidingDish::receive(ZQSprite& thing, Vec2 from, std::function<void()> landed) const
{
    thing.stopAllActions();
    thing.setVisible(true);
    // The thing's position is relative to the dish, so the world point is converted first.
    thing.setPosition(m_dish->convertToNodeSpace(from));
    thing.runAction(sequence(jumpTo(0.5f, m_dish->getAnchorPointInPoints(), 20, 1),
                             moveTo(0.5f, thing.getSavedPosition()), landed ? call(std::move(landed)) : nullptr));
}
