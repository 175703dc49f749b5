#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// One finger, in world coordinates.
struct Touch {
    int id = 0; ///< The lowest number from 0 that no other finger had when this one came down.
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
    /// The location with y counted down from the window's top.
    Vec2 locationInView() const;
};

struct TouchOptions {
    enum class Mode {
        Targeted, ///< Follows the touches that it claims.
        Standard, ///< Follows every touch that no targeted delegate swallowed, and is served after those.
    };

    int priority = 0;      ///< Lower is served first; among equals, the latest registration.
    bool swallows = false; ///< A touch that it claims reaches nobody after it.
    Mode mode = Mode::Targeted;
};

/// Takes touches once registered with `Input`, whatever its visibility or z order. It unregisters as it dies.
/// One that is also `RefCounted` is kept alive through each call.
class TouchDelegate {
public:
    virtual ~TouchDelegate();

    /// True claims the touch: its moves and its end follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
};

/// Takes the device's keys once registered with `Input`. It unregisters as it dies.
class KeyDelegate {
public:
    virtual ~KeyDelegate();

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    /// True while the back key is this delegate's alone, as an open dialog's is: of all such delegates, the one
    /// registered last takes it, and no other delegate hears of it.
    virtual bool takesBackKeyFirst() const { return false; }
};

} // namespace engine
