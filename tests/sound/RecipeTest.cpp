/*
 * Runs the real baker as a separate program on one faulty recipe after another. Each must end in
 * an error that gives the file, the line and the reason, with no sound file left in the output.
 */
#include "core/Files.h"
#include "sound/Process.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

TEST(SoundRecipe, AFaultStopsTheBakeWithItsPlaceAndReason)
{
    const std::pair<std::string, std::string> kCases[] = {
        {"[{kazoo: c}]", "unknown key or instrument kazoo"},
        {"[{tone: sine 440}]", "outside a loop, a tone or noise needs a length"},
        {"{meter: 3/4, layers: [{marimba: c6 | c5 | c6 |}]}", "faulty notes"},
        {"[{marimba: z4}]", "the layer is silent"},
        {"[{marimba: c, effects: 'gain 1; touch owned'}]", "sox failed"},
        {"[{say: This takes far too long to say., within: 0.5}]", "the sentence cannot be spoken within 0.5 s"},
    };
    // The process id keeps test runs at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("vandrelo-recipe-" + std::to_string(getpid()));
    for (const auto& [recipe, reason] : kCases) {
        bake::writeFile(folder / "assets/sound/faulty.yaml", "\ncue: " + recipe);
        // Wrapped in a function because the matcher makes the call itself to catch what it throws.
        const auto bakeIt = [&] {
            bake::sound::runProgram(folder,
                                    {VANDRELO_BAKER, "--assets", "assets", "--output", "out", "--cache", "cache"});
        };
        EXPECT_THAT(bakeIt, testing::ThrowsMessage<bake::Error>(testing::AllOf(
                                testing::HasSubstr("faulty.yaml"), testing::HasSubstr("line 2: " + reason))));
        EXPECT_FALSE(exists(folder / "out/sound/cue.mp3"));
    }
    remove_all(folder);
}

} // namespace
