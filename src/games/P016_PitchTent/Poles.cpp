/*
 * Prepares the poles, their masks and the cushion, then turns each drag of a pole into a slide
 * along its axis. movePole uncovers the mask in step with the slide until the pole reaches home,
 * where poleIsIn locks it. After the first pole the parrot is sent for the second; after the last
 * the tent and cushion are brought into play, so initCamp must have found the tent by then.
 */
#include "engine/actions/Actions.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

using namespace engine;

namespace {

/// From its place in the tent back to where it starts, for each of the two poles.
constexpr std::array<Vec2, 2> kPoleStarts{Vec2{-148, -45}, Vec2{157, -45}};
constexpr float kOpeningSeconds = 0.1f;
constexpr std::int64_t kMillisBetweenInserts = 800;
constexpr Vec2 kSwipeFrom{698, 261};
constexpr Vec2 kSwipeTo{698, 390};

float tangentOfDegrees(float degrees)
{
    return std::tan(degrees * std::numbers::pi_v<float> / 180);
}

} // namespace

bool P016_PitchTent::initStuddle()
{
    LayoutParts parts(*m_sceneJson);
    std::array<ZQSprite*, 2 * kPoleCount> poles{};
    // The first two sprites are the ones the child drags; the last two are their standing
    // counterparts, so studdle_3 replaces studdle_1.
    for (int i = 0; i < 2 * kPoleCount; ++i)
        poles[i] = parts.sprite(fmt::format("studdle_{}", i + 1));
    for (int i = 0; i < kPoleCount; ++i)
        m_masks[i] = parts.sprite(fmt::format("mask_{}", i + 1));
    ZQSprite* cushion = parts.sprite("cushion");
    if (!parts.areAllThere())
        return false;

    for (int i = 0; i < 2 * kPoleCount; ++i) {
        poles[i]->saveCurrentPosition();
        poles[i]->saveCurrentRotate();
        poles[i]->setVisible(false);
        poles[i]->setEnabled(false);
    }
    for (int i = 0; i < kPoleCount; ++i) {
        if (!(m_poles[i] = addPiece(poles[i], Piece::Pole, kPoles, i + 1)))
            return false;
        m_standingPoles[i] = poles[i + kPoleCount];
        // The offset is applied only after the pole was saved and registered at its place in the
        // tent, since movePole measures against that place as home.
        poles[i]->runAction(moveBy(kOpeningSeconds, kPoleStarts[i]));
        m_maskSizes[i] = m_masks[i]->getContentSize();
        m_masks[i]->saveCurrentPosition();
        m_masks[i]->setVisible(false);
    }
    if (!(m_cushion = addPiece(cushion, Piece::Cushion, kTentUp)))
        return false;
    // Out of reach until both poles are in; poleIsIn enables it.
    cushion->setEnabled(false);
    return true;
}

// A pole slides along its own axis, into its sleeve, until it is in.
void P016_PitchTent::movePole(Tool& pole, int number)
{
    const Vec2 home = pole.home();
    ZQSprite* mask = m_masks.at(number - 1);
    const float x = pole.sprite().getPosition().x;
    // Pole 1 starts left of home and pole 2 right of it, so each is in once its x reaches or
    // passes home from its own side.
    if (number == 1 ? x >= home.x : x <= home.x)
        return poleIsIn(pole, number);

    // Only the drag's x counts; y is worked out from it. At a rotation of 45 the tangent is 1, so
    // 100 short of home in x puts the pole 100 below home. At 0 the tangent would be taken at 90
    // degrees and y would run away, so the poles must be slanted.
    const float y = home.y - (home.x - x) * tangentOfDegrees(90 - pole.sprite().getRotation());
    pole.sprite().setPosition({x, y});
    const float maskY = mask->getSavedPosition().y;
    if (y >= maskY) {
        const std::int64_t now = ZQUtils::millisecond();
        // Moves come much faster than the sound should repeat, so it starts at most once in 800
        // milliseconds.
        if (now - m_lastActionMillis > kMillisBetweenInserts) {
            m_lastActionMillis = now;
            Common::sound.play("P016:insert");
        }
        // The share runs from 0 at the mask's height to 1 at home. With home at 300 and the mask
        // at 200, a pole at 250 gives 1 - 50 / 100 = 0.5.
        showMask(mask, number, 1 - (home.y - y) / (home.y - maskY));
    } else {
        showMask(mask, number, 0);
    }
}

void P016_PitchTent::poleIsIn(Tool& pole, int number)
{
    pole.sprite().setPosition(pole.home());
    m_tools.lock(pole, true);
    pole.sprite().setEnabled(false);
    showMask(m_masks.at(number - 1), number, 1);
    m_standingPoles.at(number - 1)->setVisible(true);
    if (!countDown(kPoles))
        return parrotFlyAway(Look::Pole);

    celebrateStep();
    m_cushion->sprite().setEnabled(true);
    m_tent->setVisible(true);
    m_tipFrom = kSwipeFrom;
    m_tipTo = kSwipeTo;
    m_tipRotation = 0;
    addTipLater(2);
}

// The mask shows as much of the pole inside its sleeve as has gone in, from the sleeve's mouth.
void P016_PitchTent::showMask(ZQSprite* mask, int number, float share)
{
    // The size saved at the start is used because the mask itself is cut down on each call, and
    // shares of a cut mask would shrink further and further.
    const Size whole = m_maskSizes.at(number - 1);
    // Kept across the reload and set again, so that the mask stays put whatever loading does to
    // its anchor.
    const Vec2 anchor = mask->getAnchorPoint();
    mask->initWithFile(mask->getSpriteFileName(), Rect{0, 0, whole.width, share * whole.height});
    mask->setAnchorPoint(anchor);
    mask->setVisible(true);
}
