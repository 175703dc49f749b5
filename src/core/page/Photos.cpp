#include "core/page/Photos.h"

#include "core/page/PBase.h"
#include "engine/system/Log.h"
#include "services/ui/VDSnapshotLayer.h"
#include "utils/Product.h"
#include "utils/ZQUtils.h"

void photos::addButtons(VDSnapshotLayer& view, int touchPriority, bool withSocialButton)
{
    view.addButton({.image = "button/snapshot/close.png",
                    .tag = VDSnapshotLayer::kCloseTag,
                    .scale = TO_SCALE_HEIGHT,
                    .touchPriority = touchPriority});

    const auto addSharingButton = [&](std::string_view image, int tag) {
        view.addButton({image, tag, 0.7f * TO_SCALE_HEIGHT, {}, "_", "selected", touchPriority});
    };
    if (ZQUtils::getZorvatChannel() != "GOOGLE_PLAY") {
        if (withSocialButton)
            addSharingButton("button/snapshot/facebook.png", PBase::kSocialTag);
        addSharingButton("button/snapshot/email.png", PBase::kMailTag);
    }
    addSharingButton("button/snapshot/photos.png", PBase::kAlbumTag);
}

void photos::mailLast()
{
    const std::string body = fmt::format("Look at the best app for you!\n\nIt's the funnest Kids game.\n\n"
                                         "Here is a link to Vandrelo in the App Store: {}",
                                         product::kStoreLink);
    ZQUtils::sendEMail({}, "Vandrelo!", body, ZQUtils::saveLastScreenShot(true, false));
}

void photos::saveLastToAlbum()
{
    if (ZQUtils::canClick(PBase::kMillisecondsBetweenPhotos))
        ZQUtils::saveLastScreenShotToSystemAlbum("Vandrelo", true, false);
}
