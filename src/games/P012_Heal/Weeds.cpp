/*
 * Lets the child drag the weeds away and counts those that are off; the last one brings in the
 * tray and wakes the parrot.
 */
#include "games/P012_Heal/P012_Heal.h"

#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHeldZOrder = 10;

} // namespace

bool P012_Heal::initWeeds(LayoutParts& parts)
{
    for (int i = 0; i < kWeeds; ++i) {
        ZQSprite* weed = parts.sprite(fmt::format("weed_{}", i));
        // A missing weed is skipped here, and areAllThere then makes the setup fail.
        if (!weed)
            continue;
        weed->moveAble = true;
        weed->touchAble = true;
        weed->noClickMoveEffect();
        weed->setOnTouchAble(this, &P012_Heal::weedOnTouchAble);
        weed->setOnMoving(this, &P012_Heal::weedOnMoving);
        weed->setOnMoveEnded(this, &P012_Heal::weedOnMoveEnd);
        saveMyToolStatus(weed);
    }
    return parts.areAllThere();
}

void P012_Heal::weedOnTouchAble(ZQSprite* weed, const Touch& /*touch*/)
{
    weed->setZOrder(kHeldZOrder);
}

// Pulled far enough from her, the weed stays where it was dropped, under everything.
void P012_Heal::weedOnMoving(ZQSprite* weed, ZQTouchEvent& /*event*/)
{
    // Cleared weeds are turned away, so none is counted twice.
    if (!weed->moveAble)
        return;
    const Vec2 middle = weed->getContentRectInWorld().center();
    // With her centre at (500, 300), a weed centred at (740, 300) is exactly 240 away and still
    // on; at 741 it is off.
    if (distance(middle, m_parrotRect.center()) <= kWeedReach)
        return;
    weed->moveAble = false;
    Common::sound.play("P012:leaf");
    weed->setZOrder(0);
    if (++m_weedsCleared == kWeeds) {
        moveInDishTool();
        play("aniWake", true);
    }
}
