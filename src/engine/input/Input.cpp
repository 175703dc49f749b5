/*
 * Queues what the host reports and plays it back in `dispatch`, one event at a time. A finger
 * going down is offered to the registrations in serving order, and those that claim it are noted
 * by touch id; its moves and its end go to the claimants alone. Handlers may change the lists
 * while they are being walked, so the loops that call them run over copies and check each entry
 * again before calling it.
 */
#include "engine/input/Input.h"

#include "engine/memory/Ref.h"

#include <algorithm>

namespace engine {
namespace {

template <class Delegate>
Ref<RefCounted> keepAlive(Delegate* delegate)
{
    // Null for a delegate that is not RefCounted, which is then called without being held.
    return dynamic_cast<RefCounted*>(delegate);
}

bool has(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void Input::fingerDown(FingerId finger, Vec2 location)
{
    m_events.push_back({EventKind::Down, finger, location});
}

void Input::fingerMoved(FingerId finger, Vec2 location)
{
    // Merges into the finger's latest event only if that is a move, so a move never slips past a
    // press or release: down, move to A, move to B becomes down, move to B.
    const auto latest = std::ranges::find(m_events.rbegin(), m_events.rend(), std::optional(finger), &Event::finger);
    if (latest != m_events.rend() && latest->kind == EventKind::Moved)
        latest->location = location;
    else
        m_events.push_back({EventKind::Moved, finger, location});
}

void Input::fingerUp(FingerId finger, Vec2 location)
{
    m_events.push_back({EventKind::Up, finger, location});
}

void Input::fingerCancelled(FingerId finger)
{
    m_events.push_back({EventKind::Cancelled, finger});
}

void Input::backKeyPressed()
{
    m_events.push_back({EventKind::BackKey});
}

void Input::menuKeyPressed()
{
    m_events.push_back({EventKind::MenuKey});
}

void Input::addTouchDelegate(TouchDelegate& delegate, const TouchOptions& options)
{
    std::shared_ptr<Registration> registration = find(delegate);
    // The same object is used again, since it carries the claimed touches.
    if (registration)
        std::erase(m_registrations, registration);
    else
        registration = std::make_shared<Registration>(Registration{&delegate});
    registration->options = options;

    const auto rank = [](const auto& each) { return std::pair(each->options.mode, each->options.priority); };
    // lower_bound lands before equals, which puts the latest registration first; Targeted ranks
    // below Standard whatever the priority.
    m_registrations.insert(std::ranges::lower_bound(m_registrations, rank(registration), {}, rank), registration);
}

void Input::removeTouchDelegate(TouchDelegate& delegate)
{
    if (const auto registration = find(delegate)) {
        // Loops that walk a copy of the list still hold this object, and skip it by the null.
        registration->delegate = nullptr;
        std::erase(m_registrations, registration);
    }
}

void Input::addKeyDelegate(KeyDelegate& delegate)
{
    if (!has(m_keyDelegates, &delegate))
        m_keyDelegates.push_back(&delegate);
}

void Input::removeKeyDelegate(KeyDelegate& delegate)
{
    std::erase(m_keyDelegates, &delegate);
}

void Input::dispatch()
{
    // Taken out first, so events that handlers cause wait for the next call; the flag is read each
    // time because a handler may block.
    for (const Event& event : std::exchange(m_events, {})) {
        if (!m_blocked)
            handle(event);
    }
}

void Input::setBlocked(bool blocked)
{
    m_blocked = blocked;
    if (!blocked)
        return;
    m_events.clear();
    while (!m_fingers.empty())
        endTouch(m_fingers.back().id, &TouchDelegate::onTouchCancelled);
}

void Input::handle(const Event& event)
{
    const FingerId finger = event.finger.value_or(0);
    Touch* touch = touchOf(finger);
    const auto moveTouch = [&] { touch->previousLocation = std::exchange(touch->location, event.location); };

    switch (event.kind) {
    case EventKind::Down:
        // A finger that comes down twice lost its release on the way.
        endTouch(finger, &TouchDelegate::onTouchCancelled);
        beginTouch(finger, event.location);
        break;
    case EventKind::Moved:
        if (touch && touch->location != event.location) {
            moveTouch();
            tellClaimants(*touch, &TouchDelegate::onTouchMoved);
        }
        break;
    case EventKind::Up:
        // The release brings its own location, so the end reports where the finger left.
        if (touch)
            moveTouch();
        endTouch(finger, &TouchDelegate::onTouchEnded);
        break;
    case EventKind::Cancelled:
        endTouch(finger, &TouchDelegate::onTouchCancelled);
        break;
    case EventKind::BackKey:
        if (KeyDelegate* first = backKeyTaker()) {
            const auto alive = keepAlive(first);
            first->keyBackClicked();
        } else {
            tellKeyDelegates(&KeyDelegate::keyBackClicked);
        }
        break;
    case EventKind::MenuKey:
        tellKeyDelegates(&KeyDelegate::keyMenuClicked);
        break;
    }
}

void Input::beginTouch(FingerId finger, Vec2 location)
{
    const Touch touch{lowestFreeTouchId(), location, location, location};
    m_fingers.push_back({finger, touch});

    for (const auto& registration : std::vector(m_registrations)) {
        TouchDelegate* delegate = registration->delegate;
        if (!delegate)
            continue;
        const auto alive = keepAlive(delegate);
        const bool targeted = registration->options.mode == TouchOptions::Mode::Targeted;
        if (!delegate->onTouchBegan(touch) && targeted)
            continue;

        // Looked up anew: the handler may have removed its registration and made another.
        const auto current = find(*delegate);
        // A handler that blocked input has ended the touch already; a claim noted now would fit a
        // later finger given the same id.
        if (current && touchOf(finger))
            current->claimedTouches.push_back(touch.id);
        // The handler may have changed the options; if it unregistered, the old ones still decide.
        if (targeted && (current ? current : registration)->options.swallows)
            break;
    }
}

void Input::endTouch(FingerId finger, TouchHandler handler)
{
    const Touch* down = touchOf(finger);
    if (!down)
        return;
    const Touch touch = *down;
    // Removed before the handlers run, so one that blocks input cannot end the touch twice. Claims
    // are erased last, because `tellClaimants` needs them and ids are reused.
    std::erase_if(m_fingers, [&](const Finger& each) { return each.id == finger; });
    tellClaimants(touch, handler);
    for (const auto& registration : m_registrations)
        std::erase(registration->claimedTouches, touch.id);
}

// The touch is a copy, as handlers may remove the finger it came from.
void Input::tellClaimants(Touch touch, TouchHandler handler)
{
    for (const auto& registration : std::vector(m_registrations)) {
        if (!registration->delegate || !has(registration->claimedTouches, touch.id))
            continue;
        const auto alive = keepAlive(registration->delegate);
        (registration->delegate->*handler)(touch);
    }
}

KeyDelegate* Input::backKeyTaker() const
{
    const auto taker = std::ranges::find_if(m_keyDelegates.rbegin(), m_keyDelegates.rend(),
                                            [](const KeyDelegate* delegate) { return delegate->takesBackKeyFirst(); });
    return taker == m_keyDelegates.rend() ? nullptr : *taker;
}

void Input::tellKeyDelegates(void (KeyDelegate::*handler)())
{
    for (KeyDelegate* delegate : std::vector(m_keyDelegates)) {
        // The pointer may dangle once a handler has removed its delegate, so it is looked up
        // before use.
        if (!has(m_keyDelegates, delegate))
            continue;
        const auto alive = keepAlive(delegate);
        (delegate->*handler)();
    }
}

int Input::lowestFreeTouchId() const
{
    int id = 0;
    // With 0 and 2 down, the next is 1.
    while (std::ranges::any_of(m_fingers, [&](const Finger& finger) { return finger.touch.id == id; }))
        ++id;
    return id;
}

Touch* Input::touchOf(FingerId finger)
{
    const auto found = std::ranges::find(m_fingers, finger, &Finger::id);
    return found != m_fingers.end() ? &found->touch : nullptr;
}

std::shared_ptr<Input::Registration> Input::find(const TouchDelegate& delegate) const
{
    const auto found = std::ranges::find(m_registrations, &delegate, &Registration::delegate);
    return found != m_registrations.end() ? *found : nullptr;
}

} // namespace engine
