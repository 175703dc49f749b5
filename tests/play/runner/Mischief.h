#pragma once

#include "support/Finger.h"

#include <optional>
#include <random>
#include <span>

namespace engine {
class Node;
}

/// A child who is not following the game. The same seed does the same things, whatever chance the game uses. It keeps
/// off the menu button, which would lead out of the game.
class Mischief {
public:
    explicit Mischief(unsigned seed) : m_chance(seed) {}

    /// A few taps, drags and scribbles, most of them on things that take touches.
    void burst(Finger& finger, const engine::Node& page);
    /// Now and then, the number of steps after which the finger slips off in the next gesture.
    std::optional<int> slip();
    /// Several fingers at once, most of them on things that take touches: they go down one after another, wander in
    /// turns, and leave in any order, now and then taken away by the system.
    void chord(std::span<Finger> fingers, const engine::Node& page);

    /// A number below `count`, from the same seed, for a caller that chooses among its own kinds of mischief.
    int below(int count) { return static_cast<int>(m_chance() % static_cast<unsigned>(count)); }

private:
    engine::Vec2 anywhere();
    engine::Vec2 onOneOf(const std::vector<engine::Vec2>& places);
    void gesture(Finger& finger, const engine::Node& page);

    std::mt19937 m_chance;
};
