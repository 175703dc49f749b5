/*
 * Runs the hammering of the four tent pegs. Dragging the mallet onto the peg whose number it
 * carries starts hitPeg, which hides the held mallet and lets a second one swing while the peg
 * sinks. Swing, sinking and final count run side by side on separate timers, so their durations
 * have to agree. When the time is up, hammerEnd counts the peg and sends the parrot off with the
 * next peg, or with the bag after the last one.
 */
#include "engine/actions/Actions.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kHammerSound = "P017:hammer";
constexpr float kSwingDegrees = 20;
constexpr float kSwingStepSeconds = 0.1f;
constexpr float kSwingPause = 0.4f;
constexpr int kSwings = 3;
// The length of the whole swing: 0.1 s to reach the peg, then three rounds of four 0.1 s turns and
// a 0.4 s pause, 0.1 + 3 * 0.8 = 2.5. A change to the values above must be matched here, or
// hammerEnd cuts the swing short or comes late.
constexpr float kSwingsSeconds = 2.5f;
// The peg moves at 0.8 s and 1.8 s and changes its picture at 0.95 s and 1.95 s, so it is at rest
// by 2.0 s, before hammerEnd at 2.5 s.
constexpr float kSinkWait = 0.8f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kChangeInSink = 0.15f;
constexpr int kSinkings = 2;
/// Pegs 1 and 4 lean to the left, and 2 and 3 to the right.
constexpr std::array<Vec2, 4> kSinkSteps{Vec2{5, -11}, Vec2{-5, -11}, Vec2{-5, -11}, Vec2{5, -11}};

} // namespace

bool P016_PitchTent::initNail()
{
    LayoutParts parts(*m_sceneJson);
    for (int i = 0; i < kPegCount; ++i) {
        m_pegs[i] = parts.sprite(fmt::format("nail_{}", i + 1));
        m_swings[i] = parts.sprite(fmt::format("hammer_{}", i + 1));
    }
    ZQSprite* hammer = parts.sprite("hammer");
    if (!parts.areAllThere())
        return false;

    for (int i = 0; i < kPegCount; ++i) {
        m_pegs[i]->saveCurrentPosition();
        m_pegs[i]->saveCurrentRotate();
        m_pegs[i]->setVisible(false);
        // The layout position is saved before the mallet is moved to the peg, because hitPeg later
        // sends the mallet back to it to strike.
        m_swings[i]->saveCurrentPosition();
        m_swings[i]->saveCurrentRotate();
        m_swings[i]->setPosition(m_pegs[i]->getPosition());
        m_swings[i]->setVisible(false);
    }
    if (!(m_hammer = addPiece(hammer, Piece::Hammer, kPegs)))
        return false;
    hammer->setVisible(false);
    hammer->setEnabled(false);
    return true;
}

// The lowest-numbered peg not yet shown, or null once all four are visible.
ZQSprite* P016_PitchTent::firstHiddenPeg() const
{
    const auto hidden = std::ranges::find_if(m_pegs, [](const ZQSprite* peg) { return !peg->isVisible(); });
    return hidden == m_pegs.end() ? nullptr : *hidden;
}

void P016_PitchTent::moveHammer()
{
    ZQSprite& hammer = m_hammer->sprite();
    resetPosInWindow(&hammer);
    const int number = numberOf(*m_hammer);
    // Peg numbers start at 1, while the arrays start at 0. A number outside 1 to 4 hits nothing.
    if (number >= 1 && number <= kPegCount &&
        hammer.getContentRectInWorld().intersects(peg(number)->getContentRectInWorld()))
        hitPeg(number);
}

// The mallet the child holds gives way to one that swings on the peg, which sinks in two steps.
void P016_PitchTent::hitPeg(int number)
{
    ZQSprite& hammer = m_hammer->sprite();
    m_tools.lock(*m_hammer, true);
    hammer.setEnabled(false);
    hammer.setVisible(false);
    // Read before the mallet is sent home, so that the swinging one appears exactly where the
    // child held it.
    const Vec2 held = hammer.getPosition();
    // Put away out of sight, at once: no flight home, which would show it.
    hammer.setPosition(m_hammer->home());

    ZQSprite* swing = m_swings.at(number - 1);
    const float rest = swing->getSavedRotate();
    swing->setPosition(held);
    swing->setVisible(true);
    swing->runAction(
        sequence(moveTo(kSwingStepSeconds, swing->getSavedPosition()),
                 repeat(sequence(call([this] { playHammerSound(); }), rotateTo(kSwingStepSeconds, rest + kSwingDegrees),
                                 rotateTo(kSwingStepSeconds, rest), rotateTo(kSwingStepSeconds, rest - kSwingDegrees),
                                 rotateTo(kSwingStepSeconds, rest), delay(kSwingPause)),
                        kSwings)));
    // On the page, so that the swing's own actions cannot lose the count.
    runAction(after(kSwingsSeconds, [this, swing] { hammerEnd(swing); }));

    // One counter serves all the pegs, so it starts again for each; otherwise the second peg would
    // count 3 and 4 and keep its first picture.
    m_nailChanges = 0;
    ZQSprite* sunk = peg(number);
    // The step is made twice, so peg 1 ends up moved by (10, -22).
    const Vec2 step = kSinkSteps.at(number - 1);
    sunk->runAction(repeat(
        sequence(delay(kSinkWait), spawn(moveBy(kSinkSeconds, step),
                                         sequence(delay(kChangeInSink), call([this, sunk] { nailChange(sunk); })))),
        kSinkings));
}

void P016_PitchTent::nailChange(ZQSprite* peg)
{
    ++m_nailChanges;
    if (m_nailChanges == 1)
        peg->loadSpriteTextureAddSuffix("_", "2");
    else if (m_nailChanges == 2)
        peg->loadSpriteTextureAddSuffix("_", "3");
}

void P016_PitchTent::hammerEnd(ZQSprite* swing)
{
    swing->stopAllActions();
    swing->removeFromParent();
    // False for the first three pegs and true for the fourth, which completes the step.
    if (!countDown(kPegs)) {
        parrotFlyAway(Look::Peg);
    } else {
        celebrateStep();
        parrotFlyAway(Look::Bag);
    }
    Common::sound.stop(kHammerSound);
}

void P016_PitchTent::playHammerSound()
{
    Common::sound.play(kHammerSound);
}
