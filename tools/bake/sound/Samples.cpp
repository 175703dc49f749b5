/*
 * Does the arithmetic on raw samples: measuring, gain, contours, fades, trimming, pitch slides,
 * mixing and loops. Levels come in as decibels and are applied as factors, and times become sample
 * counts through samplesIn. Contours are read by interpolation, both as gains over a sound and as
 * semitones that set the reading speed of a slide. Silence measures as minus infinity, so callers
 * must rule it out before deriving a gain from it.
 */
#include "sound/Samples.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr float kLoudnessWindow = 0.2f;
constexpr float kSeamSearch = 0.01f;

float gainOf(float decibels)
{
    return std::pow(10.f, decibels / 20);
}

// Needs at least one value and an index that is not negative. From the last value onwards it holds
// that value instead of reading past the end.
float interpolate(std::span<const float> values, double index)
{
    const auto before = static_cast<size_t>(index);
    if (before + 1 >= values.size())
        return values.back();
    return std::lerp(values[before], values[before + 1], static_cast<float>(index - before));
}

// Maps a sample's place in the sound onto the contour: sample 25 of 100 on {1, 0} lies at 0.25 and
// gives 0.75. A single value is constant; an empty contour is not allowed, so the renderer skips
// the call for one.
float valueAt(Contour contour, size_t index, size_t count)
{
    return interpolate(contour, static_cast<double>(index) / count * (contour.size() - 1));
}

// The floor is worked out once, when the test is made. The comparison is strict, so in an all-zero
// sound nothing counts as audible and trimming empties it.
auto isAudibleIn(const Samples& sound, float decibels)
{
    return [floor = gainOf(peakOf(sound) - decibels)](float sample) { return std::abs(sample) > floor; };
}

} // namespace

size_t samplesIn(float seconds)
{
    return std::lround(static_cast<double>(seconds) * kSampleRate);
}

float secondsOf(const Samples& sound)
{
    return static_cast<float>(sound.size()) / kSampleRate;
}

float peakOf(const Samples& sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

float loudnessOf(const Samples& sound)
{
    const size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // A running sum: each sample enters as the one a window earlier leaves, so the cost does
        // not grow with the window.
        energy += sound[i] * sound[i] - (i < window ? 0 : sound[i - window] * sound[i - window]);
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so a steady 0.05 s blip reads about
    // 6 dB below the same tone held for 0.2 s.
    return static_cast<float>(10 * std::log10(most / window));
}

void amplify(Samples& sound, float decibels)
{
    const float gain = gainOf(decibels);
    for (float& sample : sound)
        sample *= gain;
}

void shape(Samples& sound, Contour gains)
{
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] *= valueAt(gains, i, sound.size());
}

// The first and last samples become exactly 0 when their fade is at least one sample long. Fades
// longer than the sound are cut to its size, and where both overlap their gains multiply.
void fade(Samples& sound, float secondsIn, float secondsOut)
{
    const size_t in = std::min(samplesIn(secondsIn), sound.size());
    const size_t out = std::min(samplesIn(secondsOut), sound.size());
    for (size_t i = 0; i < in; ++i)
        sound[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / out;
}

void trimStart(Samples& sound, float decibels)
{
    sound.erase(sound.begin(), std::ranges::find_if(sound, isAudibleIn(sound, decibels)));
}

void trimEnd(Samples& sound, float decibels)
{
    // The base of the reverse iterator points just past the last audible sample, so that sample is
    // kept.
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), isAudibleIn(sound, decibels)).base(), sound.end());
}

Samples slide(const Samples& sound, Contour semitones, float seconds)
{
    Samples result(samplesIn(seconds));
    double position = 0;
    for (size_t i = 0; i < result.size() && position < sound.size(); ++i) {
        result[i] = interpolate(sound, position);
        // The contour runs over the result, not the source. 12 semitones step 2 samples at a time,
        // an octave up, and -12 steps half a sample. If the source runs out, the rest stays zero.
        position += std::exp2(valueAt(semitones, i, result.size()) / 12);
    }
    return result;
}

void mixInto(Samples& mix, const Samples& sound, float startSeconds)
{
    const size_t start = samplesIn(startSeconds);
    // The mix only ever grows, and gaps are filled with zeros. Sums may pass 1 here; the
    // renderer's final gain deals with the peak.
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += sound[i];
}

Samples closeLoop(const Samples& sound, float seconds)
{
    Samples loop(samplesIn(seconds));
    // With a loop of 2 s, a sound of 2.5 s lays its last half second over the first. Longer tails
    // wrap several times. The size is the divisor, so the time must come to at least one sample.
    for (size_t i = 0; i < sound.size(); ++i)
        loop[i % loop.size()] += sound[i];

    // The encoder takes the file to lie between silences, and would smear a step at either end into a click. So the
    // loop is turned a little, to begin where the wave passes most gently through zero.
    const auto stepAt = [&](size_t i) {
        // The size is added before the 1 is taken away, so that index 0 looks at the last sample
        // and does not wrap below zero.
        return std::abs(loop[i]) + std::abs(loop[(i + loop.size() - 1) % loop.size()]);
    };
    size_t seam = 0;
    for (size_t i = 1; i < std::min(samplesIn(kSeamSearch), loop.size()); ++i)
        if (stepAt(i) < stepAt(seam))
            seam = i;
    // Turning a closed loop changes only where it begins, here by less than 10 ms.
    std::ranges::rotate(loop, loop.begin() + seam);
    return loop;
}

} // namespace bake::sound
