#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

/// A baked file as the game's mixer decodes it, with what the sound table and its recipe say about it.
struct BakedSound {
    enum class Kind { Effect, Speech, Music, Ambience };

    std::string name;
    std::string path;
    std::vector<float> samples;
    Kind kind = Kind::Effect;
    std::string words;
    bool isPlayedLooping = false;
    bool isPlayedOnce = false;
    /// The length that its recipe gives a loop.
    double loopSeconds = 0;

    double seconds() const;
    /// Decibels: the power of the loudest fifth of a second, and of the whole.
    double loudness() const;
    double meanPower() const;
};

constexpr int kSampleRate = 44100;

double decibels(double amplitude);
double peakOf(std::span<const float> samples);

/// Opens the mixer on a device that nobody hears, and decodes every file of the sound table and the tunes.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const BakedSound& named(const std::string& name) const;
    std::vector<const BakedSound*> ofKind(BakedSound::Kind kind) const;

    std::vector<BakedSound> sounds;
};
