/*
 * Builds the page's popup menu and its separate back button, and carries out what their buttons
 * ask for. Taps on menu items arrive in onClickButton, which acts on the item's tag and passes
 * tags it does not know to onClickSnapshotButton. An invisible cover behind the menu is switched
 * on while the menu is open and closes it when touched. The button for more games sits under the
 * main button and moves down to make room for the open column, then returns to its saved place.
 */
#include "core/content/Texts.h"
#include "core/page/PBase.h"
#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/ui/VDPopupMenu.h"
#include "utils/Product.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

// The buttons rank just ahead of the cover, so that a tap on an open menu's button reaches the
// button and not the cover.
constexpr int kButtonPriority = -127;
constexpr int kCoverPriority = -126;
constexpr int kCoverTag = 1000001;
constexpr int kMenuZOrder = 101;
constexpr float kMargin = 10;

/// From one button of the menu's column to the next.
float columnPitch(const VDPopupMenu& menu)
{
    // The main button must already be in the menu. A box 90 high gives a pitch of 100.
    return menu.getItemByTag(VDToolbar::kMainItemTag)->getBoundingBox().height + kMargin;
}

} // namespace

void PBase::generatePopupMenuHere()
{
    // Read before the old menu goes, so that a rebuilt menu keeps its horizontal place. This
    // method may run more than once in a page's life.
    const float x = m_popupMenu ? m_popupMenu->getPosition().x : 0;
    removeChild(m_popupMenu);
    m_popupMenu = VDPopupMenu::create([this](Node* item) { onClickButton(item); });
    m_popupMenu->setPositionX(x);

    const Vec2 corner = m_visibleOrigin + Vec2{kMargin, m_visibleSize.height - kMargin};
    addMenuButton("button/menu.png", VDToolbar::kMainItemTag, corner);
    addMenuButton(isHub() ? "button/home.png" : "button/back.png", kBackTag);
    m_popupMenu->setHorizontalItemTags({kBackTag});

    addMenuButton("button/music_on.png", VDToolbar::kMusicTag);
    addMenuButton("button/camera.png", kCameraTag);
    if (ZQUtils::getPlatformStoreName() != "China_Telecom")
        addMenuButton("button/rate.png", kRateTag);
    m_popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    m_popupMenu->setVerticalItemTags({VDToolbar::kMusicTag, kCameraTag, kRateTag});

    // Placed one pitch below the main button, which therefore has to be added earlier.
    ZQSprite* moreGames =
        addMenuButton("button/moregame.png", kMoreGamesTag, corner - Vec2{0, columnPitch(*m_popupMenu)});
    // Opening and closing both work from this saved place, so it must be stored before the first
    // of them.
    moreGames->saveCurrentPosition();
    // The button is made even when it is not wanted, because the open and close handlers look it
    // up by its tag and use it unchecked.
    if (!ZQUtils::isMoreGameEnabled()) {
        moreGames->setVisible(false);
        moreGames->setEnabled(false);
        moreGames->setOpacity(0);
    }
    addChild(m_popupMenu, kMenuZOrder);
    addMenuCover();
}

ZQSprite* PBase::addMenuButton(std::string_view image, int tag, Vec2 position)
{
    ZQSprite* button = m_popupMenu->addSpriteMenuItem(
        {.image = image, .position = position, .tag = tag, .scale = TO_SCALE_HEIGHT, .touchPriority = kButtonPriority});
    // Anchored at the top left, so that a position names that corner of the button.
    button->setAnchorPoint({0, 1});
    return button;
}

// While the menu is open, a touch anywhere else closes it.
void PBase::addMenuCover()
{
    // A rebuilt menu would otherwise leave the earlier cover in place, and the lookup by tag
    // expects a single one.
    removeChildByTag(kCoverTag);
    ZQLayer* cover = ZQLayer::create();
    cover->blockTouches(kCoverPriority);
    cover->setOnTouchAble([this] { onTouchPopupMenuLayer(); });
    cover->setVisible(false);
    addChild(cover, 0, kCoverTag);
}

void PBase::onTouchPopupMenuLayer()
{
    // Folding comes first, since notifyOperatePopupMenu reads whether the menu is open.
    foldMenu();
    notifyOperatePopupMenu();
}

void PBase::foldMenu()
{
    m_popupMenu->closeMenu(true, false);
}

void PBase::notifyOperatePopupMenu()
{
    getChildByTag(kCoverTag)->setVisible(m_popupMenu->isOpened());
    if (m_popupMenu->isOpened())
        onNotifyOpenPopupMenu();
    else
        onNotifyClosePopupMenu();
}

void PBase::onNotifyOpenPopupMenu()
{
    auto* moreGames = m_popupMenu->getChildByTag<ZQSprite>(kMoreGamesTag);
    const float room = columnPitch(*m_popupMenu) * static_cast<float>(m_popupMenu->getVerticalItemCount());
    moreGames->stopAllActions();
    // The target is counted from the saved place and not from the current one, so opening again in
    // the middle of a move adds no extra distance. Three items at a pitch of 100 move the button
    // 300 down.
    moreGames->runAction(eased(Ease::BackOut, moveTo(0.2f, moreGames->getSavedPosition() - Vec2{0, room})));
}

void PBase::onNotifyClosePopupMenu()
{
    auto* moreGames = m_popupMenu->getChildByTag<ZQSprite>(kMoreGamesTag);
    moreGames->stopAllActions();
    moreGames->restoreSavedPosition(0.2f);
}

void PBase::onClickButton(Node* item)
{
    switch (item->getTag()) {
    case VDToolbar::kMainItemTag:
        // Nothing here opens or closes the menu for its main button; only the cover and the button
        // for more games are adjusted to its state.
        Common::sound.play("general:button");
        return notifyOperatePopupMenu();
    case VDToolbar::kMusicTag:
        Common::sound.play("general:open");
        return;
    case kBackTag:
        foldMenu();
        if (!isHub())
            return onClickGoBack();
        // The hub goes back to the title and asks for a reload, whereas a game goes through
        // onClickGoBack, which also updates the visited patient.
        GameConsole::shared()->setneedReload(true);
        return leaveFor(JumpType::Title);
    // The time check comes before folding, so a tap within three seconds of the last photo leaves
    // the menu open.
    case kCameraTag:
        if (!ZQUtils::canClick(kMillisecondsBetweenPhotos))
            return;
        foldMenu();
        ZQUtils::playEffect("camera");
        return screenShot();
    case kRateTag:
        Common::sound.play("general:button");
        return ZQUtils::promptForRating({}, kRatingRequest, product::kStoreLink, false);
    case kMoreGamesTag:
        foldMenu();
        return ZQUtils::showMoreGameDialog(product::kMoreGamesKey, product::kStoreSearchLink);
    default:
        return onClickSnapshotButton(item->getTag());
    }
}

void PBase::generateGoBackButtonHere()
{
    removeChild(m_goBackButton);
    m_goBackButton = ZQSprite::createOrBlank("button/back.png");
    const Vec2 corner = m_visibleOrigin + m_visibleSize.at({1, 1});
    // Half the unscaled size keeps the button in the corner: at 80 by 60 in a window of 1000 by
    // 700 from the origin, its centre lies at (944, 662).
    m_goBackButton->setPosition(corner - m_goBackButton->getContentSize().center() - Vec2{16, 8});
    m_goBackButton->setScale(TO_SCALE_HEIGHT);
    m_goBackButton->touchPriority = kButtonPriority;
    m_goBackButton->setOnClick([this] { onClickGoBack(); });
    addChild(m_goBackButton, kMenuZOrder);
}
