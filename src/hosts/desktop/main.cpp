/*
 * Runs the game as a desktop program and turns its outcome into an exit status. `main` settles the
 * command line first, so that a mistake, help or version ends the program before a window opens.
 * `play` then finds the assets, opens the window, chooses where progress is saved and runs the
 * main loop. What it builds comes down in the reverse order: the loop, the shared objects, then
 * the window.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"
#include "hosts/common/Folders.h"
#include "hosts/desktop/Allocator.h"
#include "hosts/desktop/MainLoop.h"
#include "hosts/desktop/Options.h"
#include "utils/Product.h"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kUsageError = 2;

int fail(std::string_view reason, int status = EXIT_FAILURE)
{
    fmt::print(stderr, "vandrelo: {}\n", reason);
    return status;
}

/// Runs `probe` with the error stream closed off: display and sound drivers chatter there about all that they try.
void quietly(const Options& options, const std::function<void()>& probe)
{
    if (options.verbose)
        return probe();
    // A copy of the real error stream, kept so that it can be put back after the probe.
    const int errors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    probe();
    ::dup2(errors, STDERR_FILENO);
    ::close(nowhere);
    ::close(errors);
}

int play(const Options& options)
{
    const std::filesystem::path assets = folders::assetsOf("/proc/self/exe");
    if (assets.empty())
        return fail("the game's pictures and sounds are missing; build them with ./play, or install the game again");
    files::addAssetFolder(assets.native());

    // Optional, so that it can be built inside the quiet probe and still outlive it, the loop and
    // the shared objects.
    std::optional<Window> window;
    quietly(options, [&] { window.emplace(options.fullscreen); });
    if (!window->failure().empty())
        return fail(window->failure());

    const std::string data = options.dataFolder.empty() ? folders::data().native() : options.dataFolder;
    // Without a folder the game still runs; it just has nowhere to save.
    if (data.empty())
        log::error("cannot save the progress: there is no home folder; name a folder with --data-dir");
    else
        files::setWritableFolder(data);

    bool hasPlayed = false;
    {
        MainLoop loop(*window);
        quietly(options, [] { audio().openDevice(); });
        hasPlayed = loop.run();
    }
    // Textures and sounds must go before the window takes the GL context and SDL with it.
    resetShared();
    return hasPlayed ? EXIT_SUCCESS : fail("the game could not start");
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
/// The session bus library, which SDL opens under X, never frees one block of its own.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv)
{
    configureAllocator();
    // `argc` may be 0, and the range must then be empty rather than start past its end.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const Options options = Options::parse(arguments);
    if (!options.mistake.empty())
        return fail(options.mistake + " (try --help)", kUsageError);
    // Help wins when both are asked for.
    if (options.help || options.version) {
        fmt::print("{}", options.help ? Options::usage() : fmt::format("{} {}\n", product::kName, product::kVersion));
        return EXIT_SUCCESS;
    }
    log::setVerbose(options.verbose);
    return play(options);
}
