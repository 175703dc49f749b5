#include "core/page/PBase.h"
#include "core/page/Photos.h"
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "services/Common.h"
#include "services/ui/VDModalDialog.h"
#include "services/ui/VDPopupMenu.h"
#include "services/ui/VDSnapshotLayer.h"
#include "utils/Product.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kOnTop = 9999;
constexpr int kViewPriority = -99999;
constexpr int kButtonPriority = -100000;

// Pages with something of their own to keep out of a photo, or to hold still behind it.
constexpr int kSquirrelPage = 1004;
constexpr int kMonkeyPage = 1005;
constexpr int kParrotPage = 1012;
constexpr int kBridgePage = 1017;

void hideHintHandBriefly()
{
    TTip* hand = TTip::sharedTip();
    if (!hand->isVisible())
        return;
    hand->setVisible(false);
    hand->runAction(sequence(delay(2.f), show()));
}

} // namespace

void PBase::autoInitSnapShotLayer()
{
    m_snapshotLayer = VDSnapshotLayer::create();
    m_snapshotLayer->touchPriority = kViewPriority;
    m_snapshotLayer->setOnButtonClick([this](Node* button) { onClickButton(button); });
    photos::addButtons(*m_snapshotLayer, kButtonPriority, true);
    addChild(m_snapshotLayer, kOnTop);
}

void PBase::screenShot(std::string_view overlayFile)
{
    hideElement();
    onNotifyScreenShotBegin();

    Sprite* overlay = overlayFile.empty() ? nullptr : Sprite::create(overlayFile);
    if (overlay) {
        overlay->setScale(m_visibleSize.width / overlay->getContentSize().width);
        overlay->setAnchorPoint({});
        overlay->setPosition(m_visibleOrigin);
        addChild(overlay, kOnTop);
    }
    Sprite* stamp = ZQSprite::createOrBlank("appIcon.png");
    stamp->setScale(TO_SCALE_HEIGHT);
    stamp->setAnchorPoint({1, 0});
    stamp->setPosition(m_visibleOrigin + Vec2{m_visibleSize.width - 20, 20});
    addChild(stamp, kOnTop);

    m_snapshotLayer->snapShow(this, overlay ? overlay->getBoundingBox() : Rect{}, !overlay, true);

    removeChild(stamp);
    if (overlay) {
        removeChild(overlay);
        shared<TextureCache>().remove(overlayFile);
    }
}

void PBase::onClickSnapshotButton(int tag)
{
    if (tag == VDSnapshotLayer::kCloseTag) {
        Common::sound.play("general:close");
        ZQUtils::releaseLastScreenShot();
        showElement();
        onNotifyScreenShotEnd();
    } else if (tag == kAlbumTag) {
        photos::saveLastToAlbum();
    } else if (tag == kMailTag) {
        photos::mailLast();
    } else if (tag == kSocialTag) {
        ZQUtils::facebookUploadPhoto(ZQUtils::saveLastScreenShot(true, false), {}, product::kSocialAppId);
    }
}

void PBase::setControlsVisible(bool visible)
{
    for (Node* control : std::initializer_list<Node*>{m_popupMenu, m_goBackButton, m_bannerStrip}) {
        if (control)
            control->setVisible(visible);
    }
}

void PBase::hideElement()
{
    setControlsVisible(false);
    const int page = getPageNumber();
    if (page == kSquirrelPage)
        hideP004Node();
    if (page == kMonkeyPage || page == kParrotPage)
        hideHintHandBriefly();
    if (page == kBridgePage && m_endDialog) {
        pause();
        m_endDialog->setNewTouchPriority(0);
    }
}

void PBase::showElement()
{
    setControlsVisible(true);
    if (getPageNumber() == kBridgePage && m_endDialog) {
        resume();
        m_endDialog->setNewTouchPriority(-128);
    }
}

void PBase::onNotifyScreenShotBegin()
{
    ZQUtils::hideAds();
    checkAdsVisible();
}

void PBase::onNotifyScreenShotEnd()
{
    checkAdsVisible();
}
