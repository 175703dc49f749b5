#pragma once

#include <span>
#include <vector>

namespace bake::sound {

/// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

/// Values spread evenly over the length of a sound and joined by straight lines.
using Contour = std::span<const float>;

inline constexpr int kSampleRate = 44100;

size_t samplesIn(float seconds);
float secondsOf(const Samples& sound);

/// Both in decibels below full scale. Loudness is the power of the loudest fifth of a second.
float peakOf(const Samples& sound);
float loudnessOf(const Samples& sound);

void amplify(Samples& sound, float decibels);
void shape(Samples& sound, Contour gains);
void fade(Samples& sound, float secondsIn, float secondsOut);

/// Cuts away what lies more than so many decibels below the peak.
void trimStart(Samples& sound, float decibels);
void trimEnd(Samples& sound, float decibels);

/// Plays the sound for so many seconds, like a tape whose speed follows a contour of semitones.
Samples slide(const Samples& sound, Contour semitones, float seconds);

void mixInto(Samples& mix, const Samples& sound, float startSeconds);

/// Folds what rings past the end back onto the start, so that the sound follows itself without a seam.
Samples closeLoop(const Samples& sound, float seconds);

} // namespace bake::sound
