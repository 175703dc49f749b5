#pragma once

#include "engine/math/Geometry.h"

#include <functional>

class ZQSprite;

/// A dish that waits off the screen and slides in to take what a tool has pulled out. Each slide replaces the one
/// before and ends at a fixed place, so the dish cannot drift however fast the child is.
class SlidingDish {
public:
    SlidingDish() = default;
    /// The dish is borrowed, and rests at its saved position. `served` is where it stands to be filled.
    SlidingDish(ZQSprite* dish, engine::Vec2 served) : m_dish(dish), m_served(served) {}

    ZQSprite* sprite() const { return m_dish; }
    engine::Vec2 restingPlace() const;

    void slideIn(float seconds, float wait = 0);
    /// `then` is dropped if the dish is called in again first: nothing that the game needs may hang on it.
    void slideOut(float seconds, float wait = 0, std::function<void()> then = nullptr);
    /// Asks for attention, for three seconds.
    void wiggle();
    /// Carries something that a tool has brought to the dish: `thing`, a child of the dish resting at its saved
    /// position, appears at `from` in the world, jumps into the middle of the dish and settles; then `landed` runs.
    void receive(ZQSprite& thing, engine::Vec2 from, std::function<void()> landed = nullptr) const;

private:
    ZQSprite* m_dish = nullptr;
    engine::Vec2 m_served;
};
