#include "support/FileTest.h"

#include <sys/wait.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Runs the real program, with no display.
class ProgramTest : public FileTest {
protected:
    struct Result {
        int status;
        std::string output;
    };

    Result run(const std::string& command) const
    {
        const fs::path output = root / "output";
        const int status = std::system(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER {} >'{}' 2>&1",
                        command, output.native())
                .c_str());
        return {WEXITSTATUS(status), contents(output)};
    }

    void expectRefusal(const std::string& command, const std::string& reason) const
    {
        const auto [status, output] = run(command);
        EXPECT_NE(status, 0) << command;
        EXPECT_THAT(output, AllOf(StartsWith("vandrelo: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    const std::string program = "'" VANDRELO_PROGRAM "'";
};

} // namespace

TEST_F(ProgramTest, TellsItsVersionAndUsage)
{
    EXPECT_THAT(run(program + " --version"), FieldsAre(0, MatchesRegex("Vandrelo [0-9.]+\n")));
    EXPECT_THAT(run(program + " --fullscreen --data-dir x --verbose --help"), FieldsAre(0, StartsWith("Usage")));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart)
{
    expectRefusal(program + " --fly", "'--fly'");
    expectRefusal(program + " --data-dir", "needs a folder");
    expectRefusal("SDL_VIDEODRIVER=x11 " + program, "no display");
    expectRefusal("SDL_VIDEODRIVER=dummy " + program, "OpenGL");
}

TEST_F(ProgramTest, FindsItsAssetsAsInstalled)
{
    const fs::path installed = root / "bin/vandrelo";
    fs::create_directories(root / "bin");
    fs::copy_file(VANDRELO_PROGRAM, installed);
    const std::string command = fmt::format("SDL_VIDEODRIVER=dummy '{}'", installed.native());
    expectRefusal(command, "pictures and sounds are missing");

    fs::create_directories(root / "share/vandrelo");
    fs::create_directory_symlink(bakedAssetsFolder(), root / "share/vandrelo/assets");
    expectRefusal(command, "OpenGL");
}

TEST_F(ProgramTest, InstallsOnlyWhatTheGameReads)
{
    const fs::path prefix = root / "prefix";
    const auto [status, output] =
        run(fmt::format("cmake --install '{}' --prefix '{}'", VANDRELO_BUILD_DIR, prefix.native()));
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/vandrelo/assets/fonts/Quicksand-Bold.ttf"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name == ".lock" || name == ".baked" || name.ends_with(".lock")) << entry.path();
    }
}

// Without the system's package tools, the list is printed whether or not the game has been built.
TEST_F(ProgramTest, TheInstallScriptPrintsThePackagesWhereItCannotInstallThem)
{
    const fs::path tools = root / "tools";
    fs::create_directories(tools);
    for (const char* tool : {"bash", "env", "grep", "dirname", "sort", "comm", "sed", "id", "cat"})
        fs::create_symlink(fs::path("/usr/bin") / tool, tools / tool);
    const auto [status, output] =
        run(fmt::format("PATH='{}' '{}/tools/scripts/install-packages'", tools.native(), VANDRELO_SOURCE_DIR));
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, AllOf(HasSubstr("not a Debian system"), HasSubstr("libsdl2-dev")));
}
