/*
 * Plays music and effects through the static helpers of ZQUtils and CommonBase and checks what the
 * engine's audio() then reports. The fixture writes four small sound files and registers one
 * effect, under the key "button", before each test. Since the helpers hold their state outside the
 * fixture, what a test expects depends on the exact order of its calls: mute, play, pause and
 * resume.
 */
#include "support/FileTest.h"
#include "utils/CommonBase.h"
#include "utils/ZQUtils.h"

using namespace engine;
using namespace testing;

namespace {

class MusicTest : public FileTest {
protected:
    static constexpr auto kTrack = "sound/background2.mp3";

    MusicTest()
    {
        for (const char* path : {kTrack, "sound/background3.mp3", "sound/button.mp3", "other/button.mp3"})
            writeSound(path, 100);
        ZQUtils::addEffect("sound/button.mp3");
    }

    // Sets both switches together, so that music and effects can be checked side by side.
    static void mute(bool on)
    {
        ZQUtils::setIsBGMusicMute(on);
        ZQUtils::setIsEffectMute(on);
    }
};

} // namespace

TEST_F(MusicTest, MutingByVolumeLetsEverythingPlayOn)
{
    CommonBase::playBgMusic(2);
    mute(true);
    // Set while muted, the volume has to be remembered, not applied: it reads 0 now and 0.5 once
    // the mute ends.
    ZQUtils::setBackgroundMusicVolume(0.5f);
    EXPECT_NE(ZQUtils::playEffect("button"), kNoEffect);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 0.f);
    EXPECT_EQ(audio().effectsVolume(), 0.f);

    mute(false);
    EXPECT_EQ(audio().musicVolume(), 0.5f);
    EXPECT_EQ(audio().effectsVolume(), 1.f);
}

TEST_F(MusicTest, TheSwitchesOutliveARestart)
{
    EXPECT_FALSE(ZQUtils::getIsBGMusicMute() || ZQUtils::getIsEffectMute());
    mute(true);
    restartEngine();
    // The effect is registered again after the restart but the mutes are not, so the zero volumes
    // below can only come from stored switches.
    ZQUtils::addEffect("sound/button.mp3");
    ZQUtils::playEffect("button");
    CommonBase::playBgMusic(2);
    EXPECT_EQ(audio().musicVolume(), 0.f);
    EXPECT_EQ(audio().effectsVolume(), 0.f);
}

TEST_F(MusicTest, MutingOtherwisePausesOrSkips)
{
    // From here on muting stops playback instead of turning the volume down to 0.
    ZQUtils::setVolume0ToMute(false);
    CommonBase::playBgMusic(2);
    ZQUtils::playEffect("button", true);
    mute(true);
    EXPECT_FALSE(audio().isMusicPlaying() || audio().isEffectPlaying("sound/button.mp3"));
    mute(false);
    EXPECT_TRUE(audio().isMusicPlaying() && audio().isEffectPlaying("sound/button.mp3"));

    mute(true);
    EXPECT_EQ(ZQUtils::playEffect("button"), kNoEffect);
    EXPECT_NE(ZQUtils::playEffectForce("button"), kNoEffect);
    // A track asked for during the mute is held back, and it, not the earlier one, starts when the
    // mute ends.
    CommonBase::playBgMusic(3);
    EXPECT_FALSE(audio().isMusicPlaying());
    mute(false);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "sound/background3.mp3");
}

TEST_F(MusicTest, OnlyAPlayingTrackComesBackFromTheBackground)
{
    CommonBase::playBgMusic(2);
    ZQUtils::playEffect("button", true);
    ZQUtils::pauseMusic();
    EXPECT_EQ(audio().currentMusic(), "");
    ZQUtils::resumeMusic();
    EXPECT_EQ(audio().currentMusic(), kTrack);
    // The looping effect is gone after the pause, and resuming brings back only the music.
    EXPECT_THAT(audio().voices(), IsEmpty());

    CommonBase::stopBgMusic();
    ZQUtils::resumeMusic();
    CommonBase::playBgMusic(2); // Still the track last asked for.
    EXPECT_EQ(audio().currentMusic(), "");
    // The .png name leads to the .mp3 beside it, and being a new request it starts the track that
    // asking for number 2 again did not.
    CommonBase::playBgMusic("sound/background2.png");
    EXPECT_EQ(audio().currentMusic(), kTrack);
}

TEST_F(MusicTest, AKeysFirstEntryWins)
{
    // The key "button" is taken, so nothing is added and index 1 stays empty. The plain addEffect
    // below does append a second entry.
    ZQUtils::addEffectOnce("other/button.mp3");
    EXPECT_EQ(ZQUtils::playEffectByIndex(1), kNoEffect);
    ZQUtils::addEffect("other/button.mp3");
    // Releasing keeps the entry: "button" still finds the first file afterwards.
    ZQUtils::releaseEffect("sound/button.mp3");
    ZQUtils::playEffect("button");
    ZQUtils::playEffectByIndex(1);
    EXPECT_THAT(audio().voices(), ElementsAre(Field(&Audio::Voice::path, "sound/button.mp3"),
                                              Field(&Audio::Voice::path, "other/button.mp3")));

    ZQUtils::clearEffect();
    EXPECT_EQ(ZQUtils::playEffect("button"), kNoEffect);
    EXPECT_THAT(audio().voices(), IsEmpty());
}
