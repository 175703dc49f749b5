/*
 * Gives a sprite a title made on first use, sound and pulse on a click, and an endless idle
 * motion. Defaults shared by all buttons are copied in the constructor, so changing them leaves
 * existing buttons alone. A tag on the click pulse lets doEventClick see that one is running.
 */
#include "framework/touch/ZQButton.h"

#include "engine/actions/Actions.h"
#include "engine/memory/Shared.h"
#include "engine/scene/Label.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kPulseTag = 6387;
constexpr float kIdlePulsePause = 5.f;

struct ButtonDefaults {
    ZQButton::ClickEffectType clickType = ZQButton::ClickEffectType::None;
    std::string clickSoundName = "button";
};

ActionRef pulse()
{
    // Six beats of 0.1 seconds, 0.6 in all. The scales are absolute, so the button ends at 1
    // whatever it had before.
    std::vector<ActionRef> beats;
    for (const float scale : {1.2f, 1.f, 1.15f, 1.f, 1.1f, 1.f})
        beats.push_back(scaleTo(0.1f, scale));
    return sequence(std::move(beats));
}

} // namespace

ZQButton* ZQButton::create(std::string_view file)
{
    ZQButton* button = create();
    return button->initWithFile(file) ? button : nullptr;
}

void ZQButton::setClickEffectDefault(ClickEffectType type)
{
    shared<ButtonDefaults>().clickType = type;
}

void ZQButton::setClickButtonSoundName(std::string_view name)
{
    shared<ButtonDefaults>().clickSoundName = name;
}

ZQButton::ZQButton()
    : clickType(shared<ButtonDefaults>().clickType), clickSoundName(shared<ButtonDefaults>().clickSoundName)
{}

Label& ZQButton::checkLabelControl()
{
    if (!m_titleControl) {
        m_titleControl = Label::create("", "Arial", 20.f);
        m_titleControl->setPosition(getContentSize().center());
        // Hidden until setTitle gives a text, so font and colour can be set first.
        m_titleControl->setVisible(false);
        addChild(m_titleControl);
    }
    return *m_titleControl;
}

void ZQButton::setTitle(std::optional<std::string_view> text)
{
    Label& title = checkLabelControl();
    // An empty text still counts as a title; nullopt hides the label and keeps its old text.
    title.setVisible(text.has_value());
    if (text)
        title.setText(*text);
}

void ZQButton::setTitleFont(std::string_view name)
{
    checkLabelControl().setFontName(name);
}

void ZQButton::setTitleColor(Color3 color)
{
    checkLabelControl().setColor(color);
}

void ZQButton::setTitleFontSize(float size)
{
    checkLabelControl().setFontSize(size);
}

void ZQButton::playEffectScale()
{
    runAction(tagged(kPulseTag, pulse()));
}

void ZQButton::doEventClick(Node* node, const Touch& touch)
{
    if (clickType != ClickEffectType::None) {
        // Drops the click before the sound and the handler, so quick taps during a pulse have no
        // effect.
        if (getActionByTag(kPulseTag))
            return;
        if (!clickSoundName.empty())
            ZQUtils::playEffect(clickSoundName);
        if (clickType == ClickEffectType::SoundAndPulse)
            playEffectScale();
    }
    ZQSprite::doEventClick(node, touch);
}

void ZQButton::onEnter()
{
    ZQSprite::onEnter();
    // Runs without kPulseTag, so the idle pulse does not block clicks. One round takes 5.6
    // seconds.
    if (idleEffect == IdleEffect::Pulse)
        runAction(forever(sequence(delay(kIdlePulsePause), pulse())));
    else if (idleEffect == IdleEffect::Breathe)
        runAction(forever(sequence(scaleTo(1.f, 0.8f), scaleTo(1.f, 1.f))));
}
