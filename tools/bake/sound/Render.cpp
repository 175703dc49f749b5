/*
 * Renders each layer of a recipe through the Studio, mixes the layers at their start times and
 * sets the result to the loudness of its role. A layer is recorded, then bent, treated, cut to
 * length, shaped and faded, and only then levelled, because each earlier step can change its
 * loudness. The mix is either folded into a loop or trimmed and faded, and its final gain is
 * measured after that.
 */
#include "sound/Render.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace bake::sound {
namespace {

// Decibels
constexpr float kSpeechLoudness = -14.5f;
constexpr float kEffectLoudness = -19;
constexpr float kLoopLoudness = -22;
constexpr float kMusicLoudness = -23.5f;
constexpr float kAmbienceLoudness = -29;
constexpr float kPeakCeiling = -3.8f; // Leaves room for the encoder's overshoot.
constexpr float kSilence = -80;
// Counted downwards from the peak: 46 decibels is about 1/200 of its amplitude.
constexpr float kTailFloor = 46;

// Seconds
constexpr float kFadeIn = 0.003f;
constexpr float kFadeOut = 0.02f;
constexpr float kBedOverlap = 0.03f;
constexpr float kLongestCutFade = 0.25f;

constexpr float kCalmPace = 0.97f;
constexpr float kFastestPace = 1.3f;

// Each retry speeds up by the measured overrun and a little more, so the pace keeps rising until
// the sentence fits or the limit is passed. With 2 s allowed and 2.2 s spoken, 0.97 becomes 0.97 *
// 1.1 * 1.02, about 1.09; at 3 s spoken it would be 1.48, and the sentence is refused. Without a
// limit the first try is taken.
Samples speakInTime(const Layer& layer, const Studio& studio)
{
    constexpr float kPaceMargin = 1.02f;
    for (float pace = kCalmPace; pace <= kFastestPace;) {
        Samples speech = studio.speak(layer.text, pace);
        if (layer.within == 0 || secondsOf(speech) <= layer.within)
            return speech;
        pace *= secondsOf(speech) / layer.within * kPaceMargin;
    }
    throw Error(fmt::format("the sentence cannot be spoken within {} s", layer.within));
}

Samples record(const Layer& layer, float seconds, const Notation& notation, const Studio& studio)
{
    if (layer.source == Source::Speech)
        return speakInTime(layer, studio);
    if (layer.source == Source::Notes)
        return studio.play(*layer.instrument, layer.text, notation);
    // A slide upwards uses the sound up faster.
    const float highest = layer.slide.empty() ? 0 : std::ranges::max(layer.slide);
    // A slide that reaches 12 semitones plays at double speed there, so 1 s of result gets 2 s of
    // material. The highest point is assumed throughout, which can leave some unused but never too
    // little.
    return studio.synthesise(layer.text, seconds * std::exp2(highest / 12));
}

Samples renderLayer(const Layer& layer, const Recipe& recipe, const Studio& studio)
{
    // A bed runs all the way round a loop, and its end fades across its start.
    const bool isBed = layer.source == Source::Synth && layer.length == 0;
    const float seconds = isBed ? recipe.loop + kBedOverlap : layer.length;

    Samples sound = record(layer, seconds, recipe.notation, studio);
    // Must come before any gain is derived from a level: an all-zero sound has a peak of minus
    // infinity, which falls below the limit too.
    if (peakOf(sound) < kSilence)
        throw Error("the layer is silent");
    if (!layer.slide.empty())
        sound = slide(sound, layer.slide, seconds);
    if (!layer.effects.empty())
        sound = studio.apply(std::move(sound), layer.effects);
    // Effects may lengthen or shorten the sound, so the length is enforced after them, by cutting
    // or by adding zeros. Notes and speech without a length keep their natural one.
    if (seconds > 0)
        sound.resize(samplesIn(seconds));
    if (!layer.shape.empty())
        shape(sound, layer.shape);

    // The two straight fades of a bed add up to nearly 1 where closeLoop lays its end over its
    // start, so the level holds there. A cut sound without a shape gets a longer fade-out: 0.15 s
    // for a length of 0.3 s, and 0.25 s from 0.5 s upwards.
    if (isBed)
        fade(sound, kBedOverlap, kBedOverlap);
    else if (seconds > 0 && layer.shape.empty())
        fade(sound, kFadeIn, std::min(seconds / 2, kLongestCutFade));
    else
        fade(sound, kFadeIn, kFadeOut);
    // All layers start out equally loud, so that a recipe's levels mean the same for every instrument.
    amplify(sound, layer.level - loudnessOf(sound));
    return sound;
}

float loudnessFor(const Recipe& recipe)
{
    switch (recipe.role) {
    case Role::Speech:
        return kSpeechLoudness;
    case Role::Music:
        return kMusicLoudness;
    case Role::Ambience:
        return kAmbienceLoudness;
    case Role::Effect:
        break;
    }
    return recipe.loop > 0 ? kLoopLoudness : kEffectLoudness;
}

} // namespace

Samples render(const Recipe& recipe, const Studio& studio)
{
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        try {
            const Samples sound = renderLayer(layer, recipe, studio);
            for (const float start : layer.at)
                mixInto(mix, sound, start);
        } catch (const Error& error) {
            throw Error(fmt::format("line {}: {}", layer.line, error.what()));
        }
    }

    if (recipe.loop > 0) {
        // A loop gets no fade, which would be heard as a dip on every round. Otherwise the trim
        // comes first, so that the fade covers the end that is kept.
        mix = closeLoop(mix, recipe.loop);
    } else {
        trimEnd(mix, kTailFloor);
        fade(mix, kFadeIn, kFadeOut);
    }
    // The smaller gain wins. An effect measured at -30 with a peak of -6 would need 11 dB to reach
    // -19, but the ceiling allows 2.2, so a sharp, short sound may end up quieter than its role.
    amplify(mix, std::min(loudnessFor(recipe) + recipe.level - loudnessOf(mix), kPeakCeiling - peakOf(mix)));
    return mix;
}

} // namespace bake::sound
