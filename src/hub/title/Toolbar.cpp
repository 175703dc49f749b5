/*
 * Builds the title's buttons and its information dialog, and answers their clicks. initToolBar
 * makes the dialog first, because the information button depends on it, and ends by saving the
 * buttons' places and moving them aside. onShowOtherButton, the last step of the entrance, slides
 * them back to the saved places. Clicks on the toolbar reach onButtonClick and those in the dialog
 * onInfoDialogClick, and both tell the buttons apart by tag.
 */
#include "core/content/Design.h"
#include "core/content/Texts.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/system/Log.h"
#include "framework/layout/ZQSpritePList.h"
#include "hub/title/Welcome.h"
#include "services/Common.h"
#include "services/ui/VDModalDialog.h"
#include "services/ui/VDToolbar.h"
#include "utils/Product.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kButtonPriority = -128;
// How far the buttons stand aside before they slide in: the toolbar's have 100 less in y, the
// parents' button 100 more.
constexpr Vec2 kSlide{0, 100};
constexpr float kSlideSeconds = 0.2f;
constexpr int kMillisecondsBetweenParentsClicks = 1500;

// The order gives the values 0 to 3, which onInfoDialogClick compares with the tags of the
// dialog's buttons; reordering the names changes which click does what.
enum InfoButtonTag { kCloseTag, kLikeUsTag, kContactUsTag, kRateForUsTag };

/// That store has no information dialog and no page for parents.
bool isTelecomStore()
{
    return ZQUtils::getPlatformStoreName() == "China_Telecom";
}

std::string_view privacyLink()
{
    const std::string channel = ZQUtils::getZorvatChannel();
    // Two channels get the general page; any other value, an unknown one included, gets the
    // Chinese page.
    return channel == "GOOGLE_PLAY" || channel == "AMAZON" ? product::kPrivacyLink : product::kChinesePrivacyLink;
}

void writeToSupport()
{
    const std::string version = ZQUtils::callaction_retstr(HostAction::Version);
    // Address and subject go to the host as one text with a bar between them; for version 1.2 it
    // ends in V1.2.
    ZQUtils::callaction_void(HostAction::SendMail, fmt::format("{}|Feedback about Vandrelo!(Android) V{}",
                                                               product::kSupportAddress, version));
}

} // namespace

// Each of these buttons is left out when its files are damaged; the title stands without it.
bool Welcome::initToolBar()
{
    // Has to come before the toolbar's items, since m_infoDialog decides below whether there is an
    // information button.
    initInfoDialog();
    m_toolbar = VDToolbar::toolbar([this](Node* item) { onButtonClick(item); });
    addChild(m_toolbar);

    const auto addItem = [this](int tag, std::string_view image, Vec2 position, Vec2 anchor, float scale) {
        const VDToolbar::SpriteItem item{
            .image = image, .position = position, .tag = tag, .scale = scale, .touchPriority = kButtonPriority};
        m_toolbar->addSpriteMenuItem(item)->setAnchorPoint(anchor);
    };
    const float scale = TO_SCALE_HEIGHT;
    const float musicInset = (ZQUtils::isSmallScreen() ? 160 : 115) * scale;
    // With the anchor {1, 0} this is the button's lower right corner. At scale 1, a window 1000
    // wide and an origin of 0, it lies at x 885, or at 840 on a small screen.
    const Vec2 musicPlace{director().getWinSize().width - m_visibleOrigin.x - musicInset, m_visibleOrigin.y + 7};

    // The back key arrives in onButtonClick like a click, with kBackKeyTag, and there asks the
    // host to exit.
    m_toolbar->addBackKeyItem();
    if (!isTelecomStore() && m_infoDialog)
        addItem(kInfoTag, "button/uiButton014.png", m_visibleOrigin + Vec2{20, 7}, {0, 0}, scale);
    addItem(kPrivacyTag, "button/privacy.png", m_visibleOrigin + Vec2{180 * scale, 2}, {0, 0}, 0.7f * scale);
    addItem(VDToolbar::kMusicTag, "base/none.png", musicPlace, {1, 0}, scale);
    m_toolbar->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");

    initParentsButton();
    // Comes after the buttons have been placed, because it saves their positions as the goals of
    // the slide.
    restoreToolBarPosition();
    if (ZQSprite* parents = m_layout->getSubSpriteByKey("parents"); parents && !isTelecomStore())
        parents->setVisible(false);
    return true;
}

void Welcome::initInfoDialog()
{
    constexpr std::string_view kFile = "infoDialog/dialog.plist";
    ZQSpritePList* board = ZQSpritePList::create(kFile);
    if (!board)
        return;
    for (const std::string_view name : {"btnClose", "btnLikeUs", "btnContactUs", "btnRateForUs"}) {
        // A missing button ends the setup before m_infoDialog is set, so the title offers no way
        // to open an incomplete dialog.
        if (!board->getSubSpriteByKey(name))
            return log::error("{}: there is no \"{}\"; the title goes without its information", kFile, name);
        board->setSubSpriteOnClick(name, this, &Welcome::onInfoDialogClick, kButtonPriority);
    }
    board->setScale(1.3f);
    board->setPosition(director().getWinSize().center());
    m_infoDialog = VDModalDialog::create(board);
    m_infoDialog->setOnBackKey([this] { closeInfoDialog(); });
    addChild(m_infoDialog);

    // On this channel the first of the three lower buttons is hidden, and the other two move up by
    // 50 and 25 to share out the gap.
    if (ZQUtils::getZorvatChannel() == "GOOGLE_PLAY") {
        const auto raise = [](Node* button, float by) { button->setPosition(button->getPosition() + Vec2{0, by}); };
        board->getSubNodeByKey("btnLikeUs")->setVisible(false);
        raise(board->getSubNodeByKey("btnContactUs"), 50);
        raise(board->getSubNodeByKey("btnRateForUs"), 25);
    }
}

void Welcome::initParentsButton()
{
    ZQSprite* parents = m_layout->getSubSpriteByKey("parents");
    if (!parents)
        return;
    // Read before the button leaves its parent, whose transform is part of the world position. The
    // height is kept, while x is set anew from the left edge of the visible area.
    const float y = parents->getWorldPosition().y;
    parents->removeFromParent(false);
    addChild(parents);
    parents->setAnchorPoint({0, 0.5f});
    parents->setPosition({m_visibleOrigin.x + 10, y});
    parents->defaultClickMoveEffect();
    parents->setScale(TO_SCALE_HEIGHT);
    parents->setOnClick([this] { onClickParentsButton(); });
}

std::vector<ZQSprite*> Welcome::slidingItems() const
{
    std::vector<ZQSprite*> items;
    for (const int tag : std::array<int, 3>{kInfoTag, kPrivacyTag, VDToolbar::kMusicTag}) {
        // Buttons that were not added, such as the information button without its dialog, are
        // passed over, so callers get no null entries.
        if (auto* item = m_toolbar->getChildByTag<ZQSprite>(tag))
            items.push_back(item);
    }
    return items;
}

// Meant to run once: a second call would save the shifted places and move the buttons another 100
// away, and the slide would then end short of their real places.
void Welcome::restoreToolBarPosition()
{
    const auto putAside = [](ZQSprite* button, Vec2 offset) {
        button->saveCurrentPosition();
        button->setPosition(button->getPosition() + offset);
    };
    for (ZQSprite* item : slidingItems())
        putAside(item, -kSlide);
    if (ZQSprite* parents = m_layout->getSubSpriteByKey("parents"))
        putAside(parents, kSlide);
}

void Welcome::onShowOtherButton()
{
    for (ZQSprite* item : slidingItems())
        item->runAction(moveTo(kSlideSeconds, item->getSavedPosition()));
    if (ZQSprite* parents = m_layout->getSubSpriteByKey("parents"); parents && !isTelecomStore()) {
        // Shows the button before it moves, since initToolBar has hidden it for these stores.
        parents->runAction(sequence(show(), moveTo(kSlideSeconds, parents->getSavedPosition())));
    }
    showMoreGameButton();
    // From here on onTouchBegan is no longer called, so a later touch cannot flash the screen and
    // start the entrance again.
    setTouchEnabled(false);
}

void Welcome::showMoreGameButton()
{
    constexpr int kSize = 74;
    ZQUtils::showMoreGameButton(-1, -1, kSize, kSize, product::kMoreGamesKey, product::kStoreSearchLink,
                                ZQAlignment::Design, '1');
}

void Welcome::onButtonClick(Node* item)
{
    Common::sound.play("general:sfx_11");
    switch (item->getTag()) {
    case kInfoTag:
        // The dialog is missing when its setup failed, and showing it would then go through a null
        // pointer.
        if (!m_infoDialog)
            return;
        Common::sound.play("general:open");
        return m_infoDialog->show(VDModalDialogAnimationType::Pop);
    case kPrivacyTag:
        return ZQUtils::openURL(privacyLink());
    case VDToolbar::kBackKeyTag:
        return ZQUtils::callaction_void(HostAction::Exit);
    default:
        return;
    }
}

void Welcome::onClickParentsButton()
{
    // Asked before the sound, so a click that is turned down stays silent and opens nothing.
    if (!ZQUtils::canClick(kMillisecondsBetweenParentsClicks))
        return;
    Common::sound.play("general:open");
    ZQUtils::showForParentDialog(product::kMoreGamesKey, product::kParentsLink);
}

void Welcome::closeInfoDialog()
{
    Common::sound.play("general:close");
    m_infoDialog->close(false);
}

void Welcome::onInfoDialogClick(Node* button)
{
    switch (button->getTag()) {
    case kCloseTag:
        // Takes the same way as the dialog's back key, so both close it with the same sound.
        return closeInfoDialog();
    case kLikeUsTag:
        Common::sound.play("general:open");
        return ZQUtils::openURL(product::kSocialLink);
    case kContactUsTag:
        Common::sound.play("general:open");
        return writeToSupport();
    case kRateForUsTag:
        Common::sound.play("general:open");
        return ZQUtils::promptForRating({}, kRatingRequest, product::kStoreLink, false);
    default:
        return;
    }
}
