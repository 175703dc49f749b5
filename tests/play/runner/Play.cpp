/*
 * Runs a game from launch to the medals at home, with a Player choosing the moves. playThrough
 * plays once plainly with pictures, then once for each seed with Mischief between the turns. Each
 * of these goes through begin, which enters the page and hands it to the player, then finish,
 * which takes turns until the end, then the check of the result. m_page is set only while a page
 * is being played, and takeTurn and the player both depend on it.
 */
#include "play/runner/Play.h"

#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Random.h"
#include "play/runner/Mischief.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace engine;

namespace {

// The limit that turns a game without progress into a failure instead of an endless loop.
constexpr int kMostTurns = 600;
/// Mischief ends after so many turns; sooner in a timed game, which must still be won.
constexpr int kMischievousTurns = 60;
constexpr int kMischievousTurnsInTime = 8;
/// How long a hand that misses holds on, in steps.
constexpr int kMissAfter = 30;

unsigned seedCount()
{
    const char* wanted = std::getenv("VANDRELO_SEEDS");
    // Text that is no number counts as 0, which leaves only the plain game.
    return wanted ? static_cast<unsigned>(std::atoi(wanted)) : 3;
}

} // namespace

void Play::playThrough(int page, std::string_view name, Player& player)
{
    m_pictureName = name;
    playOnce(page, player, nullptr);
    // Without a name takePicture does nothing, so the rounds with mischief leave no pictures.
    m_pictureName.clear();

    for (unsigned seed = 1; seed <= seedCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("with mischief of seed {}", seed));
        Mischief mischief(seed);
        playOnce(page, player, &mischief);
    }
}

PBase& Play::begin(int page, Player& player, std::optional<unsigned> seed)
{
    // Forgotten before the game starts again, so that no pointer to the last page is left. Only
    // the first call launches; later ones restart.
    m_page = nullptr;
    std::exchange(m_isLaunched, true) ? restart() : launch();
    enter(page, seed);
    return takeOver(page, player);
}

PBase& Play::takeOver(int page, Player& player)
{
    m_page = &waitForPage(page);
    // The player borrows the page, the finger and a callback into this Play, so it must not be
    // used after either is gone. Its last miss is cleared, or a step of the same number in the new
    // game might go without one.
    player.m_page = m_page;
    player.m_finger = &finger;
    player.m_takePicture = [this](std::string_view moment) { takePicture(moment); };
    player.m_missedAtStep.reset();

    run(1);
    takePicture("introduction");
    tapIntroductionAway();
    takePicture("start");
    return *m_page;
}

void Play::playUntil(Player& player, const std::function<bool()>& condition)
{
    for (int turn = 0; !condition(); ++turn) {
        // Throws on too many turns and also when the page is no longer the running one, since the
        // condition could then wait for something that is over.
        if (turn == kMostTurns || running() != m_page)
            throw std::runtime_error("the awaited moment of the game did not come");
        takeTurn(player, {});
        run(player.pace().pause);
    }
}

void Play::playOnce(int page, Player& player, Mischief* mischief)
{
    begin(page, player);
    // Cleared so that a page number found there afterwards can only come from this game.
    userDefaults().setInt(progress::kLastGamePage, 0);
    finish(player, mischief);
    // FAIL leaves only finish, not this method, so a stuck game must be caught here before its
    // medals are checked.
    if (!HasFatalFailure())
        expectMedalsAtHome(page, PageFacts::of(page).limits.has_value());
}

void Play::finish(Player& player, Mischief* mischief)
{
    const PBase& game = *m_page;
    const bool isTimed = PageFacts::of(game.getPageNumber()).limits.has_value();
    // Either the end dialog is up or the page has been left. The page is compared by address
    // first, so the dialog is not asked for once another scene runs.
    const auto isOver = [&] { return running() != &game || endDialog(); };

    for (int turn = 0; !isOver(); ++turn) {
        if (turn == kMostTurns) {
            const int page = game.getPageNumber();
            saveScreen(fmt::format("stuck-{}", page));
            FAIL() << "stuck after " << game.getFinishedSteps() << " steps: see build/screens/stuck-" << page << ".png";
        }
        // Turns count from 0, so a timed game has mischief in turns 0 to 7 and another in turns 0
        // to 59. After that the player alone must be able to finish.
        const bool misbehaves = mischief && turn < (isTimed ? kMischievousTurnsInTime : kMischievousTurns);
        takeTurn(player, misbehaves ? mischief->slip() : std::nullopt);
        if (misbehaves && !isOver())
            mischief->burst(finger, game);
        else
            run(player.pace().pause);
        if (game.getFinishedSteps() > 0 && !isOver())
            takePicture(fmt::format("step{}", game.getFinishedSteps()));
    }
    if (endDialog()) {
        run(2);
        takePicture("end");
        tapOk();
    }
    m_page = nullptr;
}

// A hand that misses once a step lets go of the first gesture of each step that lasts long enough to be cut short.
void Play::takeTurn(Player& player, std::optional<int> stepsUntilLetGo)
{
    const int steps = m_page ? m_page->getFinishedSteps() : 0;
    // A slip from mischief goes before the planned miss. An empty m_missedAtStep differs from
    // every step, so the first step can miss too.
    const bool misses = !stepsUntilLetGo && player.pace().missesOnceAStep && player.m_missedAtStep != steps;
    player.m_stepsUntilLetGo = misses ? std::optional(kMissAfter) : stepsUntilLetGo;
    try {
        player.doNextThing();
    } catch (const Player::LetGo&) {
        // Noted only when the gesture was really cut short; if it was too brief for that, a later
        // turn of the same step still misses.
        if (misses)
            player.m_missedAtStep = steps;
    }
    // A gesture that was cut short leaves the finger down. It is lifted here, and one step lets
    // the game notice before the next turn.
    player.release();
    step();
}

void Play::enter(int page, std::optional<unsigned> seed)
{
    run(3.1f);
    // A site is bought in its unlock dialog, with medals that the save holds.
    const bool isSite = PageFacts::of(page).limits.has_value();
    if (!isSite)
        hub.unlockSite(page);
    hub.enter();
    if (isSite) {
        // Raises the medals to the price if there are too few, but does not take away a larger
        // sum.
        GameConsole::shared()->setmedalCount(std::max(GameConsole::shared()->getmedalCount(), HubDriver::kSitePrice));
        hub.buySite(page);
    }
    // Read after the purchase, so that the price is not counted against what the game wins.
    m_medalsBefore = userDefaults().getInt(progress::kMedalCount);
    if (seed)
        seedRandom(*seed);
    hub.visit(page);
}

void Play::expectMedalsAtHome(int page, bool isTimed)
{
    ASSERT_EQ(userDefaults().getInt(progress::kLastGamePage), page) << "the game ended without a result";
    // A timed game may win several medals, any other wins exactly one. With 5 before and 3 won in
    // time, the label at home must read x8.
    const int won = isTimed ? userDefaults().getInt(progress::kLastGameMedals) : 1;
    EXPECT_GE(won, 1);
    EXPECT_EQ(hub.waitUntilHome().queryMedalLabel()->getText(), fmt::format("x{}", m_medalsBefore + won));
    EXPECT_EQ(PBase::s_gameCompletedCount, 1);
}

void Play::takePicture(std::string_view moment)
{
    // A moment is saved only the first time, and the number is its place in the order of saving:
    // for the name panda the first two are panda-01-introduction and panda-02-start.
    if (!m_pictureName.empty() && m_pictured.emplace(moment).second)
        saveScreen(fmt::format("{}-{:02}-{}", m_pictureName, m_pictured.size(), moment));
}
