/*
 * Introduces a game with a dialog in which a nurse talks, then hands over to the game through
 * tipStart. The dialog slides in, accepts a tap after one second and slides out. An untimed page
 * then calls tipStart at once, while a timed one first plays a countdown and starts its clock in
 * miniGameStart. When the dialog's layout or the countdown cannot be had, the flow skips ahead, so
 * the game begins all the same.
 */
#include "core/nurse/DressModel.h"
#include "core/page/Layouts.h"
#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/system/Log.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -100001;
constexpr Vec2 kBelowTheScreen{0, -kDesignSize.height};
constexpr float kSlideSeconds = 0.3f;

void showSentence(ZQLayerJson& dialog, std::string_view sentence)
{
    auto* label = dialog.find<Label>("talk");
    // With no sentence, the label keeps the text and style that the layout gave it.
    if (!label || sentence.empty())
        return;
    label->setText(sentence);
    label->setFontName("HoboStd");
    label->setFontSize(28);
    label->setColor({200, 100, 50});
}

void showPatient(ZQLayerJson& dialog, std::string_view pictureName)
{
    if (pictureName.empty())
        return;
    if (Node* plain = dialog.find("bg"))
        plain->setVisible(false);
    if (auto* picture = dialog.find<ZQSprite>("talkPng")) {
        picture->setPosition({752.2f, 450.82f});
        picture->loadSpriteTexture(fmt::format("game/MainScene/tips1/{}.png", pictureName));
    }
}

} // namespace

void PBase::autoInitTalking()
{
    if (isHub())
        return;
    const PageFacts page = facts();
    if (page.limits) {
        // The timed mode has to be set up before the dialog, because without a layout
        // initMiniGameTalking may start the clock right away.
        initMiniGameForGeneral();
        setMiniGameTotalTime();
    }
    initMiniGameTalking(page.sentence, page.pictureName());
}

void PBase::initMiniGameTalking(std::string_view sentence, std::string_view pictureName)
{
    m_timerStarted = false;
    m_talkLayout = createWindowLayout("game/json/MiniGameTalking.json");
    if (!m_talkLayout)
        return m_isMiniGame ? miniGameStart() : tipStart();

    // Starts one design height below the centre; the move by the opposite amount further down
    // brings it exactly to the centre.
    m_talkLayout->setPosition(m_winSize.center() + kBelowTheScreen);
    // Touches are blocked from the start, although a tap has no effect until openMiniGameTalking
    // sets the handler. An early tap therefore neither closes the dialog nor reaches the game.
    m_talkLayout->blockTouches(kTouchPriority);
    m_talkLayout->setCustomizeTouchRect(Rect::from({}, kDesignSize), false);
    addChild(m_talkLayout, 100);

    showSentence(*m_talkLayout, sentence);
    addTalkingNurse();
    showPatient(*m_talkLayout, pictureName);
    m_talkLayout->runAction(moveBy(kSlideSeconds, -kBelowTheScreen));
    m_talkLayout->runAction(after(1.f, [this] { openMiniGameTalking(); }));
}

void PBase::addTalkingNurse()
{
    const Node* marker = m_talkLayout->find("nurse");
    // The nurse is optional: without a marker the dialog works without her, and m_nurse is left as
    // it was.
    if (!marker)
        return;
    m_nurse = DressModel::create();
    m_nurse->setPosition(marker->getPosition() + Vec2{10, 100});
    m_nurse->setRotationY(180);
    m_nurse->setScale(0.8f);
    m_nurse->playTalkAnimation();
    // Runs on the nurse, so that it ends with her when the dialog is tapped away.
    m_nurse->runAction(after(facts().talkSeconds, [this] { onPlayNurseIdle(); }));
    m_talkLayout->addChild(m_nurse, 0);
}

void PBase::onPlayNurseIdle()
{
    m_nurse->stopTalkAnimation();
}

void PBase::openMiniGameTalking()
{
    m_talkLayout->setOnTouchAble([this] { miniGameTalkOnClick(); });
}

void PBase::miniGameTalkOnClick()
{
    // The dialog goes on swallowing touches while it leaves, but only the first one starts the game.
    m_talkLayout->setOnTouchAble(nullptr);
    const ActionRef slideAway = moveBy(kSlideSeconds, kBelowTheScreen);
    if (m_isMiniGame) {
        // The dialog stays alive below the screen because the remaining steps are its own actions;
        // miniGameStart removes it. The countdown begins after 0.3 seconds and its sound 0.4
        // seconds later.
        m_talkLayout->runAction(sequence(slideAway, call([this] { miniGamePlayStartAni(); }),
                                         after(0.4f, [this] { miniGamePlaySound(); })));
    } else {
        // The member is cleared first, since the dialog removes itself when the slide ends. The
        // game does not wait for that.
        std::exchange(m_talkLayout, nullptr)->runAction(sequence(slideAway, removeSelf()));
        tipStart();
    }
}

void PBase::miniGamePlayStartAni()
{
    m_countdown = ZQSkeletonAnimation::createWithFile("game/skeleton/123.json", "game/skeleton/123.atlas");
    if (!m_countdown || !m_countdown->hasAnimation("animation"))
        return miniGameStart();
    m_countdown->setPosition({681, 384});
    // Set before the animation plays, as its completion is what starts the game.
    m_countdown->setOnSkeletonCompleted([this] { miniGameStart(); });
    m_countdown->playAnimation("animation", false);
    m_countdown->update(0);
    addChild(m_countdown, 100);
}

void PBase::miniGamePlaySound()
{
    // The nurse may still be speaking when the child taps early, and would talk over the
    // countdown.
    Common::sound.stop(facts().nurseLine());
    Common::sound.play("common:common12");
}

void PBase::miniGameStart()
{
    // Either pointer can be null here, when the countdown or the layout could not be made. Both
    // members are cleared so that nothing uses the removed nodes.
    removeChild(std::exchange(m_countdown, nullptr));
    removeChild(std::exchange(m_talkLayout, nullptr));
    // Both times start equal, so the time spent on the introduction is not counted.
    m_startMillis = m_lastTickMillis = ZQUtils::millisecond();
    m_timerStarted = true;
    schedule(&PBase::miniGameTimer, 0.1f);
    tipStart();
}

void PBase::onClickTipsWindow(Node* window, Node* mask)
{
    // The window removes itself once it has shrunk to a fifth; the mask is only faded and stays in
    // its parent.
    window->runAction(sequence(eased(Ease::BackIn, scaleTo(0.5f, 0.2f)), removeSelf()));
    mask->runAction(fadeTo(0.5f, 0));
}
