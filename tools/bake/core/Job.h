#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source. The message names the place and the reason; the other jobs still run.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One cached unit of work. It runs only if no job with the same `recipe` and the same contents of `inputs` ever has.
struct Job {
    /// The file that asks for the job: selects it on the command line, and names it in messages.
    fs::path source;
    /// Tells apart the jobs of one source; may be empty if there is only one.
    std::string name;
    /// Everything besides `inputs` that decides the result, starting with the code's version. No absolute paths.
    std::string recipe;
    /// The files whose contents decide the result. `source` is not implied.
    std::vector<fs::path> inputs;
    /// Writes the outputs, under their paths in the game, into an empty folder and leaves nothing else there.
    /// Runs on any thread, beside other jobs. Throws on failure.
    std::function<void(const fs::path& folder)> run;
};

/// Gives the jobs that a file below the folder `assets` asks for: none if it is not of the planner's kind. Called for
/// every file in every bake, so it must be quick. Throws on a faulty source.
using Planner = std::function<std::vector<Job>(const fs::path& source, const fs::path& assets)>;

/// Digests of the baker's own code, made by the build: tools/bake/sound, and all that bakes art.
extern const char* const kSoundCodeVersion;
extern const char* const kArtCodeVersion;

} // namespace bake
