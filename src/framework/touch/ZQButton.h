#pragma once

#include "framework/touch/ZQSprite.h"

#include <optional>

namespace engine {
class Label;
}

/// A framework sprite with an optional title, click feedback and idle motion. By default it has none of them.
class ZQButton : public ZQSprite {
public:
    enum class ClickEffectType { None, SoundAndPulse, Sound };
    enum class IdleEffect { None, Pulse, Breathe };

    static ZQButton* create() { return engine::autoreleased<ZQButton>(); }
    /// Null when the picture is missing.
    static ZQButton* create(std::string_view file);

    // For the buttons made from now on.
    static void setClickEffectDefault(ClickEffectType type);
    static void setClickButtonSoundName(std::string_view name);

    ZQButton();

    /// `std::nullopt` hides the title.
    void setTitle(std::optional<std::string_view> text);
    void setTitleFont(std::string_view name);
    void setTitleColor(engine::Color3 color);
    void setTitleFontSize(float size);
    /// Null until one of the four above has been called.
    engine::Label* getTitleControl() const { return m_titleControl; }

    /// A button with click feedback ignores clicks while this pulse runs.
    void playEffectScale();
    void doEventClick(engine::Node* node, const engine::Touch& touch) override;

    ClickEffectType clickType;
    IdleEffect idleEffect = IdleEffect::None; ///< Starts when the button enters the scene.
    std::string clickSoundName;               ///< An effect's key; empty for silence.

protected:
    void onEnter() override;

private:
    engine::Label& checkLabelControl();

    engine::Ref<engine::Label> m_titleControl;
};
