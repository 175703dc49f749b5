#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

/// An on-screen joystick: a base with a thumb that follows the finger up to a radius.
class QVJoyStick : public engine::Sprite, public engine::TouchDelegate {
public:
    /// Gets the direction from the centre to the finger.
    using Handler = std::function<void(engine::Vec2 direction)>;

    /// Null when a picture is missing. Of the given sprites only the whole textures are used.
    static QVJoyStick* createWithFile(std::string_view base, std::string_view thumb);
    static QVJoyStick* createWithSprite(const Sprite* base, const Sprite* thumb);
    using Sprite::initWithFile;
    bool initWithFile(std::string_view base, std::string_view thumb);
    bool initWithSprite(const Sprite* base, const Sprite* thumb);

    void bindingControl(Handler onMove, Handler onEnd);
    /// The stick still moves and sounds, but calls nobody until it is bound again.
    void unBindingControl() { m_bound = false; }
    void reBindingControl() { m_bound = true; }

    bool getDisableJoyStick() const { return m_disabled; }
    void setDisableJoyStick(bool disabled) { m_disabled = disabled; }
    bool getOnlyAllowX() const { return m_onlyX; }
    void setOnlyAllowX(bool onlyX) { m_onlyX = onlyX; }
    int getRaduis() const { return m_radius; }
    void setRaduis(int radius) { m_radius = radius; }

    void updateJoyStick(const engine::Touch& touch);
    void rebackJoyStick();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Vec2 offsetOf(const engine::Touch& touch) const;
    void letGo();

    Sprite* m_thumb = nullptr;
    Handler m_onMove;
    Handler m_onEnd;
    int m_radius = 0;
    bool m_bound = false;
    bool m_disabled = false;
    bool m_onlyX = false;
    bool m_touching = false;
};
