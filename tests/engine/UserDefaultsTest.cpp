/*
 * Checks that saved progress survives restarts, killed writers, damaged files, full disks and a
 * second running game. Most tests save a number, disturb the data folder, and read the number back
 * through a restart, which forces it to come from disk. The save is kept as a main file and an
 * equal copy, each with its own temporary file, and a lock file marks the folder as taken. What
 * cannot be used is renamed with a numbered ending, so tests look for those names as well.
 */
#include "engine/storage/UserDefaults.h"
#include "support/FileTest.h"

#include <csignal>
#include <functional>

#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class UserDefaultsTest : public FileTest {
protected:
    // Writes the same number under two keys, so that a save mixed from old and new values shows as
    // a mismatch in medalsAfterRestart.
    static bool save(int medals)
    {
        userDefaults().setInt("medals", medals);
        userDefaults().setInt("witness", medals);
        return userDefaults().flush();
    }

    // Gives 0 when nothing could be loaded, since both keys are then missing and still agree.
    int medalsAfterRestart()
    {
        restartEngine();
        EXPECT_EQ(userDefaults().getInt("medals"), userDefaults().getInt("witness"));
        return userDefaults().getInt("medals");
    }

    /// Saves in a child process that is killed at its given stop, of which each system call has two. False when the
    /// child finished first.
    static bool killWriterAt(int stop, int medals)
    {
        const pid_t child = fork();
        if (child == 0) {
            // Stops the child before it saves, so stop 0 kills it with nothing written. If tracing
            // is refused, the child exits without saving.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
                save(medals);
            // Leaves at once, without running the exit handlers and destructors inherited from the
            // test process.
            _exit(0);
        }
        int status = 0;
        // Each turn lets the child run to the next entry to or exit from a system call. With stop
        // 3 it is resumed three times and killed at the fourth halt.
        while (waitpid(child, &status, 0) == child && WIFSTOPPED(status) && stop-- > 0)
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        if (!WIFSTOPPED(status))
            return false;
        kill(child, SIGKILL);
        // Waits until the child is really gone before the caller restarts on the same folder.
        waitpid(child, &status, 0);
        return true;
    }

    const fs::path file = data / "progress.xml";
};

} // namespace

TEST_F(UserDefaultsTest, ValuesReadBackAtOnceAndOutliveARestartOnlyWhenFlushed)
{
    const std::string awkward = " <é> & \"q\"\n\t ";
    userDefaults().setString("a <key>", awkward);
    userDefaults().setString("empty", "");
    userDefaults().setBool("first", false);
    EXPECT_TRUE(save(-3));
    userDefaults().setInt("late", 1);
    EXPECT_EQ(userDefaults().getInt("late"), 1);

    EXPECT_EQ(medalsAfterRestart(), -3);
    EXPECT_EQ(userDefaults().getString("a <key>"), awkward);
    EXPECT_EQ(userDefaults().getString("empty", "fallback"), "");
    EXPECT_FALSE(userDefaults().getBool("first", true));
    // Set after the flush, so the restart loses it and the fallback answers.
    EXPECT_EQ(userDefaults().getInt("late", 9), 9);
    // A stored text that is no number or truth value gives the fallback too.
    EXPECT_EQ(userDefaults().getInt("a <key>", 9), 9);
    EXPECT_TRUE(userDefaults().getBool("a <key>", true));
}

TEST_F(UserDefaultsTest, AFlushWithoutChangesDoesNotWrite)
{
    save(1);
    medalsAfterRestart();
    // With the file gone, any write would bring it back. Setting the values already loaded counts
    // as no change.
    fs::remove(file);
    EXPECT_TRUE(save(1));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(UserDefaultsTest, AWriterKilledAtAnyPointLeavesTheOldProgressOrTheNew)
{
    std::vector<int> outcomes;
    for (bool wasKilled = true; wasKilled;) {
        ASSERT_TRUE(save(1));
        // Round n kills the writer at stop n, so the loop passes through every stop until the
        // child finishes by itself.
        wasKilled = killWriterAt(static_cast<int>(outcomes.size()), 2);
        outcomes.push_back(medalsAfterRestart());
    }
    EXPECT_THAT(outcomes, Each(AnyOf(1, 2)));
    // Once a kill point lets the new progress through, no later one may bring back the old: 1, 1,
    // 2, 2 is fine, 1, 2, 1 is not.
    EXPECT_TRUE(std::ranges::is_sorted(outcomes));
    EXPECT_EQ(outcomes.front(), 1);
    EXPECT_EQ(outcomes.back(), 2);
}

TEST_F(UserDefaultsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed)
{
    save(5);
    const std::string whole = contents(file);
    // Cut in half, empty, a foreign root element, and an entry without its value.
    const Texts damages{whole.substr(0, whole.size() / 2), "", "<other/>",
                        "<progress><entry key='medals'/></progress>"};
    for (const std::string& damage : damages) {
        expectError("progress.xml");
        write(file, damage);
        EXPECT_EQ(medalsAfterRestart(), 5);
        // The first start has moved the damaged file away, so this one has to manage with the copy
        // alone and report nothing new.
        EXPECT_EQ(medalsAfterRestart(), 5) << "with no flush in between";
        userDefaults().flush();
        EXPECT_EQ(contents(file), whole);
    }
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(contents(fmt::format("{}.damaged-{}", file.native(), i + 1)), damages[i]);
}

TEST_F(UserDefaultsTest, WithNoGoodCopyTheGameStartsAfresh)
{
    save(5);
    // One error for the file and one for its copy.
    expectError("progress.xml", 2);
    write(file, "junk");
    write(data / "progress.xml.copy", "junk");
    EXPECT_EQ(medalsAfterRestart(), 0);
    save(1);
    EXPECT_EQ(medalsAfterRestart(), 1);
}

TEST_F(UserDefaultsTest, AFullDiskIsReportedOnceAndLeavesTheOldSaveUntilThereIsRoom)
{
    save(1);
    const std::string old = contents(file);
    expectError("cannot save");
    bool hasSaved = false;
    {
        const FullDisk full;
        // The second save is tried only because the first fails; together they may report a single
        // error.
        hasSaved = save(2) || save(3);
    }
    EXPECT_FALSE(hasSaved);
    EXPECT_EQ(contents(file), old);
    EXPECT_EQ(userDefaults().getInt("medals"), 3);

    // No value is set again here: the failed saves must have left the changes pending.
    EXPECT_TRUE(userDefaults().flush());
    EXPECT_EQ(medalsAfterRestart(), 3);
}

TEST_F(UserDefaultsTest, AFolderThatTakesNoFilesIsReportedOnce)
{
    // Unlike a folder without write permission, this one is read-only for the superuser too.
    files::setWritableFolder("/proc/vandrelo");
    expectError("cannot save");
    EXPECT_FALSE(save(1));
    EXPECT_FALSE(save(2));
    EXPECT_EQ(userDefaults().getInt("medals"), 2);
}

TEST_F(UserDefaultsTest, WhatIsNoFileInTheSavesPlaceIsSetAsideWithoutWaitingForIt)
{
    using Make = std::function<void(const fs::path&)>;
    const Make makers[] = {
        [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
        [](const fs::path& path) { fs::create_directories(path / "inside"); },
    };
    for (const bool isCopy : {false, true}) {
        for (const Make& make : makers) {
            SCOPED_TRACE(isCopy);
            save(5);
            const fs::path place = isCopy ? fs::path(file.native() + ".copy") : file;
            // Makes way for the pipe or folder; the save above has left an equal 5 in the other of
            // the two files.
            fs::remove(place);
            make(place);
            expectError("not a file");
            // A pipe that nobody writes to would hold the start for good.
            EXPECT_EQ(medalsAfterRestart(), 5);
            EXPECT_TRUE(save(6));
            EXPECT_EQ(medalsAfterRestart(), 6);
            EXPECT_TRUE(fs::is_regular_file(place));
            // Clears away what was set aside before the next round. Folders are not empty, hence
            // remove_all.
            for (const auto& entry : fs::directory_iterator(data)) {
                if (entry.path().native().find(".damaged-") != std::string::npos)
                    fs::remove_all(entry.path());
            }
        }
    }
}

TEST_F(UserDefaultsTest, WhatIsNoFileInATemporarysPlaceIsSetAsideAndSavingGoesOn)
{
    using Make = std::function<void(const fs::path&)>;
    const Make makers[] = {
        [](const fs::path& path) { fs::create_directories(path / "inside"); },
        [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
        [](const fs::path& path) { fs::create_symlink(path, path); },
    };
    for (const char* temporary : {"progress.xml.tmp", "progress.xml.copy.tmp"}) {
        for (const Make& make : makers) {
            SCOPED_TRACE(temporary);
            save(5);
            const fs::path place = data / temporary;
            make(place);
            expectError("not a file");
            EXPECT_EQ(medalsAfterRestart(), 5);
            EXPECT_TRUE(save(6));
            EXPECT_EQ(contents(data / "progress.xml.copy"), contents(file));
            EXPECT_EQ(medalsAfterRestart(), 6);
            // symlink_status looks at the link itself; following one that points to itself would
            // fail.
            EXPECT_FALSE(fs::exists(fs::symlink_status(place)));
            EXPECT_TRUE(fs::exists(fs::symlink_status(place.native() + ".damaged-1")));
            // Frees the name, so the next round finds its leftover under number 1 again.
            fs::remove_all(place.native() + ".damaged-1");
        }
    }
}

TEST_F(UserDefaultsTest, AWriteCutShortLeavesNoTemporaryFileBehind)
{
    save(5);
    // Ordinary files left by a broken write are simply deleted, with no error and no set-aside
    // copy.
    write(data / "progress.xml.tmp", "<progress><entry key='medals' val");
    write(data / "progress.xml.copy.tmp", "");
    EXPECT_EQ(medalsAfterRestart(), 5);
    EXPECT_FALSE(fs::exists(data / "progress.xml.tmp"));
    EXPECT_FALSE(fs::exists(data / "progress.xml.copy.tmp"));
}

TEST_F(UserDefaultsTest, AFolderInTheLocksPlaceStopsNeitherTheLockNorTheSaves)
{
    save(5);
    restartEngineAfresh();
    fs::create_directories(data / "progress.lock" / "inside");
    expectError("the lock of the saved progress is not a file");
    EXPECT_EQ(medalsAfterRestart(), 0);
    EXPECT_TRUE(save(5));
    EXPECT_TRUE(fs::is_regular_file(data / "progress.lock"));
    EXPECT_TRUE(fs::exists(data / "progress.lock.damaged-1" / "inside"));

    // The first game holds the folder, so a second one saves nothing.
    const std::string before = contents(file);
    const pid_t second = fork();
    if (second == 0) {
        allowErrors("another copy of the game");
        UserDefaults other;
        other.setInt("medals", 1);
        // Checks made in the child would not reach the parent's results, so the exit code carries
        // the verdict.
        _exit(other.isFolderInUse() && !other.flush() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(file), before);
}

TEST_F(UserDefaultsTest, ASecondGameOnTheSameFolderSavesNothingAndSaysSo)
{
    save(5);
    // The first game goes on holding the folder.
    const std::string before = contents(file);
    const pid_t second = fork();
    if (second == 0) {
        allowErrors("another copy of the game");
        UserDefaults other;
        other.setInt("medals", 1);
        other.setInt("witness", 1);
        const bool saved = other.flush();
        // The second game still reads back its own 1 from memory, although none of it is saved.
        _exit(other.isFolderInUse() && !saved && other.getInt("medals") == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(file), before);
    EXPECT_FALSE(userDefaults().isFolderInUse());
    EXPECT_TRUE(save(7));
    EXPECT_EQ(medalsAfterRestart(), 7);
}
