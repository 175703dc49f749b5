/*
 * Makes room for the ad banner: when its visibility changes, a dark strip and the top controls
 * slide down, or the controls slide back up.
 */
#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "services/Common.h"
#include "services/ui/VDPopupMenu.h"
#include "utils/ZQUtils.h"

using namespace engine;

void PBase::checkAdsVisible()
{
    const bool shown = ZQUtils::isAdsReallyVisible();
    // Without this check each call would shift the controls again.
    if (std::exchange(m_bannerShown, shown) == shown)
        return;
    if (!shown) {
        // The pointer is cleared first, so shiftTopControls skips the removed strip.
        removeChild(std::exchange(m_bannerStrip, nullptr));
        // Uses the height remembered from showing, which undoes exactly that shift.
        return shiftTopControls(-m_bannerSize.height);
    }

    m_bannerSize = Common::getAdsSize();
    m_bannerStrip = ColorLayer::create({0, 0, 0, 150}, {m_visibleSize.width, m_bannerSize.height});
    // Starts above the visible area; the shift below brings it in.
    m_bannerStrip->setPosition(m_visibleOrigin + Vec2{0, m_visibleSize.height});
    addChild(m_bannerStrip, 103);
    shiftTopControls(m_bannerSize.height);
}

void PBase::shiftTopControls(float down)
{
    for (Node* control :
         std::initializer_list<Node*>{m_popupMenu, m_timeBarFrame, m_medalIcon, m_medalLabel, m_bannerStrip}) {
        if (control)
            control->runAction(moveBy(0.2f, {0, -down}));
    }
}
