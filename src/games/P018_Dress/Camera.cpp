/*
 * Takes the nurse's photo: the controls vanish, she moves over, the ads are hidden and the
 * snapshot layer shows the picture. The pose lasts until that layer's close button ends it and
 * brings the ads back; mailing or saving the photo leaves it as it is.
 */
#include "core/page/Photos.h"
#include "games/P018_Dress/P018_Dress.h"
#include "services/Common.h"
#include "services/ui/VDSnapshotLayer.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kSnapshotZ = 9999;
constexpr int kSnapshotButtonPriority = -128;
constexpr int kStampZ = 5000;
constexpr float kStampMargin = 20;
constexpr int kMillisecondsBetweenShots = 1000;
/// Brings the nurse from her place beside the bar into the photo.
constexpr float kPoseShift = -110;
/// In the layout, which shrinks on a wide screen.
constexpr Rect kPhotoArea{443, 53, 449, 544};

} // namespace

void P018_Dress::initSnapshotLayer()
{
    m_snapshotLayer = VDSnapshotLayer::create();
    m_snapshotLayer->setOnButtonClick([this](Node* button) { onPhotoButtonClick(button); });
    photos::addButtons(*m_snapshotLayer, kSnapshotButtonPriority, false);
    addChild(m_snapshotLayer, kSnapshotZ);
}

void P018_Dress::onCameraClick()
{
    if (!ZQUtils::canClick(kMillisecondsBetweenShots))
        return;
    Common::sound.play("general:camera");
    setPosing(true);
    screenShot();
}

void P018_Dress::screenShot(std::string_view)
{
    ZQUtils::hideAds();
    checkAdsVisible();

    // The area is given in the layout's space, where it spans x from 443 to 892, but the stamp and
    // the snapshot need it as it lies in the world.
    const Rect area = m_jsonLayer->nodeToWorld().applyToBox(kPhotoArea);
    const float margin = kStampMargin * TO_SCALE_HEIGHT;
    Sprite* stamp = ZQSprite::createOrBlank("appIcon.png");
    stamp->setAnchorPoint({1, 0});
    stamp->setScale(0.6f * TO_SCALE_HEIGHT);
    stamp->setPosition({area.right() - margin, area.y + margin});
    addChild(stamp, kStampZ);
    // The stamp is on the page just for the length of this call, so that it does not stay on the
    // screen.
    m_snapshotLayer->snapShow(this, area, true, true);
    removeChild(stamp);
}

void P018_Dress::onPhotoButtonClick(const Node* button)
{
    ZQUtils::playEffect("button", false);
    switch (button->getTag()) {
    case kMailTag:
        photos::mailLast();
        break;
    case kAlbumTag:
        photos::saveLastToAlbum();
        break;
    case VDSnapshotLayer::kCloseTag:
        setPosing(false);
        Common::showAds();
        Common::showChartBoost(false, false);
        checkAdsVisible();
        break;
    }
}

// The shift is relative, so calls must alternate between true and false: from x 300 posing gives
// 190 and ending it gives 300 again, but posing twice would give 80.
void P018_Dress::setPosing(bool posing)
{
    for (Node* control : std::initializer_list<Node*>{m_barLayer, m_camera, m_back})
        control->setVisible(!posing);
    m_dressLayer->setPositionX(m_dressLayer->getPosition().x + (posing ? kPoseShift : -kPoseShift));
}
