/*
 * Turns SDL's events into calls on the game, the notice or the director. Mouse and touch take the
 * same path: positions become shares of the window, then world coordinates through the letterbox.
 * An open notice takes presses, drags and the back key instead of the game's input. Window events
 * move the game between background and foreground, which decides whether run() draws or sleeps.
 */
#include "engine/scene/Director.h"
#include "hosts/desktop/MainLoop.h"

#include "engine/render/Renderer.h"

#include <limits>

using namespace engine;

namespace {

// The lowest value of the id type stands for the mouse, so it can be passed along like a finger.
constexpr auto kMouse = std::numeric_limits<Input::FingerId>::min();

/// A touchpad reports fingers too, but they are not on the picture.
bool isOnScreen(const SDL_TouchFingerEvent& finger)
{
    return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

} // namespace

void MainLoop::handle(const SDL_Event& event)
{
    // This only binds a reference. The union member is read in the finger cases alone, where it is
    // the one that SDL filled in.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_QUIT:
        return director().end();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
        // Holding the key down sends repeats, which would otherwise go back several times.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            backKey();
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            fingerDown(kMouse, m_window.toShares(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        // Movement without the left button is dropped, since a finger that is not down has no
        // counterpart to it.
        if (event.motion.state & SDL_BUTTON_LMASK)
            fingerMoved(kMouse, m_window.toShares(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            fingerUp(kMouse, m_window.toShares(event.button.x, event.button.y));
        return;
    case SDL_FINGERDOWN:
        if (isOnScreen(finger))
            fingerDown(finger.fingerId, {finger.x, finger.y});
        return;
    case SDL_FINGERMOTION:
        if (isOnScreen(finger))
            fingerMoved(finger.fingerId, {finger.x, finger.y});
        return;
    case SDL_FINGERUP:
        if (isOnScreen(finger))
            fingerUp(finger.fingerId, {finger.x, finger.y});
        return;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event)
{
    // m_game is dereferenced unchecked here: run() creates it before it takes the first event.
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return m_game->enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return m_game->enterForeground();
    case SDL_WINDOWEVENT_EXPOSED:
        // What covered the window may have spoilt its picture.
        return shared<Renderer>().drawWholeNextFrame();
    }
}

void MainLoop::fingerDown(FingerId finger, Vec2 shares)
{
    // The bars lie outside the world's rectangle. In a window of 1363 by 968 the lower bar is 100
    // pixels high, and its bottom edge maps to y = -100. A press there starts nothing in the game,
    // but a notice still gets it and takes it as a tap beside its panel.
    const Vec2 location = m_window.letterbox().toWorld(shares);
    if (m_notice)
        m_notice->press(location);
    else if (Rect::from({}, kGameSize).contains(location))
        input().fingerDown(finger, location);
}

void MainLoop::fingerMoved(FingerId finger, Vec2 shares)
{
    if (m_notice)
        m_notice->drag(m_window.letterbox().toWorld(shares));
    else
        input().fingerMoved(finger, onSurface(shares));
}

void MainLoop::fingerUp(FingerId finger, Vec2 shares)
{
    // The notice is told no finger id, so lifting any finger ends a hold.
    if (m_notice) {
        m_notice->release();
        // It may have come down on the game before the notice opened.
        input().fingerCancelled(finger);
    } else {
        input().fingerUp(finger, onSurface(shares));
    }
}

/// A mouse can leave the picture, which no finger can: what it drags stops at the edge.
Vec2 MainLoop::onSurface(Vec2 shares) const
{
    const Vec2 location = m_window.letterbox().toWorld(shares);
    // With x at -40 the game gets 0, so a drag that began on the picture can still move and end
    // outside it.
    return {std::clamp(location.x, 0.f, kGameSize.width), std::clamp(location.y, 0.f, kGameSize.height)};
}

void MainLoop::backKey()
{
    if (m_notice)
        m_notice->dismiss();
    else
        input().backKeyPressed();
}
