/*
 * Shows and closes content over a mask that darkens the window. Whether the content is enabled
 * marks the dialog as showing, while its visibility lasts until the closing animation is over;
 * showing checks the one and closing the other. The mask fades on its own timer, apart from the
 * content's animation, so either can be replaced midway.
 */
#include "services/ui/VDModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::uint8_t kMaskOpacity = 150;
// A full fade from 0 to 150 takes half a second.
constexpr float kMaskOpacityPerSecond = 300;
constexpr const char* kFadeTimer = "fade mask";

} // namespace

bool VDModalDialog::init(ZQBase* content)
{
    if (!content || !ZQLayer::init())
        return false;
    setVisible(false);
    blockTouches(kTouchPriority);

    m_content = content;
    m_content->blockTouches(kContentPriority);
    // A disabled content means "not showing", so closing before the first show does nothing.
    m_content->setEnabled(false, true);
    m_content->saveCurrentScale();
    m_contentOpacity = m_content->nodeInstance()->getOpacity();

    m_mask = ColorLayer::create({0, 0, 0, 0});
    addChild(m_mask);
    addChild(m_content->nodeInstance());
    return true;
}

void VDModalDialog::show(VDModalDialogAnimationType type)
{
    if (isVisible())
        return;
    m_animationType = type;
    // The dialog shown last takes the back key first.
    setKeypadEnabled(false);
    setKeypadEnabled(true);
    // The animations of `doShowAnimation` reveal it as their first step; a type without one leaves
    // it hidden.
    m_content->nodeInstance()->setVisible(false);
    m_content->setEnabled(true, true);
    setVisible(true);
    coverWindow();
    fadeMaskTo(kMaskOpacity);
    doShowAnimation(type);
}

void VDModalDialog::close(bool remove)
{
    if (!isShowing())
        return;
    m_content->setEnabled(false, true);
    stopAllActions();
    // The wait outlasts both closing animations, 0.4 s for Pop and 0.5 s for EaseBack. Removal
    // comes 0.1 s later still, when the dialog is already hidden.
    runAction(sequence(delay(0.6f), hide()));
    if (remove)
        runAction(sequence(delay(0.7f), removeSelf()));
    fadeMaskTo(0);
    doCloseAnimation(m_animationType);
}

void VDModalDialog::coverWindow()
{
    // Maps the window into the dialog's own space, so the mask fits it wherever the dialog is
    // placed or however it is scaled.
    const Rect window = nodeToWorld().inverse().applyToBox(Rect::from({}, director().getWinSize()));
    m_mask->setContentSize(window.size());
    m_mask->setPosition(window.origin());
}

void VDModalDialog::fadeMaskTo(std::uint8_t opacity)
{
    // Two fades at once would pull against each other. The new one goes on from the opacity
    // reached so far.
    stopFadeTimer();
    timers().schedule(kFadeTimer, 0.01f, [this, opacity](float seconds) {
        const float now = m_mask->getOpacity();
        const float step = kMaskOpacityPerSecond * seconds;
        // Moves by one step at most and never overshoots: a tick of 0.01 s gives a step of 3, so 0
        // becomes 3, and 148 becomes 150.
        m_mask->setOpacity(toChannel(std::clamp<float>(opacity, now - step, now + step)));
        if (m_mask->getOpacity() == opacity)
            stopFadeTimer();
    });
}

void VDModalDialog::stopFadeTimer()
{
    unschedule(kFadeTimer);
}

void VDModalDialog::doShowAnimation(VDModalDialogAnimationType type)
{
    Node* node = m_content->nodeInstance();
    const float scale = m_content->getSavedScale();
    node->stopAllActions();
    // Every show starts from half the saved scale, whatever size closing left. For a saved scale
    // of 1, Pop runs 0.5, 1.2, 0.8, 1.
    node->setScale(scale / 2);
    // Closing may have faded it away.
    node->setOpacity(m_contentOpacity);

    if (type == VDModalDialogAnimationType::Pop)
        node->runAction(
            sequence(engine::show(), scaleTo(0.2f, scale * 1.2f), scaleTo(0.1f, scale * 0.8f), scaleTo(0.1f, scale)));
    else if (type == VDModalDialogAnimationType::EaseBack)
        node->runAction(sequence(engine::show(), eased(Ease::BackOut, scaleTo(0.5f, scale))));
}

void VDModalDialog::doCloseAnimation(VDModalDialogAnimationType type)
{
    Node* node = m_content->nodeInstance();
    const float scale = m_content->getSavedScale();
    node->stopAllActions();

    if (type == VDModalDialogAnimationType::Pop)
        node->runAction(sequence(scaleTo(0.2f, scale * 1.3f), scaleTo(0.2f, scale * 0.1f), hide()));
    else if (type == VDModalDialogAnimationType::EaseBack)
        node->runAction(sequence(spawn(fadeOut(0.5f), eased(Ease::BackIn, scaleTo(0.5f, 0.5f))), hide()));
}

void VDModalDialog::keyBackClicked()
{
    if (takesBackKeyFirst())
        m_onBackKey();
}

bool VDModalDialog::touchBegan(const Touch& touch)
{
    // Touches on the content are declined here so that they go on to it; those outside are kept as
    // a possible click.
    if (!isVisible() || !isEnabled() || m_content->containsTouchLocation(touch))
        return false;
    maybeClick = true;
    touchBeganWorldLocation = touch.location;
    return true;
}
