#pragma once

#include "engine/input/Touch.h"
#include "engine/memory/Shared.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Collects the host's touches and keys, and hands them to the delegates at the start of the next step.
/// It owns no delegate. Handlers may add, remove and re-prioritise delegates; a new one waits for the next event.
class Input {
public:
    /// Whatever the device calls a finger.
    using FingerId = std::int64_t;

    // From the host, in world coordinates (`Viewport::toDesign`). A finger that never came down is ignored.
    void fingerDown(FingerId finger, Vec2 location);
    /// Delegates get at most one move for each finger in a step, and only when it really moved.
    void fingerMoved(FingerId finger, Vec2 location);
    void fingerUp(FingerId finger, Vec2 location);
    void fingerCancelled(FingerId finger);
    void backKeyPressed();
    void menuKeyPressed();

    /// Registering again changes the options, counts as the latest registration and keeps the claimed touches.
    void addTouchDelegate(TouchDelegate& delegate, const TouchOptions& options = {});
    /// The delegate hears no more of the touches it claimed. Harmless when it is not registered.
    void removeTouchDelegate(TouchDelegate& delegate);
    bool isRegistered(const TouchDelegate& delegate) const { return find(delegate) != nullptr; }

    void addKeyDelegate(KeyDelegate& delegate);
    void removeKeyDelegate(KeyDelegate& delegate);

    // From the director.
    void dispatch();
    /// Blocking cancels the fingers that are down and drops all events until it ends.
    void setBlocked(bool blocked);

private:
    enum class EventKind { Down, Moved, Up, Cancelled, BackKey, MenuKey };

    struct Event {
        EventKind kind{};
        std::optional<FingerId> finger;
        Vec2 location;
    };

    struct Finger {
        FingerId id{};
        Touch touch;
    };

    struct Registration {
        TouchDelegate* delegate; ///< Null once removed.
        TouchOptions options;
        std::vector<int> claimedTouches;
    };

    using TouchHandler = void (TouchDelegate::*)(const Touch&);

    void handle(const Event& event);
    void beginTouch(FingerId finger, Vec2 location);
    void endTouch(FingerId finger, TouchHandler handler);
    void tellClaimants(Touch touch, TouchHandler handler);
    void tellKeyDelegates(void (KeyDelegate::*handler)());
    KeyDelegate* backKeyTaker() const;
    int lowestFreeTouchId() const;
    Touch* touchOf(FingerId finger);
    std::shared_ptr<Registration> find(const TouchDelegate& delegate) const;

    std::vector<Event> m_events;
    std::vector<Finger> m_fingers;
    std::vector<std::shared_ptr<Registration>> m_registrations; ///< In serving order.
    std::vector<KeyDelegate*> m_keyDelegates;
    bool m_blocked = false;
};

inline Input& input()
{
    return shared<Input>();
}

} // namespace engine
