/*
 * Tests sound playback in two ways. Most tests open no device: pass() moves the engine's clock on
 * by milliseconds, and the list of voices shows which sounds are still running. SpeakerTest opens
 * SDL's disk driver instead and reads the mixed samples back from the file it writes. Both start
 * from a beep of 100 ms, whose length and level the expected numbers build on.
 */
#include "engine/audio/Audio.h"
#include "support/FileTest.h"

#include <cstring>
#include <thread>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class AudioTest : public FileTest {
protected:
    AudioTest() { writeSound("beep.wav", 100); }

    // The tests compare this list in order, and expect voices in the order they were started.
    static std::vector<EffectId> liveIds()
    {
        std::vector<EffectId> ids;
        for (const Audio::Voice& voice : audio().voices())
            ids.push_back(voice.id);
        return ids;
    }
};

/// Plays through SDL's driver that writes what the speakers would get to a file.
class SpeakerTest : public AudioTest {
protected:
    static constexpr std::size_t kSamplesPerSecond = 2 * 44100;
    /// More than the mixer and the file buffer can have prepared before a change.
    static constexpr std::size_t kLag = kSamplesPerSecond / 5;

    SpeakerTest()
    {
        // SDL reads these variables when the device is opened, so they must be set before
        // openDevice(). The short delay between writes lets the recording grow without waiting for
        // real playing time.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        EXPECT_TRUE(audio().openDevice());
    }

    // The variable belongs to the whole process and would otherwise choose the disk driver for
    // later tests too.
    ~SpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Converting samples may round them.
    static auto isSteadyAt(int level) { return Each(AllOf(Ge(level - 2), Le(level + 2))); }

    /// The next second that is played.
    std::vector<std::int16_t> listen() const
    {
        std::vector<std::int16_t> samples(kSamplesPerSecond);
        const std::size_t size = samples.size() * sizeof(std::int16_t);
        // Sizes in the file are bytes, lengths here are samples of two bytes. Skipping kLag beyond
        // the present end leaves out sound mixed before the caller's last change, so call this
        // after the change to be heard.
        const std::size_t start = fs::file_size(m_recording) + kLag * sizeof(std::int16_t);
        while (fs::file_size(m_recording) < start + size)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::memcpy(samples.data(), contents(m_recording).data() + start, size);
        return samples;
    }

private:
    const fs::path m_recording = root / "speakers.raw";
};

} // namespace

TEST_F(AudioTest, VoicesEndByTheEnginesClockWithPausesLeftOut)
{
    const EffectId plain = audio().playEffect("beep.wav");
    const EffectId paused = audio().playEffect("beep.wav");
    const EffectId loop = audio().playEffect("beep.wav", true);
    // The paused voice has played 60 ms here. The 5000 ms of its pause do not count, so it needs
    // 39 + 1 ms more after resuming to reach 100, while the plain one ends during the pause.
    pass(60);
    audio().pauseEffect(paused);
    pass(39);
    EXPECT_THAT(liveIds(), ElementsAre(plain, paused, loop));
    pass(5000);
    EXPECT_THAT(liveIds(), ElementsAre(paused, loop));
    audio().resumeAllEffects();
    pass(39);
    EXPECT_THAT(liveIds(), ElementsAre(paused, loop));
    pass(1);
    EXPECT_THAT(liveIds(), ElementsAre(loop));
    // Unloading a file also ends the loop that is playing it.
    audio().unloadEffect("beep.wav");
    EXPECT_FALSE(audio().isEffectPlaying("beep.wav"));
}

TEST_F(AudioTest, AVoiceKnowsWhenItStarted)
{
    const std::int64_t start = shared<Clock>().milliseconds();
    audio().playEffect("beep.wav", true);
    pass(250);
    audio().playEffect("beep.wav");
    audio().pauseAllEffects();
    pass(250);
    const std::vector<Audio::Voice> voices = audio().voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].startedAt, start);
    // The start is kept as it was, although the voice was paused for the 250 ms that followed.
    EXPECT_EQ(voices[1].startedAt, start + 250);
}

TEST_F(AudioTest, StaleIdsDoNotReachTheVoiceThatTookTheirPlace)
{
    const EffectId old = audio().playEffect("beep.wav");
    // The first beep ends exactly here, which frees its place for the next one. Its old id must
    // then act on nothing, just like kNoEffect.
    pass(100);
    const EffectId fresh = audio().playEffect("beep.wav");
    for (const EffectId id : {old, kNoEffect}) {
        audio().pauseEffect(id);
        audio().stopEffect(id);
    }
    EXPECT_THAT(liveIds(), ElementsAre(fresh));
    EXPECT_TRUE(audio().isEffectPlaying("beep.wav"));
}

TEST_F(AudioTest, WithAllVoicesBusyAPausedOneGoesFirstAndLoopsLast)
{
    const EffectId loop = audio().playEffect("beep.wav", true);
    const EffectId oldest = audio().playEffect("beep.wav");
    const EffectId paused = audio().playEffect("beep.wav", true);
    audio().pauseEffect(paused);
    // No time passes, so a voice can only vanish by making room for a new one. The limit of 100
    // keeps the test from running forever if the paused one never goes.
    for (int i = 0; i < 100 && std::ranges::count(liveIds(), paused) != 0; ++i)
        audio().playEffect("beep.wav");
    EXPECT_THAT(liveIds(), AllOf(Not(Contains(paused)), Contains(oldest)));

    // With no paused voice left, the oldest one that does not loop gives way, although the loop is
    // older still.
    const EffectId newest = audio().playEffect("beep.wav");
    EXPECT_THAT(liveIds(), AllOf(Not(Contains(oldest)), Contains(loop), Contains(newest)));
}

TEST_F(AudioTest, MusicIsOneTrack)
{
    writeSound("tune.wav", 1000);
    audio().playMusic("beep.wav", true);
    pass(5000);
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    // A new track replaces the paused one and does not take over its pause.
    audio().playMusic("tune.wav", false);
    pass(999);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "tune.wav");
    pass(1);
    EXPECT_EQ(audio().currentMusic(), "");
}

TEST_F(AudioTest, ABadFileIsReportedOnceAndPlaysNothing)
{
    writeAsset("empty.mp3", "");
    writeAsset("text.mp3", std::string(5000, 'x'));
    // Thirty bytes end inside the header of a usual WAV file, before its samples.
    writeAsset("cut.wav", contents(files::fullPath("beep.wav")).substr(0, 30));
    writeAsset("cut.mp3", "\xFF\xFB\x90\x64 and no more");
    for (const char* path : {"missing.mp3", "empty.mp3", "text.mp3", "cut.wav", "cut.mp3"}) {
        // One report is expected for the preload and both plays together. Music reports the same
        // file once more for itself, hence the second expectation below.
        expectError(path);
        audio().preloadEffect(path);
        EXPECT_EQ(audio().playEffect(path), kNoEffect);
        EXPECT_EQ(audio().playEffect(path, true), kNoEffect);

        expectError(path);
        audio().playMusic(path, true);
        EXPECT_FALSE(audio().isMusicPlaying());
    }
}

TEST_F(AudioTest, WithoutADeviceItPlaysSilently)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(audio().openDevice());
    audio().playEffect("beep.wav");
    // Without a device the voice still counts as playing, so game code that waits for a sound
    // works the same.
    EXPECT_TRUE(audio().isEffectPlaying("beep.wav"));
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SpeakerTest, TheTwoVolumesReachWhatIsRunningAndAreSeparate)
{
    writeSound("tune.wav", 100, 1000);
    audio().playMusic("tune.wav", true);
    const EffectId beep = audio().playEffect("beep.wav", true);
    // The levels add up: the beep's 8000 and the tune's 1000. Effects at half volume give 4000 +
    // 1000 = 5000, and without the music 4000.
    EXPECT_THAT(listen(), isSteadyAt(9000));
    audio().setEffectsVolume(0.5f);
    EXPECT_THAT(listen(), isSteadyAt(5000));
    audio().setMusicVolume(0.f);
    EXPECT_THAT(listen(), isSteadyAt(4000));
    audio().pauseEffect(beep);
    // The same file now plays as an effect at half volume, 1000 * 0.5 = 500, while its copy
    // running as music stays silent at volume 0.
    audio().playEffect("tune.wav", true);
    EXPECT_THAT(listen(), isSteadyAt(500));
    audio().stopAllEffects();
    audio().stopMusic();
    audio().setMusicVolume(1.f);
    EXPECT_THAT(listen(), Each(0));
}

TEST_F(SpeakerTest, AnMp3LoopsWithoutAGap)
{
    const std::string mp3 = root / "beep.mp3";
    const std::string encode = fmt::format("lame --quiet '{}' '{}'", files::fullPath("beep.wav"), mp3);
    ASSERT_EQ(std::system(encode.c_str()), 0);

    audio().playEffect(mp3, true);
    // MP3 encoding pads a sound with silence at its ends, which would show as samples near 0 at
    // each turn of the loop. The bound lies far below the beep's 8000 because the coding is lossy.
    EXPECT_THAT(listen(), Each(Gt(2000)));
    audio().stopAllEffects();
    audio().playMusic(mp3, true);
    EXPECT_THAT(listen(), Each(Gt(2000)));
}
