/*
 * Drives a hint hand that the caller owns. Each motion first stops the hand's running actions,
 * since the endless loops would otherwise run side by side.
 */
#include "core/page/Glove.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace glove {

void pulseAt(Node& hand, Vec2 point, float scale)
{
    constexpr Vec2 kFingertipToMiddle{35, -39};
    hand.stopAllActions();
    hand.setScale(scale);
    // For point (100, 100) and scale 0.5 the middle goes to (117.5, 80.5).
    hand.setPosition(point + kFingertipToMiddle * scale);
    hand.runAction(forever(sequence(scaleTo(0.2f, 1.1f * scale), scaleTo(0.2f, scale))));
    hand.setVisible(true);
}

void demonstrateDrag(Node& hand, Vec2 from, Vec2 to)
{
    hand.stopAllActions();
    hand.setPosition(from);
    // The way back is made while the hand is faded out.
    hand.runAction(
        forever(sequence(fadeIn(0.1f), delay(0.5f), moveTo(0.5f, to), fadeOut(0.5f), moveTo(0.5f, from), delay(2.f))));
    hand.setVisible(true);
}

void putAway(Node& hand)
{
    hand.stopAllActions();
    hand.setVisible(false);
}

} // namespace glove
