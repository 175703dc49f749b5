/*
 * Keeps effect files by path and decodes them on demand. `samples` finds or reads the entry and,
 * if it has no samples, trims old ones before decoding, so the newest sound comes on top of the
 * budget.
 */
#include "engine/audio/SoundBank.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// About a minute and a half of sound.
constexpr std::size_t kSampleBudget = 16 << 20;

} // namespace

void SoundBank::preload(std::string_view path)
{
    sound(path);
}

void SoundBank::unload(std::string_view path)
{
    m_sounds.erase(std::string(path));
}

std::shared_ptr<Mix_Chunk> SoundBank::samples(std::string_view path, const Mixer& mixer)
{
    Sound& wanted = sound(path);
    wanted.lastPlay = ++m_plays;
    if (wanted.bytes && !wanted.samples) {
        dropOldSamples();
        wanted.samples = mixer.decodeEffect(*wanted.bytes, path);
        // The entry stays without bytes, so the file is not read or reported again until it is
        // unloaded.
        if (!wanted.samples)
            wanted.bytes.reset();
    }
    return wanted.samples;
}

SoundBank::Sound& SoundBank::sound(std::string_view path)
{
    const auto [entry, isNew] = m_sounds.try_emplace(std::string(path));
    if (isNew)
        entry->second.bytes = files::read(path);
    return entry->second;
}

// A running voice shares its samples, so dropping them here never cuts it short.
void SoundBank::dropOldSamples()
{
    std::vector<Sound*> decoded;
    for (auto& [path, sound] : m_sounds) {
        if (sound.samples)
            decoded.push_back(&sound);
    }
    // Newest first, with dropped ones still counted, so everything older goes too: 10, 4 and 5 MiB
    // add up to 10, 14 and 19, and the third is dropped.
    std::ranges::sort(decoded, std::greater{}, &Sound::lastPlay);
    std::size_t total = 0;
    for (Sound* sound : decoded) {
        total += sound->samples->alen;
        if (total > kSampleBudget)
            sound->samples.reset();
    }
}

} // namespace engine
