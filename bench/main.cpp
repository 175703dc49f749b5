// Measures at 1363 x 768 in an offscreen window: Floor, then each screen's frames, steps and loads, then sprites.
// --benchmark_filter=REGEX picks benchmarks by the names they are registered with, such as Frame/hub$ for the hub's
// frames alone. With --save-screens=DIR it writes instead the picture of each screen as it is measured, to compare
// renderings.
#include "bench/Harness.h"
#include "bench/Screens.h"
#include "bench/Sprites.h"
#include "bench/Targets.h"
#include "hosts/desktop/Allocator.h"
#include "hosts/desktop/RasteriserThreads.h"

#include <cstdlib>
#include <string_view>

#include <unistd.h>

/// The GL driver keeps memory until the process ends.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}

namespace {

constexpr std::string_view kSaveScreens = "--save-screens=";

/// Takes the option out of the arguments, and gives its folder; empty without it.
std::string takeScreensFolder(int& argc, char** argv)
{
    std::string folder;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i > 0 && argument.starts_with(kSaveScreens))
            folder = argument.substr(kSaveScreens.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    // The heap behaves as the game's does.
    configureAllocator();
    // The rasteriser takes as many threads as it would for the game on a display of the bench's size.
    rasteriser::chooseThreads({Harness::kWidth, Harness::kHeight});
    // No window is shown and no sound is heard, unless asked for.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string screensFolder = takeScreensFolder(argc, argv);
    try {
        const Selection selection = Selection::takeFrom(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return EXIT_FAILURE;
        if (!screensFolder.empty())
            return harness().saveScreens(screensFolder) ? EXIT_SUCCESS : EXIT_FAILURE;
        benchmark::AddCustomContext("GL_RENDERER", harness().renderer());
        registerScreenBenchmarks(selection);
        registerSpriteBenchmarks(selection);
        TargetReporter reporter(::isatty(STDOUT_FILENO) ? TargetReporter::OO_ColorTabular : TargetReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vandrelo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
