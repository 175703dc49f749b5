/*
 * Puts wrong, damaged or unsaveable progress on disk and checks that the game repairs it, says so
 * and plays on. Tests write through UserDefaults or straight to progress.xml, then replace the
 * shared instance or restart the engine so that values are read from disk again. BadSaves supplies
 * the tour of all screens and raw access to the file. Later tests hold the folder's lock from a
 * second process, kill the game at chosen steps, or take away the room to write, and compare what
 * is on screen with what is on disk.
 */
#include "core/router/Middle.h"
#include "core/router/SceneTable.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "games/P006_Heal/P006_Heal.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/title/Welcome.h"
#include "play/runner/Mischief.h"
#include "play/runner/Play.h"
#include "services/ui/VDToolbar.h"
#include "support/Mutations.h"
#include "support/game/QuickGame.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

#include <filesystem>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

/// A value that the game cannot have saved, and what the game reads in its place.
struct Damage {
    std::string key;
    std::string wrong;
    // Equal to the wrong value where that value is legal after all, as with a daysCount of
    // 2147483647. Such a row expects no error and no change.
    std::string right;
};

std::string repeated(std::string_view entry, int times)
{
    // Joins without a trailing comma: "0" three times gives "0,0,0", and zero times gives an empty
    // list.
    std::string list;
    for (int i = 0; i < times; ++i)
        list += (i == 0 ? "" : ",") + std::string(entry);
    return list;
}

// Defined ahead of the table because objects at this level are built in order of definition, and
// the table copies this string.
const std::string kNothingWorn = "game/dress/blank.png";

// Each round damages every key that the game reads, in its own way; a value that is right stays.
const std::vector<std::vector<Damage>> kRounds = {
    {
        // Below zero, and lists cut short.
        {"medalCount", "-5", "0"},
        {"m_nGameGetMedal", "-2", "0"},
        {"m_nGamePage", "-9", "-1"},
        {"dressUp", "-1", "0"},
        {"daysCount", "-3", "0"},
        {"lastDay", "2024", "19700101"},
        {"isBGMusicMute", "-1", "0"},
        {"isEffectMute", "-1", "0"},
        {"LanguageType", "-2", "-1"},
        {"miniGetStar", "-1", "0,0,0,0,0"},
        {"miniMedalPay", "2,-4", "2,0,0,0,0"},
        {"miniUnlock", "1", "1,0,0,0,0"},
        {"ornament", "0,1,-1", "0,1," + repeated("0", 13)},
        {"cureComplete", "-8", repeated("0", 12)},
        {"miniComplete", ",,", "0,0,0,0,0"},
        {"miniPerfect", "-1,1", "0,1,0,0,0"},
        {"achievementComplete", "1,-1", "1," + repeated("0", 11)},
        {"DressModel_select_mask", "-1", "0"},
        {"DressModel_slot_hat", "game/dress/hat/hat99.png", kNothingWorn},
    },
    {
        // Too large, and lists too long.
        {"medalCount", "99999999999", "2147483647"},
        {"m_nGameGetMedal", "2147483647", "3"},
        {"m_nGamePage", "4242", "-1"},
        {"dressUp", "2147483648", "2147483647"},
        {"daysCount", "2147483647", "2147483647"},
        {"lastDay", "20241345", "19700101"},
        {"isBGMusicMute", "7", "0"},
        {"LanguageType", "99", "-1"},
        {"miniGetStar", "9,9,9,9,9,9,9", "3,3,3,3,3"},
        {"miniMedalPay", "99,1,1,1,1", "3,1,1,1,1"},
        {"miniUnlock", repeated("1", 8), repeated("1", 5)},
        {"ornament", repeated("1", 20), repeated("1", 15)},
        {"cureComplete", "99999999999,1", "2147483647,1," + repeated("0", 10)},
        {"miniPerfect", "5,5,5,5,5", "1,1,1,1,1"},
        {"achievementComplete", repeated("1", 14), repeated("1", 12)},
        {"DressModel_select_earrings", "2147483647", "0"},
        {"DressModel_slot_mask", "game/dress/mask/mask99.png", kNothingWorn},
    },
    {
        // Of the wrong kind, and sites paid for but shut.
        {"medalCount", "many", "0"},
        {"m_nGameGetMedal", "1.5", "0"},
        {"m_nGamePage", "lion", "-1"},
        {"dressUp", " 3", "0"},
        {"daysCount", "", "0"},
        {"lastDay", "yesterday", "19700101"},
        {"isEffectMute", "true", "0"},
        {"LanguageType", "English", "-1"},
        {"miniGetStar", "a,b,c,d,e", "0,0,0,0,0"},
        {"miniMedalPay", "3,3,0,0,0", "3,3,0,0,0"},
        {"miniUnlock", "0,0,0,0,0", "1,1,0,0,0"},
        {"ornament", "1;1;1", repeated("0", 15)},
        {"DressModel_slot_mask", "/etc/passwd", kNothingWorn},
        {"DressModel_slot_scarf", "game/dress/../../../etc/passwd", kNothingWorn},
        {"DressModel_slot_earrings", "game/dress/earrings/earrings01.png", "game/dress/earrings/earrings01.png"},
        {"DressModel_select_hat", "second", "0"},
        {"isFirstDress", "maybe", "true"},
    },
};

// Shared by the tests below, and by NoRoom, for touring the screens and reading the save file's
// bytes.
class BadSaves : public Play {
protected:
    /// Opens the title, the hub and every game of the scene table in turn, and touches each a little. A touch may lead
    /// on to another screen, which is then left as it is.
    void visitEveryScreen(unsigned seed)
    {
        Mischief mischief(seed);
        meddle(mischief, waitFor<Welcome>());

        // A touch on the title may already have led to the forest, and then no second trip is
        // started.
        if (!running<MainScene>())
            Middle::gotoMiddleScene(JumpType::HubFromTitle);
        // The reference keeps the scene alive through the meddling, even if a touch replaces it.
        const Ref<MainScene> hub = &waitFor<MainScene>();
        // The label must show the repaired count, so the scene and the stored value agree.
        EXPECT_EQ(hub->queryMedalLabel()->getText(), "x" + std::to_string(GameConsole::shared()->getmedalCount()));
        meddle(mischief, *hub);

        for (const auto& [page, build] : SceneTable::shared().games) {
            SCOPED_TRACE(page);
            // The trip to a game takes its page from the console, so the number is set before the
            // trip starts.
            GameConsole::shared()->setGameNo(page);
            Middle::gotoMiddleScene(JumpType::Game);
            meddle(mischief, waitForPage(page));
        }
    }

    void meddle(Mischief& mischief, Node& page)
    {
        // Holding the page keeps its memory from being reused, so a later screen cannot have the
        // same address and pass for it in the comparison below.
        const Ref<Node> kept = &page;
        run(1);
        for (int burst = 0; burst < 3 && running<Node>() == &page; ++burst) {
            mischief.burst(finger, page);
            run(0.3f);
        }
        // Lifts a finger that the last burst may have left down, so no touch is carried into the
        // next screen.
        finger.up();
        // Until any screen that the touches led to has settled, and a visit that they started has reached its game.
        const auto isSettled = [] {
            const MainScene* hub = running<MainScene>();
            // A forest counts as settled only while roaming, because in other stages a visit may
            // be on its way to a game. Any other screen is settled once the interlude is gone.
            return running<Node>() && !running<Middle>() && (!hub || hub->queryStage() == stage::kRoam);
        };
        ASSERT_TRUE(runUntil(isSettled, 60));
        // A touch can still take effect after the first settled moment, so the same condition is
        // asked for again a second later.
        run(1);
        ASSERT_TRUE(runUntil(isSettled, 60));
    }

    static std::string onDisk(const std::filesystem::path& file)
    {
        // Reads the bytes unchanged, in binary. The file stream is a temporary that lives until
        // the end of the full expression, long enough for the copy. A file that cannot be opened
        // gives an empty string.
        return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    }
};

TEST_F(BadSaves, AbsurdValuesAreSetRightWithAnErrorEachAndEveryScreenPlays)
{
    for (std::size_t round = 0; round < kRounds.size(); ++round) {
        SCOPED_TRACE(round);
        for (const Damage& damage : kRounds[round]) {
            userDefaults().setString(damage.key, damage.wrong);
            // One error is expected for each value that has to change, and the message quotes at
            // most 40 characters of it.
            if (damage.wrong != damage.right)
                expectError(fmt::format("\"{}\" cannot hold \"{}\"", damage.key, damage.wrong.substr(0, 40)));
        }
        // The game is not running in the first round, so the values are flushed and the engine is
        // launched on them. Later rounds restart the running game.
        round == 0 ? (userDefaults().flush(), restartEngine(), launch()) : restart();
        // Checked before any screen is touched, since play would change the values.
        for (const Damage& damage : kRounds[round])
            EXPECT_EQ(userDefaults().getString(damage.key), damage.right) << damage.key;
        run(3.1f);
        visitEveryScreen(static_cast<unsigned>(round));
    }
}

TEST_F(BadSaves, ADamagedSaveFileIsSetAsideOrSetRightAndEveryScreenPlays)
{
    // The right column of the second round serves as a well-filled, legal save, so the mutations
    // have many different values to hit.
    for (const Damage& damage : kRounds[1])
        userDefaults().setString(damage.key, damage.right);
    userDefaults().flush();
    const std::filesystem::path file = dataFolder() + "progress.xml";
    const std::vector<std::string> mutations = mutationsOf(onDisk(file));
    allowErrors("progress");

    // A full tour is slow, so only mutations 0, 97, 194 and so on are played. The others go
    // through loading and repair alone.
    constexpr std::size_t kPlayedEvery = 97;
    for (std::size_t index = 0; index < mutations.size(); ++index) {
        // Nothing is left in memory that a flush would put in the file's place.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            std::filesystem::remove(entry.path());
        shared<UserDefaults>() = UserDefaults();
        std::ofstream(file, std::ios::binary) << mutations[index];
        if (index % kPlayedEvery != 0) {
            // The instance above was made while the folder was empty, so another is made now that
            // the mutated file is there.
            shared<UserDefaults>() = UserDefaults();
            progress::repair();
            continue;
        }
        SCOPED_TRACE(mutations[index]);
        index == 0 ? (restartEngine(), launch()) : restart();
        run(3.1f);
        visitEveryScreen(static_cast<unsigned>(index));
    }
    // Both counts are needed: one is for files damaged as a whole, the other for single values set
    // right. Together they show that the mutations reached both kinds of repair.
    EXPECT_GT(countLogLines("the saved progress is damaged"), 100);
    EXPECT_GT(countLogLines("saved progress: \""), 100);
}

TEST_F(BadSaves, AValueSetRightIsTakenFromTheSpareCopyWhenThatHoldsARightOne)
{
    const std::filesystem::path file = dataFolder() + "progress.xml";
    const struct {
        // A flipped value differs from the good one by a small change that makes it illegal:
        // 20240131 becomes 20240231, a 31st of February, although each character is still a digit.
        std::string key, good, flipped, right;
    } cases[] = {
        {"medalCount", "5000", "50:0", "5000"},
        {"cureComplete", "1,2,3,4,5,6,7,8,9,10,11,12", "1,2,3,4,5,6,7,8,9,10,11,1x", "1,2,3,4,5,6,7,8,9,10,11,12"},
        {"lastDay", "20240131", "20240231", "20240131"},
        {"DressModel_select_hat", "3", "-3", "3"},
    };
    for (const auto& each : cases)
        userDefaults().setString(each.key, each.good);
    // Writes the good values to the file and to its spare copy. Only the file is damaged
    // afterwards.
    userDefaults().flush();
    std::string damaged = onDisk(file);
    for (const auto& each : cases) {
        const std::string good = fmt::format(R"(key="{}" value="{}")", each.key, each.good);
        // The text must be found before it is replaced, since replacing at npos would throw. This
        // also ties the test to the exact order and spacing of the attributes.
        ASSERT_NE(damaged.find(good), std::string::npos) << damaged;
        damaged.replace(damaged.find(good), good.size(), fmt::format(R"(key="{}" value="{}")", each.key, each.flipped));
        expectError(fmt::format(R"("{}" cannot hold "{}"; it now holds "{}", from the spare copy)", each.key,
                                each.flipped, each.right));
    }
    std::ofstream(file, std::ios::binary) << damaged;

    // Drops the values held in memory, so the repair works on what the file says.
    shared<UserDefaults>() = UserDefaults();
    progress::repair();
    for (const auto& each : cases)
        EXPECT_EQ(userDefaults().getString(each.key), each.right) << each.key;
    // The file as it was is kept before the repair reaches the disk, and the spare copy keeps its good values.
    EXPECT_EQ(onDisk(file.native() + ".damaged-1"), damaged);
    userDefaults().flush();
    // After the flush the file and the copy are the same byte for byte, so the repaired values are
    // in both.
    EXPECT_EQ(onDisk(file), onDisk(file.native() + ".copy"));
    // Loads once more to show that the repair is on disk and not just in memory.
    shared<UserDefaults>() = UserDefaults();
    for (const auto& each : cases)
        EXPECT_EQ(userDefaults().getString(each.key), each.right) << each.key;

    // Without a right value in the copy, the value is set right as before, and the copy follows.
    userDefaults().setString("medalCount", "50:0");
    // This flush carries the wrong value into the spare copy as well, so neither place has a right
    // one to offer.
    userDefaults().flush();
    shared<UserDefaults>() = UserDefaults();
    expectError(R"("medalCount" cannot hold "50:0"; it now holds "0")");
    progress::repair();
    EXPECT_EQ(userDefaults().getInt("medalCount"), 0);
    // The second damaged file gets the next number and does not replace the first.
    EXPECT_TRUE(std::filesystem::exists(file.native() + ".damaged-2"));
}

TEST_F(BadSaves, ASecondGameOnTheFolderSaysSoPlaysAndLeavesTheFirstGamesProgressAlone)
{
    userDefaults().setInt(progress::kMedalCount, 5);
    userDefaults().flush();
    const std::filesystem::path file = dataFolder() + "progress.xml";
    const std::string first = onDisk(file);
    restartEngine();

    // The first game, in a process of its own, holds the folder until the pipe closes, and says when it holds it.
    int pipe[2];
    // Two pipes, one for each direction: "ready" tells this process that the lock is held, "pipe"
    // tells the child when to let go.
    int ready[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t firstGame = fork();
    if (firstGame == 0) {
        ::close(pipe[1]);
        ::close(ready[0]);
        // LOCK_NB makes a taken lock fail at once instead of waiting. The lock stays with the open
        // descriptor, so it lasts until the child exits.
        const int lock = ::open((dataFolder() + "progress.lock").c_str(), O_RDWR | O_CREAT, 0644);
        const bool holds = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
        char byte = holds ? 1 : 0;
        [[maybe_unused]] const auto told = ::write(ready[1], &byte, 1);
        // Blocks until the parent closes its writing end, when read returns 0. The child closed
        // its own copy of that end first, or the end of the pipe would never come.
        while (holds && ::read(pipe[0], &byte, 1) > 0) {
        }
        // Leaves without running destructors or the test framework's closing work, which belong to
        // the parent.
        _exit(holds ? 0 : 1);
    }
    ::close(pipe[0]);
    ::close(ready[1]);
    char holds = 0;
    // Waits for the child's answer, so the game below cannot start before the lock is taken. The
    // parent has closed its own writing end, so a child that died early gives 0 here and not an
    // endless wait.
    ASSERT_EQ(::read(ready[0], &holds, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(holds, 1);

    expectError("another copy of the game is running and saves here");
    launchPastSplash();
    // The notice is a picture without a name to look up, so it is recognised by its width and by
    // its z-order of 99.
    const Sprite* notice = findBelow<Sprite>(waitFor<Welcome>(), [](const Sprite& sprite) {
        return sprite.getTexture() && sprite.getContentSize().width > 400 && sprite.getZOrder() == 99;
    });
    ASSERT_TRUE(notice);
    run(5);
    saveScreen("title-open-twice");
    QuickGame::standInFor(entity::kFirstPatient);
    hub.enter();
    hub.visit(entity::kFirstPatient);
    tapIntroductionAway();
    finger.tap({700, 400});
    // The medal is counted on screen, 5 + 1, while the next check shows that the file has not
    // changed by a byte.
    EXPECT_EQ(hub.waitUntilHome().queryMedalLabel()->getText(), "x6");
    EXPECT_EQ(onDisk(file), first);
    EXPECT_EQ(countLogLines("another copy of the game"), 1);

    ::close(pipe[1]);
    int status = 0;
    // Closing the pipe ended the child's read. Waiting for its exit makes sure the lock is free
    // before the restart.
    ASSERT_EQ(waitpid(firstGame, &status, 0), firstGame);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Alone on the folder, it saves again.
    restart();
    // The count is back at 5, since the medal won during the shared session was never written.
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), 5);
    userDefaults().setInt(progress::kMedalCount, 7);
    EXPECT_TRUE(userDefaults().flush());
    EXPECT_FALSE(findBelow<Sprite>(waitFor<Welcome>(), [](const Sprite& sprite) { return sprite.getZOrder() == 99; }));
}

// The test runs itself again as the game that is killed, each time in a process of its own, on its own data folder.
TEST_F(BadSaves, AWonSiteGameKilledOnItsWayHomeKeepsItsStarsAndItsMedalsExactlyOnce)
{
    constexpr int kSite = 1015;
    constexpr int kMedalsBefore = 5;
    constexpr const char* kKillAfter = "VANDRELO_KILL_AFTER_STEPS";
    constexpr const char* kFolder = "VANDRELO_KILL_FOLDER";

    // One test body plays two parts. With the variable set, this process is the game to be killed;
    // without it, it is the one that starts such games and looks at what they leave.
    if (const char* killAfter = std::getenv(kKillAfter)) {
        // The game: it wins the site's game, and from a moment before its end dialog takes the way home, until it is
        // killed after that many steps. Unkilled, it writes down when the end dialog came and when the forest took
        // the medals.
        files::setWritableFolder(std::getenv(kFolder));
        // Made after the folder is set, so that it belongs to this run's folder.
        shared<UserDefaults>() = UserDefaults();
        userDefaults().setInt(progress::kMedalCount, kMedalsBefore);
        userDefaults().flush();
        launch();
        HubDriver::unlockSite(kSite);
        QuickGame::standInFor(kSite);
        hub.enter();
        hub.visit(kSite);
        tapIntroductionAway();
        finger.tap({700, 400});
        run(2);
        int taken = 0;
        int dialogAt = 0;
        int creditAt = 0;
        // Called after each step. The count starts at 1, so a limit of -1 is never met and the
        // game runs to its end.
        setAfterStep([&, steps = std::atoi(killAfter)] {
            ++taken;
            if (dialogAt == 0 && endDialog())
                dialogAt = taken;
            if (creditAt == 0 && !GameConsole::shared()->getisTakeMedal())
                creditAt = taken;
            // SIGKILL cannot be caught, so no destructor or late flush gets a chance to save
            // anything.
            if (taken == steps)
                ::raise(SIGKILL);
        });
        try {
            tapOk();
            hub.waitUntilHome();
            run(1);
        } catch (...) {
            // Keeps an exception from unwinding into the child's test framework, and gives the
            // parent a code of its own.
            _exit(2);
        }
        std::ofstream(std::string(std::getenv(kFolder)) + "steps") << dialogAt << " " << creditAt;
        // Success needs both moments seen, and the credit after the dialog. The kill points are
        // chosen from these two numbers.
        _exit(dialogAt > 0 && creditAt > dialogAt ? 0 : 3);
    }

    const std::string folder = dataFolder();
    const std::string test =
        fmt::format("--gtest_filter={}.{}", testing::UnitTest::GetInstance()->current_test_suite()->name(),
                    testing::UnitTest::GetInstance()->current_test_info()->name());
    // The exit status, or the signal as a negative number.
    const auto play = [&](int steps) {
        // Each run starts from an empty folder, so nothing saved by the last one can be counted.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
        const pid_t child = fork();
        if (child == 0) {
            ::setenv(kKillAfter, std::to_string(steps).c_str(), 1);
            ::setenv(kFolder, folder.c_str(), 1);
            // The filter alone picks the test, whatever shard this one runs in.
            for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
                ::unsetenv(sharding);
            // The child is a whole test program, and its output would mix with this one's.
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
            ::execl("/proc/self/exe", "play-tests", test.c_str(), nullptr);
            // Reached only if execl failed, since a successful call does not return.
            _exit(4);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // SIGKILL is 9, so a killed game gives -9 and cannot be confused with an exit status,
        // which is never negative.
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    };

    // A run without a kill comes first, to prove that the way home works and to measure its steps.
    ASSERT_EQ(play(-1), 0) << "the game does not get home";
    int dialogAt = 0;
    int creditAt = 0;
    std::ifstream(folder + "steps") >> dialogAt >> creditAt;
    ASSERT_GT(dialogAt, 0);
    // A new instance reads what the child left in this folder: 5 medals and the 3 that were won.
    ASSERT_EQ(UserDefaults().getInt(progress::kMedalCount), kMedalsBefore + 3);

    // Each step around the end dialog and the forest's credit, and every fourth step between.
    std::vector<int> kills;
    // With the dialog at step 100 and the credit at 120, this picks 97 to 103, then 104, 108, 112
    // and 116, then 117 to 123: 18 runs in place of 27.
    for (int steps = dialogAt - 3; steps <= creditAt + 3; ++steps) {
        if (steps <= dialogAt + 3 || steps >= creditAt - 3 || steps % 4 == 0)
            kills.push_back(steps);
    }
    bool wasSaved = false;
    for (const int steps : kills) {
        // Also shows that the step was reached, as a game that got home earlier would have exited
        // normally.
        ASSERT_EQ(play(steps), -SIGKILL) << steps;
        // What the next start finds.
        const UserDefaults next;
        const int medals = next.getInt(progress::kMedalCount);
        const std::string stars = next.getString(progress::kSiteStars.key);
        const std::string found = fmt::format("killed {} steps on, the end dialog {} and the credit {} steps on: {} "
                                              "medals, stars {}",
                                              steps, dialogAt, creditAt, medals, stars);
        // Before the dialog's step nothing has been won yet. From that step on, medals and stars
        // must both be saved, and the total stays at 8 whether or not the forest has taken the
        // medals, so they are neither lost nor paid twice.
        if (steps < dialogAt) {
            EXPECT_EQ(medals, kMedalsBefore) << found;
        } else {
            EXPECT_EQ(medals, kMedalsBefore + 3) << found;
            // Site 1015 has the third place in the list, and the other sites stay at zero.
            EXPECT_EQ(stars, "0,0,3,0,0") << found;
            wasSaved = true;
        }
    }
    // Fails if no kill came at or after the dialog, when the checks on saved stars would never
    // have run.
    EXPECT_TRUE(wasSaved);
}

} // namespace

namespace {

// The parameter picks the obstacle: true for a full disk, false for a folder that cannot be
// written to.
class NoRoom : public BadSaves, public testing::WithParamInterface<bool> {};

TEST_P(NoRoom, TheGamePlaysOnSaysOnceThatItCannotSaveAndLeavesTheOldSaveWhole)
{
    const bool isFull = GetParam();
    userDefaults().setInt(progress::kMedalCount, 5);
    userDefaults().flush();
    const std::filesystem::path file = dataFolder() + "progress.xml";
    const std::string old = onDisk(file);
    restartEngine();

    // Whichever of the two is filled stays in force until it is reset, so its lifetime marks the
    // time without room.
    std::optional<FullDisk> full;
    std::optional<ReadOnlyFolder> readOnly;
    if (isFull) {
        full.emplace();
    } else if (!readOnly.emplace(dataFolder()).holds()) {
        GTEST_SKIP() << "this file system lets the superuser write anywhere";
    }
    expectError("cannot save the progress");

    launchPastSplash();
    QuickGame::standInFor(entity::kFirstPatient);
    hub.enter();
    hub.visit(entity::kFirstPatient);
    tapIntroductionAway();
    finger.tap({700, 400});
    EXPECT_EQ(hub.waitUntilHome().queryMedalLabel()->getText(), "x6");
    // Opening a page and muting the music changes a second saved value, which gives the game
    // another reason to save and to complain again.
    openPage(P006_Heal::kPage);
    tapIntroductionAway();
    tapMenuItem(VDToolbar::kMusicTag);
    run(1);
    EXPECT_TRUE(ZQUtils::getIsBGMusicMute());

    EXPECT_EQ(onDisk(file), old);
    // Still one complaint after several changes, and the next line asks that the file's path
    // appears in the log just once as well.
    EXPECT_EQ(countLogLines("cannot save"), 1);
    EXPECT_EQ(countLogLines(file.native()), 1);

    // Once there is room again, the progress reaches the disk.
    full.reset();
    // Only one of the two was filled; resetting the other does nothing.
    readOnly.reset();
    restart();
    // The sixth medal was kept in memory while saving failed, and was written once there was room.
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), 6);
}

// Gives the two cases readable names, ReadOnly for false and Full for true.
INSTANTIATE_TEST_SUITE_P(BadSaves, NoRoom, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Full" : "ReadOnly"; });

} // namespace
