/*
 * Measures the decoded samples of all the game's sounds: their levels against each other, their
 * beginnings and ends, the joins of loops, and their likeness to one another. Most checks work on
 * the samples that the fixture has decoded. For the tunes, listenTo also records what the mixer
 * puts out while it streams, and that is compared with the join computed from the decoded file.
 */
#include "sound/BakedSound.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <latch>
#include <numeric>

namespace {

using Kind = BakedSound::Kind;

// Whole-number division makes this 44 samples, slightly less than a millisecond.
constexpr size_t kMillisecond = kSampleRate / 1000;

std::pair<double, double> loudnessRange(const std::vector<const BakedSound*>& sounds)
{
    std::vector<double> values;
    for (const BakedSound* sound : sounds)
        values.push_back(sound->loudness());
    return {std::ranges::min(values), std::ranges::max(values)};
}

// This is the mean of the decibel values, not the decibels of the mean power, so each sound counts
// alike however loud it is.
double averagePower(const std::vector<const BakedSound*>& sounds)
{
    double sum = 0;
    for (const BakedSound* sound : sounds)
        sum += sound->meanPower();
    return sum / sounds.size();
}

double dot(std::span<const float> a, std::span<const float> b)
{
    // Stops at the end of the shorter wave. The 0. makes the sum a double; a whole 0 would cut off
    // each step's fraction.
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.);
}

/// The sharpest bend in a wave. A click is a bend sharper than those around it.
double sharpestBend(std::span<const float> wave)
{
    float sharpest = 0;
    // The bend is how far a sample strays from the straight line through the two before it: 0.1,
    // 0.2, 0.3 gives 0, while 0.1, 0.2, 0 gives 0.3. Fewer than three samples give 0.
    for (size_t i = 2; i < wave.size(); ++i)
        sharpest = std::max(sharpest, std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
    return sharpest;
}

/// So many samples of a loop's end, followed by as many of its start.
std::vector<float> aroundSeam(const BakedSound& loop, size_t count)
{
    // The loop must have at least count samples, or the range would begin before the wave.
    std::vector<float> wave(loop.samples.end() - count, loop.samples.end());
    wave.insert(wave.end(), loop.samples.begin(), loop.samples.begin() + count);
    return wave;
}

/// What the mixer puts out when it loops a tune, from a position on.
std::vector<float> listenTo(const BakedSound& tune, double position, size_t count)
{
    // Shared with the mixer's audio thread, which fills the samples; the latch tells the test's
    // thread when there are enough.
    struct Recording {
        size_t wanted;
        std::vector<float> samples;
        std::latch full{1};
    } recording{count};

    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(tune.path.c_str()), Mix_FreeMusic);
    Mix_SetPostMix(
        [](void* context, Uint8* bytes, int size) {
            auto& [wanted, samples, full] = *static_cast<Recording*>(context);
            const std::span heard(reinterpret_cast<const float*>(bytes), size / sizeof(float));
            // Silent blocks before the tune comes through are skipped. Once enough is recorded,
            // later blocks are ignored, so the latch is counted down only once.
            if (samples.size() >= wanted || (samples.empty() && peakOf(heard) == 0))
                return;
            samples.insert(samples.end(), heard.begin(), heard.end());
            if (samples.size() >= wanted)
                full.count_down();
        },
        &recording);
    // The -1 loops the tune without end. If it cannot start, the wait is skipped, as no sound
    // would ever release it, and the recording comes back empty.
    if (Mix_FadeInMusicPos(music.get(), -1, 0, position) == 0)
        recording.full.wait();
    // The callback must be removed before returning, because it writes to a recording on this
    // function's stack.
    Mix_SetPostMix(nullptr, nullptr);
    return recording.samples;
}

TEST_F(BakedSounds, AreAudibleUnclippedAndInBalance)
{
    for (const BakedSound& sound : sounds) {
        EXPECT_LE(decibels(peakOf(sound.samples)), -3) << sound.name;
        EXPECT_GT(sound.loudness(), -32) << sound.name;
    }

    const double softestSpeech = loudnessRange(ofKind(Kind::Speech)).first;
    const double loudestEffect = loudnessRange(ofKind(Kind::Effect)).second;
    // Even the softest line has to be more than 2 dB above the loudest effect, and the effects
    // have to lie within 7 dB of each other.
    EXPECT_GT(softestSpeech, loudestEffect + 2);
    for (const BakedSound* effect : ofKind(Kind::Effect))
        EXPECT_GT(effect->loudness(), loudestEffect - 7) << effect->name;
    for (const BakedSound* tune : ofKind(Kind::Music)) {
        // Each tune lies 8 to 12 dB below the average speech.
        EXPECT_NEAR(averagePower(ofKind(Kind::Speech)) - tune->meanPower(), 10, 2) << tune->name;
        EXPECT_GE(tune->seconds(), 30) << tune->name;
    }
}

TEST_F(BakedSounds, OneShotsStartPromptlyAndFadeAtBothEnds)
{
    for (const BakedSound& sound : sounds) {
        if (!sound.isPlayedOnce)
            continue;
        const std::span wave(sound.samples);
        // As amplitudes, the first four samples stay below about 0.016 and the last millisecond
        // below 0.003, so neither end clicks. The third check wants more than 0.0056 within 100
        // ms, so the sound does not start late.
        EXPECT_LT(decibels(peakOf(wave.first(4))), -36) << sound.name;
        EXPECT_LT(decibels(peakOf(wave.last(kMillisecond))), -50) << sound.name;
        EXPECT_GT(decibels(peakOf(wave.first(100 * kMillisecond))), -45) << sound.name;
    }
}

TEST_F(BakedSounds, LoopsCloseWithoutGapOrClick)
{
    constexpr size_t kNear = 30 * kMillisecond;
    constexpr size_t kSeam = 4;
    constexpr double kInaudible = 0.001;
    for (const BakedSound& sound : sounds) {
        if (!sound.isPlayedLooping)
            continue;
        // A loop of 2 s must have 88200 samples, give or take one; more would be heard as a gap at
        // each turn.
        EXPECT_NEAR(sound.samples.size(), sound.loopSeconds * kSampleRate, 1) << sound.name << " is padded";

        const std::span wave(sound.samples);
        // The four samples next to the seam are left out on both sides, so that a click there
        // cannot raise the measure it is held against.
        const double usual = std::max(sharpestBend(wave.first(kNear).subspan(kSeam)),
                                      sharpestBend(wave.last(kNear).first(kNear - kSeam)));
        // The small constant leaves room for loops that are almost silent at the join, where the
        // usual bend is close to 0.
        EXPECT_LT(sharpestBend(aroundSeam(sound, kSeam)), 1.5 * usual + kInaudible) << sound.name;
    }
}

TEST_F(BakedSounds, StreamedTunesComeRoundWithoutAGap)
{
    constexpr size_t kSide = kSampleRate / 10;
    for (const BakedSound* tune : ofKind(Kind::Music)) {
        const std::vector<float> expected = aroundSeam(*tune, kSide);
        // Listening starts 0.3 s before the end and takes in 0.5 s, so the expected 0.1 s on each
        // side of the join lies well inside it.
        const std::vector<float> heard = listenTo(*tune, tune->seconds() - 0.3, 5 * kSide);
        const auto isSame = [](float a, float b) { return std::abs(a - b) < 0.001f; };
        // The whole stretch must appear unbroken, each sample within 0.001. A gap at the join, or
        // an empty recording, finds no match.
        EXPECT_FALSE(std::ranges::search(heard, expected, isSame).empty()) << tune->name;
    }
}

TEST_F(BakedSounds, NoneIsACopyOfAnother)
{
    std::vector<double> norms;
    // Dividing by both norms takes the volume out of the comparison, and the absolute value below
    // also catches a copy turned upside down.
    for (const BakedSound& sound : sounds)
        norms.push_back(std::sqrt(dot(sound.samples, sound.samples)));
    // The correlation is 1 for the same wave at any volume, and near 0 for unrelated ones.
    for (size_t a = 0; a < sounds.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            EXPECT_LT(std::abs(dot(sounds[a].samples, sounds[b].samples)) / (norms[a] * norms[b]), 0.95)
                << sounds[a].name << " and " << sounds[b].name;
}

} // namespace
