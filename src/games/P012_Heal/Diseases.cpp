/*
 * Looks up the sprites the tools treat, the little dish and the close-up of the head, and gives
 * them their starting state. The unit counts come from m_steps, so the steps must have been added
 * before. The values stored on each feather here are read later by initRiders, updatePoint and the
 * comb. A failed lookup makes these methods return false, and init then gives up.
 */
#include "engine/actions/Actions.h"
#include "games/P012_Heal/P012_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHeadDialogPriority = -129;
constexpr int kHeadDialogZOrder = 129;
constexpr int kStripPriority = -130;
constexpr float kHeadScale = 1.2f;

} // namespace

bool P012_Heal::initDisease(LayoutParts& parts)
{
    for (int i = 0; i < m_steps.record(kRemovingBranch)->count; ++i)
        m_branches.add(parts.sprite(fmt::format("branch_{}", i)));

    // Each feather sticks out at an angle of its own until it has had its strokes.
    ZQUtils::randomize();
    for (int i = 0; i < m_steps.record(kPreening)->count; ++i) {
        ZQSprite* feather = parts.sprite(fmt::format("feather_{}", i));
        if (!feather)
            continue;
        // Anchored at the middle of its left edge, the feather turns about that end and not about
        // its centre.
        feather->setAnchorPoint({0, 0.5f});
        feather->saveCurrentPosition();
        feather->savedRotate = feather->getRotation();
        // initRiders adds the 90 back, so a feather drawn at 10 with a random 50 stores -30 here
        // and is ruffled at 60 degrees.
        feather->userTag = feather->getRotation() + static_cast<float>(ZQUtils::randomInt(180)) - 90;
        Common::setUserDataAsInt(feather, kStrokesPerFeather);
        Common::setUserData2AsInt(feather, i);
        m_feathers.add(feather);
    }
    for (int i = 0; i < m_steps.record(kCleaningBlots)->count; ++i)
        m_blots.add(parts.sprite(fmt::format("blot_{}", i)));
    m_lump = parts.sprite("lump");
    m_lumpOk = parts.sprite("lump_ok");
    return parts.areAllThere();
}

bool P012_Heal::initSmallDish(LayoutParts& parts)
{
    m_smallDishSprite = parts.sprite("dish_small");
    if (!m_smallDishSprite)
        return false;
    m_smallDishSprite->saveCurrentPosition();
    return true;
}

// The close-up starts closed, its content out of touch; the bandage opens it.
bool P012_Heal::initParrotHead()
{
    if (!m_headCloseUp.load(kHeadLayout, kHeadScale))
        return false;
    LayoutParts parts(*m_headCloseUp.layout());
    m_fascia = parts.sprite("fascia");
    m_headLump = parts.sprite("lump");
    // Its result isn't needed; the lookup lets areAllThere cover this sprite too.
    parts.sprite("lump_0");
    if (!parts.areAllThere())
        return false;
    m_headCloseUp.dialog()->setNewTouchPriority(kHeadDialogPriority);
    m_headCloseUp.dialog()->setAnchorPoint({0, 0});
    m_headCloseUp.addTo(*this, kHeadDialogZOrder);
    m_headCloseUp.setOnBackKey([this] { leaveHead(); });

    m_fascia->moveAble = true;
    m_fascia->touchAble = true;
    // The strip slides sideways only.
    m_fascia->moveY = false;
    m_fascia->noClickMoveEffect();
    m_fascia->setNewTouchPriority(kStripPriority);
    m_fascia->setOnTouchAble(this, &P012_Heal::fasciaOnTouchAble);
    m_fascia->setOnMoving(this, &P012_Heal::fasciaOnMoving);
    m_fascia->setOnMoveEnded(this, &P012_Heal::fasciaOnMoveEnd);
    m_fascia->saveCurrentPosition();
    // Hidden until the bandaging needs it.
    m_fascia->setVisible(false);
    return true;
}
