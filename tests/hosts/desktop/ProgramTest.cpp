#include "support/FileTest.h"

#include <set>

#include <sys/wait.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Runs the real program, with no display.
class ProgramTest : public FileTest {
protected:
    // The order of the fields matters: FieldsAre and the structured bindings take the status
    // first, then the output.
    struct Result {
        int status;
        std::string output;
    };

    // The command is pasted unquoted after env's options, so it may begin with assignments such as
    // SDL_VIDEODRIVER=dummy. Env removes the inherited value first and then sets the new one. Each
    // call overwrites the output of the one before.
    Result run(const std::string& command) const
    {
        const fs::path output = root / "output";
        const int status = std::system(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER {} >'{}' 2>&1",
                        command, output.native())
                .c_str());
        // std::system returns a wait status, not an exit code: on Linux an exit with 1 arrives as
        // 256, from which WEXITSTATUS takes the 1.
        return {WEXITSTATUS(status), contents(output)};
    }

    // Standard error is part of the output, so a stray line from a library breaks the count of one
    // line just as a second message of the program would.
    void expectRefusal(const std::string& command, const std::string& reason) const
    {
        const auto [status, output] = run(command);
        EXPECT_NE(status, 0) << command;
        EXPECT_THAT(output, AllOf(StartsWith("vandrelo: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    // The macro is a string literal, joined to the quotes at compile time, so a path with spaces
    // remains one word for the shell.
    const std::string program = "'" VANDRELO_PROGRAM "'";
};

} // namespace

TEST_F(ProgramTest, TellsItsVersionAndUsage)
{
    // MatchesRegex has to match the whole output, so anything printed before or after the version
    // line fails.
    EXPECT_THAT(run(program + " --version"), FieldsAre(0, MatchesRegex("Vandrelo [0-9.]+\n")));
    EXPECT_THAT(run(program + " --fullscreen --data-dir x --verbose --help"), FieldsAre(0, StartsWith("Usage")));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart)
{
    expectRefusal(program + " --fly", "'--fly'");
    expectRefusal(program + " --data-dir", "needs a folder");
    // The x11 driver is asked for while DISPLAY is unset, so there is no server to reach. The
    // dummy driver in the next check gets past that point and is refused later, over OpenGL.
    expectRefusal("SDL_VIDEODRIVER=x11 " + program, "no display");
    expectRefusal("SDL_VIDEODRIVER=dummy " + program, "OpenGL");
}

TEST_F(ProgramTest, FindsItsAssetsAsInstalled)
{
    // The copy sits in bin with no share folder beside it yet, so the first run has to report the
    // missing assets.
    const fs::path installed = root / "bin/vandrelo";
    fs::create_directories(root / "bin");
    fs::copy_file(VANDRELO_PROGRAM, installed);
    const std::string command = fmt::format("SDL_VIDEODRIVER=dummy '{}'", installed.native());
    expectRefusal(command, "pictures and sounds are missing");

    // With the assets linked in at ../share, the same command must get as far as OpenGL; that
    // later refusal is the proof that they were found.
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
    // Shows that the assets did arrive; without it, an install that left them out would pass the
    // search for unwanted files below.
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/vandrelo/assets/fonts/Quicksand-Bold.ttf"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name == ".lock" || name == ".baked" || name.ends_with(".lock")) << entry.path();
    }
}

// What a packager needs beside the game: the notices of what it ships, the desktop's metainfo and icons, a manual.
TEST_F(ProgramTest, InstallsTheNoticesTheMetainfoTheIconsAndTheManual)
{
    const fs::path prefix = root / "prefix";
    const auto [status, output] =
        run(fmt::format("cmake --install '{}' --prefix '{}' --strip", VANDRELO_BUILD_DIR, prefix.native()));
    ASSERT_EQ(status, 0) << output;

    const fs::path docs = prefix / "share/doc/vandrelo";
    const std::pair<const char*, const char*> notices[]{
        {"credits.md", "Quicksand"},
        {"Quicksand.txt", "SIL OPEN FONT LICENSE Version 1.1"},
        {"MuseScore_General.txt", "The above copyright notice and this permission notice shall be"},
        {"CMU_ARCTIC_slt.txt", "Copyright 2003 Carnegie Mellon University"},
    };
    for (const auto& [file, says] : notices)
        EXPECT_THAT(contents(docs / file), HasSubstr(says)) << file;

    for (const auto& [size, folder] : {std::pair{48, "48x48"}, std::pair{256, "256x256"}}) {
        // Bytes 16 to 19 hold the width and 20 to 23 the height, so 24 bytes are the least that
        // can be read; the assertion stops the test before a shorter string is indexed.
        const std::string icon = contents(prefix / "share/icons/hicolor" / folder / "apps/vandrelo.png");
        ASSERT_GE(icon.size(), 24u) << folder;
        // A PNG's width and height are the first two fields of its header, big-endian.
        const auto field = [&](std::size_t at) {
            // The casts keep bytes of 128 and above from becoming negative where char is signed. A
            // width of 256 is stored as 0, 0, 1, 0, which gives 1 << 8.
            return (std::uint8_t(icon[at]) << 24) | (std::uint8_t(icon[at + 1]) << 16) |
                   (std::uint8_t(icon[at + 2]) << 8) | std::uint8_t(icon[at + 3]);
        };
        // The signature's first byte is not a letter, so the name starts at index 1.
        EXPECT_EQ(icon.substr(1, 3), "PNG");
        EXPECT_EQ(field(16), size);
        EXPECT_EQ(field(20), size);
    }

    const fs::path metainfo = prefix / "share/metainfo/org.vandrelo.Vandrelo.metainfo.xml";
    // The validator may print a report even on success, so its text is left open and the status
    // decides; --no-net keeps the test off the network.
    EXPECT_THAT(run(fmt::format("appstreamcli validate --no-net '{}'", metainfo.native())), FieldsAre(0, _));
    EXPECT_THAT(contents(metainfo), AllOf(HasSubstr("<content_rating type=\"oars-1.1\"/>"), HasSubstr("<caption>"),
                                          HasSubstr("<release version=")));
    const fs::path desktop = prefix / "share/applications/vandrelo.desktop";
    // Here the output must be empty too, so a mere warning fails even when the status is 0.
    EXPECT_THAT(run(fmt::format("desktop-file-validate '{}'", desktop.native())), FieldsAre(0, ""));

    // The manual says what --help says, option for option.
    const std::string manual = contents(prefix / "share/man/man6/vandrelo.6");
    EXPECT_THAT(manual, StartsWith(".TH VANDRELO 6"));
    // Manual source writes a hyphen as \-, so the text looked for is \-\-data\-dir, not
    // --data-dir.
    for (const char* option : {"fullscreen", "data\\-dir", "verbose", "version", "help"})
        EXPECT_THAT(manual, HasSubstr(fmt::format("\\-\\-{}", option)));

    // Checks the effect of --strip above. What nm returns for a file without symbols is left open;
    // its message is what counts.
    EXPECT_THAT(run(fmt::format("nm '{}'", (prefix / "bin/vandrelo").native())), FieldsAre(_, HasSubstr("no symbols")));
}

// ./play installs what building and playing need; ./check adds what checking needs, and only that.
TEST_F(ProgramTest, PlayingInstallsNothingThatOnlyCheckingNeeds)
{
    // Reads one package a line, skipping blank lines and # comments. Being a set, the result
    // ignores order and repeats, so a list file can be compared with what the script prints.
    const auto packagesOf = [](const std::string& list) {
        std::set<std::string> packages;
        std::istringstream lines(list);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line[0] != '#')
                packages.insert(line);
        }
        return packages;
    };
    const std::set<std::string> playing = packagesOf(contents(VANDRELO_SOURCE_DIR "/packages.txt"));
    const std::set<std::string> checking = packagesOf(contents(VANDRELO_SOURCE_DIR "/packages-check.txt"));
    for (const char* tool : {"python3", "clang-format", "default-jdk-headless", "libgtest-dev", "pocketsphinx",
                             "appstream", "desktop-file-utils"}) {
        EXPECT_TRUE(checking.contains(tool)) << tool;
        EXPECT_FALSE(playing.contains(tool)) << tool;
    }

    // A machine that has every package but those that only checking needs.
    const fs::path tools = root / "tools";
    std::string installed;
    for (const std::string& package : playing)
        installed += "installed " + package + "\n";
    write(tools / "installed", installed);
    write(tools / "dpkg-query", fmt::format("#!/bin/sh\ncat '{}'\n", (tools / "installed").native()));
    write(tools / "apt-get", "#!/bin/sh\nexit 1\n");
    for (const char* fake : {"dpkg-query", "apt-get"})
        fs::permissions(tools / fake, fs::perms::owner_all);
    const std::string script = VANDRELO_SOURCE_DIR "/tools/scripts/install-packages";
    const std::string path = fmt::format("PATH='{}':/usr/bin:/bin", tools.native());

    EXPECT_THAT(run(fmt::format("{} '{}' --print", path, script)), FieldsAre(0, ""));
    const auto [status, wanted] = run(fmt::format("{} '{}' --print packages.txt packages-check.txt", path, script));
    EXPECT_EQ(status, 0);
    // A package on both lists would count as installed and be missing from the printed ones, so
    // this equality also shows that the two lists do not overlap.
    EXPECT_EQ(packagesOf(wanted), checking);

    // Without sudo, and not as root, it says in one line what to run as root.
    write(tools / "id", "#!/bin/sh\necho 1000\n");
    fs::permissions(tools / "id", fs::perms::owner_all);
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    for (const char* tool : {"bash", "env", "grep", "dirname", "sort", "comm", "sed", "cat"})
        fs::create_symlink(fs::path("/usr/bin") / tool, bin / tool);
    const auto [refused, line] =
        run(fmt::format("PATH='{}':'{}' '{}' packages-check.txt", tools.native(), bin.native(), script));
    EXPECT_NE(refused, 0);
    EXPECT_THAT(line, AllOf(StartsWith("Missing packages; as root, run: apt-get install "), HasSubstr("python3")));
    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
}

// Without the system's package tools, the list is printed whether or not the game has been built.
TEST_F(ProgramTest, TheInstallScriptPrintsThePackagesWhereItCannotInstallThem)
{
    const fs::path tools = root / "tools";
    fs::create_directories(tools);
    // Neither dpkg-query nor apt-get is linked, and this folder is the whole PATH, so a Debian
    // machine looks like another system here.
    for (const char* tool : {"bash", "env", "grep", "dirname", "sort", "comm", "sed", "id", "cat"})
        fs::create_symlink(fs::path("/usr/bin") / tool, tools / tool);
    const auto [status, output] =
        run(fmt::format("PATH='{}' '{}/tools/scripts/install-packages'", tools.native(), VANDRELO_SOURCE_DIR));
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, AllOf(HasSubstr("not a Debian system"), HasSubstr("libsdl2-dev")));
}
