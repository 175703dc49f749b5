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
