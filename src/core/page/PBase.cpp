/*
 * Carries a page through its life: setting up sound, menu and layout, starting music and the
 * introduction once the page has appeared, and leaving for another scene. The page number must be
 * set before init, because the sounds and the hub's special cases are looked up by it. Every way
 * out in this code ends in leaveFor, whose flag m_isLeaving lets only the first request through.
 * Finishing a game and going back differ in the state they leave on the visited patient and in the
 * medal flag.
 */
#include "core/page/PBase.h"

#include "core/page/Glove.h"
#include "core/page/Layouts.h"
#include "core/page/TTip.h"
#include "core/router/Middle.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/system/Log.h"
#include "framework/layout/PreloadResources.h"
#include "services/Common.h"
#include "services/ui/VDPopupMenu.h"
#include "services/ui/VDSnapshotLayer.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

// The caller has to add the hand to a parent.
ZQSprite* hiddenGlove(Vec2 position, float scale)
{
    ZQSprite* hand = ZQSprite::createOrBlank(glove::kPicture);
    hand->setPosition(position);
    hand->setScale(scale);
    hand->setVisible(false);
    return hand;
}

} // namespace

// The centre is computed from the origin and the visible size, so those two must stay declared
// before it in the class. The offscreen point for a window of 1024 by 768 is (-1024, -768).
PBase::PBase()
    : m_winSize(director().getWinSize()), m_visibleSize(director().getVisibleSize()),
      m_visibleOrigin(director().getVisibleOrigin()), m_visibleCenter(m_visibleOrigin + m_visibleSize.center()),
      m_offscreenPoint(m_visibleSize.at({-1, -1}))
{
    ZQUtils::stopAllEffect();
}

bool PBase::init()
{
    if (!ZQLayer::init())
        return false;
    ZQUtils::hideMoreGameButton();
    ZQUtils::log("init", "pbase 1");
    autoAddEffectSound();
    ZQUtils::log("init", "pbase 2");
    autoInitPopupMenu();
    ZQUtils::log("init", "pbase 3");
    autoInitSnapShotLayer();
    ZQUtils::log("init", "pbase 4");
    setKeypadEnabled(true);
    if (!isHub())
        checkAdsVisible();
    return true;
}

void PBase::prefetchPictures(const std::string& layout, std::initializer_list<std::string_view> skeletons)
{
    PreloadResources pictures;
    pictures.addLayout(layout);
    for (const std::string_view stem : skeletons)
        pictures.addSkeleton(std::string(stem) + ".json", std::string(stem) + ".atlas");
    pictures.images.insert(VDSnapshotLayer::kFramePicture);
    shared<TextureCache>().prefetch({pictures.images.begin(), pictures.images.end()});
}

bool PBase::initSceneWithJson(const std::string& file)
{
    m_jsonLayer = createWindowLayout(file);
    // On failure the two gloves below are not made either, and their members stay null.
    if (!m_jsonLayer)
        return false;
    m_jsonLayer->noClickMoveEffect();
    m_jsonLayer->setCustomizeTouchRect({0, 0, 1024, 768}, false);
    // Lets touches on the layout go on to the page beneath it.
    m_jsonLayer->swallowTouches = false;
    addChild(m_jsonLayer, 100);

    m_healGlove = hiddenGlove(m_offscreenPoint, 0.7f);
    m_healGlove->setAnchorPoint({0, 1});
    // As children of the layout, both gloves take positions in the layout's space and not in the
    // window's.
    m_jsonLayer->addChild(m_healGlove);
    m_firstToolGlove = hiddenGlove(m_offscreenPoint, 0.6f);
    m_firstToolGlove->setRotation(210);
    m_jsonLayer->addChild(m_firstToolGlove, 20);
    return true;
}

void PBase::onEnter()
{
    // The priority is in place before touch is enabled, so the page is registered with it.
    setTouchOptions({.priority = -127});
    setTouchEnabled(true);
    ZQLayer::onEnter();
}

void PBase::onEnterTransitionDidFinish()
{
    // The flag is read here and set again at the end, so a page that was announced without the
    // loading callback skips it once, and the next page gets it again.
    ZQLayer::onEnterTransitionDidFinish();
    if (s_needLoadingPage)
        onLoadingHided();
    checkAdsVisible();
    // Checked at once and then ten times a second, as the banner can come or go while the page is
    // open.
    schedule(&PBase::checkAdsVisible, 0.1f);
    autoPlayBackgroundMusic();
    autoInitTalking();
    s_needLoadingPage = true;
}

void PBase::onExit()
{
    TTip::end();
    ZQLayer::onExit();
    shared<TextureCache>().purgeUnused();
    ZQUtils::hideAds();
}

void PBase::autoAddEffectSound()
{
    Common::sound.preload("general");
    Common::sound.preload("game");
    Common::sound.preload(facts().soundGroup());
}

void PBase::autoPlayBackgroundMusic()
{
    const PageFacts page = facts();
    // A first track of 0 means no music; the greeting still plays. A first track of 4 with a draw
    // of 2 plays track 6.
    if (page.music.first != 0)
        Common::playBgMusic(page.music.first + ZQUtils::randomInt(page.music.choices));
    for (const std::string& sound : page.greeting())
        Common::sound.play(sound);
}

void PBase::completeGame()
{
    // The order matters: a page that is already leaving returns before m_isCompleted is set, so it
    // does not count as completed.
    if (m_isLeaving || std::exchange(m_isCompleted, true))
        return;
    setEnabled(false, true);
    // A photo that is being looked at hides the end dialog, and must still close.
    if (m_snapshotLayer && m_snapshotLayer->isVisible())
        m_snapshotLayer->setEnabled(true, true);
    if (EntityInstance* visited = GameConsole::shared()->getCurrentGameInstance()) {
        visited->state = EntityInstance::kDone;
        GameConsole::shared()->setisTakeMedal(true);
    }
    // A timed game stays here, since its end dialog leads home.
    if (m_isMiniGame)
        return;
    // A timer, so that a game which stops the page's actions still gets home.
    timers().scheduleOnce("go home", 2.f, [this](float) {
        // The child may have tapped back during the two seconds. The check is made here as well
        // because a game can override onNotifyGohome.
        if (!m_isLeaving)
            onNotifyGohome();
    });
}

void PBase::onClickGoBack()
{
    if (m_isLeaving)
        return;
    GameConsole::shared()->setisTakeMedal(false);
    EntityInstance* visited = GameConsole::shared()->getCurrentGameInstance();
    // A patient who is already cured stays so; any other state goes back to waiting. The medal
    // flag is cleared in both cases.
    if (visited && visited->state != EntityInstance::kDone)
        visited->state = EntityInstance::kWaiting;
    onNotifyGohome();
}

void PBase::onNotifyGohome()
{
    // Without this check a second call would raise the count again, although leaveFor would not
    // route twice.
    if (m_isLeaving)
        return;
    GameConsole::shared()->setneedReload(false);
    ++s_gameCompletedCount;
    leaveFor(JumpType::HubFromGame);
}

void PBase::leaveFor(JumpType jump)
{
    // The flag is set before the routing begins, so a request made in the course of it is already
    // refused.
    if (!std::exchange(m_isLeaving, true))
        Middle::gotoMiddleScene(jump);
}

void PBase::keyBackClicked()
{
    log::debug("-----------  BcakClicked");
    // The key can arrive on a page without a menu.
    if (m_popupMenu)
        m_popupMenu->closeMenu(true, false);
    if (isHub())
        leaveFor(JumpType::Title);
    else
        onClickGoBack();
}
