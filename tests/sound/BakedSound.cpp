/*
 * Gathers all that is known of each baked sound: how the sound table plays it, what its recipe
 * says, and its samples as SDL_mixer decodes them. SetUp builds a catalogue by file name from the
 * table, lets the recipes add to it, then decodes each entry into the list that the tests read.
 * The mixer must be open before decoding, because it converts files to the format of the open
 * device.
 */
#include "sound/BakedSound.h"

#include "services/sound/SoundTemplate.h"
#include "utils/ZQUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <yaml-cpp/yaml.h>

namespace {

using Kind = BakedSound::Kind;
using Catalogue = std::map<std::string, BakedSound>;

// The root mean square in decibels. The sum is divided by count, not by the number of samples, so
// a window cut short is measured as if silence filled it: half full, it reads 3 dB lower.
double powerOf(std::span<const float> samples, size_t count)
{
    return decibels(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.) / count));
}

Catalogue soundsOfTheGame()
{
    Catalogue catalogue;
    for (const auto& [key, row] : SoundTemplate::mapdata()) {
        // The title screen and the timer loop these two, whatever their rows say.
        const bool loops = row.loop || key == "start:forest_1" || key == "common:common14";
        std::vector<std::string> paths;
        ZQUtils::split(row.files, ":", paths);
        for (const std::string& path : paths) {
            // Rows that share a file meet in one entry, so a sound can be marked both as looping
            // and as played once.
            BakedSound& sound = catalogue[ZQUtils::getFileBaseName(path)];
            (loops ? sound.isPlayedLooping : sound.isPlayedOnce) = true;
        }
    }
    for (int track = 1; track <= 4; ++track)
        catalogue["background" + std::to_string(track)] = {.kind = Kind::Music, .isPlayedLooping = true};
    return catalogue;
}

void describe(BakedSound& sound, const YAML::Node& recipe)
{
    // A recipe is either a plain list of layers or a map that holds them under "layers". A map
    // without "loop" leaves the length at 0.
    if (recipe.IsMap()) {
        sound.loopSeconds = recipe["loop"].as<double>(0);
        if (recipe["role"].as<std::string>("") == "ambience")
            sound.kind = Kind::Ambience;
    }
    for (const YAML::Node& layer : recipe.IsMap() ? recipe["layers"] : recipe)
        if (layer["say"]) {
            sound.kind = Kind::Speech;
            sound.words += layer["say"].as<std::string>() + " ";
        }
}

std::vector<float> decode(const std::string& path)
{
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!chunk)
        return {};
    // The cast holds only because SetUp opens the mixer with 32-bit float samples and one channel.
    // A file that cannot be loaded gives no samples, which SetUp then catches by its length.
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(float)};
}

} // namespace

double decibels(double amplitude)
{
    // Full scale, 1, is 0 dB, a half is about -6 dB, and silence gives minus infinity.
    return 20 * std::log10(amplitude);
}

double peakOf(std::span<const float> samples)
{
    // The samples must not be empty, since minmax has no result for an empty range.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double BakedSound::seconds() const
{
    return static_cast<double>(samples.size()) / kSampleRate;
}

double BakedSound::loudness() const
{
    // A window is 8820 samples and moves on by 1102, an eighth of it, so a short burst is not
    // missed by falling across two windows.
    constexpr size_t kWindow = kSampleRate / 5;
    double most = -INFINITY;
    for (size_t start = 0; start < samples.size(); start += kWindow / 8)
        most = std::max(most,
                        powerOf(std::span(samples).subspan(start, std::min(kWindow, samples.size() - start)), kWindow));
    return most;
}

double BakedSound::meanPower() const
{
    return powerOf(samples, samples.size());
}

void BakedSounds::SetUp()
{
    // The hint must be set before the device opens. Its priority lets it win over an environment
    // variable that names another driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The final 0 forbids the device any change of format, on which decode relies.
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();

    Catalogue catalogue = soundsOfTheGame();
    for (const auto& file : std::filesystem::directory_iterator(VANDRELO_RECIPES_DIR))
        for (const auto& entry : YAML::LoadFile(file.path())) {
            // Checked before the entry is used, as operator[] would quietly add a sound that the
            // game does not play.
            ASSERT_TRUE(catalogue.contains(entry.first.Scalar())) << "nothing plays " << entry.first;
            describe(catalogue[entry.first.Scalar()], entry.second);
        }
    for (auto& [name, sound] : catalogue) {
        sound.name = name;
        sound.path = VANDRELO_ASSETS_DIR "/sound/" + name + ".mp3";
        sound.samples = decode(sound.path);
        ASSERT_GT(sound.seconds(), 0.1) << name;
        sounds.push_back(std::move(sound));
    }
}

void BakedSounds::TearDown()
{
    Mix_CloseAudio();
    SDL_Quit();
    engine::resetShared();
}

const BakedSound& BakedSounds::named(const std::string& name) const
{
    // An unknown name gives the index one past the end, and at throws for it.
    return sounds.at(std::ranges::find(sounds, name, &BakedSound::name) - sounds.begin());
}

// The pointers lead into the fixture's own list and hold only as long as that list is not changed.
std::vector<const BakedSound*> BakedSounds::ofKind(Kind kind) const
{
    std::vector<const BakedSound*> found;
    for (const BakedSound& sound : sounds)
        if (sound.kind == kind)
            found.push_back(&sound);
    return found;
}
