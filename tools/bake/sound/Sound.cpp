/*
 * Plans one job for each entry of a sound YAML file; the job renders the recipe in a temporary
 * studio folder, encodes it and writes the MP3.
 */
#include "sound/Sound.h"

#include "core/Files.h"
#include "sound/Render.h"

#include <yaml-cpp/yaml.h>

namespace bake {

std::vector<Job> planSound(const fs::path& source, const fs::path& assets)
{
    if (source.parent_path() != assets / "sound" || source.extension() != ".yaml")
        return {};

    std::vector<Job> jobs;
    for (const auto& entry : YAML::Load(readFile(source))) {
        const auto name = entry.first.as<std::string>();
        const std::string path = "sound/" + name + ".mp3";
        // The recipe text holds only this entry's YAML, so editing one sound leaves the texts of
        // the others alone. The parsed recipe is captured by value, as the job outlives the loop,
        // and a faulty one throws here while planning.
        jobs.push_back({.source = source,
                        .name = name,
                        .recipe = kSoundCodeVersion + path + YAML::Dump(entry.second),
                        .run = [path, recipe = sound::readRecipe(entry.second)](const fs::path& folder) {
                            const sound::Studio studio(folder / "studio");
                            writeOutput(folder, path, studio.encodeMp3(sound::render(recipe, studio)));
                        }});
    }
    return jobs;
}

} // namespace bake
