/*
 * Flips y for the view, and unregisters dying delegates only while the shared input still exists.
 */
#include "engine/input/Touch.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

Vec2 Touch::locationInView() const
{
    // In a window 320 high, y 100 becomes 220.
    return {location.x, director().getWinSize().height - location.y};
}

TouchDelegate::~TouchDelegate()
{
    if (auto* alive = sharedIfAlive<Input>())
        alive->removeTouchDelegate(*this);
}

KeyDelegate::~KeyDelegate()
{
    if (auto* alive = sharedIfAlive<Input>())
        alive->removeKeyDelegate(*this);
}

} // namespace engine
