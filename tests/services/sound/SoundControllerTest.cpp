/*
 * Plays sounds by key through the controller and compares the result with the voices that the
 * audio engine really holds. Further tests check the table behind the keys and the language
 * setting from which a table can take its contents. Time is moved on by run, so durations, delays
 * and pauses are checked by adding up its arguments. OrderedRow and LanguageRow are one-row tables
 * for cases that should not depend on the game's own rows.
 */
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "services/Common.h"
#include "support/HeadlessTest.h"
#include "utils/ZQUtils.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// One key with three files, separated by colons, which are to be played in turn.
struct OrderedRow : ConfigDataTemplate<OrderedRow> {
    std::string key = "test:wood";
    std::string mode = "Order";
    std::string files = "sound/wood.mp3:sound/wood1.mp3:sound/wood2.mp3";
    float duration = 0;
    float delay = 0;
    bool loop = false;

    static std::vector<OrderedRow> makeRows() { return {OrderedRow{}}; }
};

class SoundController : public HeadlessTest {
protected:
    static std::vector<EffectId> voices()
    {
        std::vector<EffectId> ids;
        for (const Audio::Voice& voice : audio().voices())
            ids.push_back(voice.id);
        return ids;
    }

    // The controller is taken by value, so plays go through a copy. Each sound is stopped before
    // the next starts, which keeps the latest play at voice 0; a play that stays silent makes
    // at(0) throw.
    template <class Controller>
    static std::vector<std::string> filesPlayed(Controller controller, std::string_view key, int times)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < times; ++i) {
            controller.play(key);
            paths.push_back(audio().voices().at(0).path);
            controller.stop(key);
        }
        return paths;
    }

    VDAudioControllerT<SoundTemplate>& sound = Common::sound;
};

TEST_F(SoundController, AKeyWithoutARowIsSilent)
{
    EXPECT_EQ(sound.play("general:Button"), kNoEffect);
    // Asking for a duration and a loop does not make up for the missing row, and pausing, resuming
    // or stopping such a key has no effect.
    EXPECT_EQ(sound.play("general:sfx_05", 1, 0, true), kNoEffect);
    sound.pause("general:sfx_05");
    sound.resume("general:sfx_05");
    sound.stop("general:sfx_05");
    EXPECT_FALSE(sound.hasChannel("general:sfx_05"));
    EXPECT_THAT(voices(), IsEmpty());
}

// The key remembers only its latest voice. After two plays, stop ends the second, and the first
// has to run out by itself.
TEST_F(SoundController, OneShotsOverlapAndStopReachesTheLatest)
{
    const EffectId first = sound.play("general:finish01");
    const EffectId second = sound.play("general:finish01");
    EXPECT_THAT(voices(), ElementsAre(first, second));
    EXPECT_FALSE(sound.isPlaying("general:finish01")) << "only timed plays count";
    sound.stop("general:finish01");
    EXPECT_THAT(voices(), ElementsAre(first));
}

TEST_F(SoundController, AKeyNeverLeavesALoopBehind)
{
    sound.play("P011:move");
    const EffectId again = sound.play("P011:move");
    run(5);
    EXPECT_THAT(voices(), ElementsAre(again));

    // A one-shot also replaces the loop that the key had running, so a single stop leaves no voice
    // at all.
    sound.play("P011:move", 0, 0, false);
    sound.stop("P011:move");
    EXPECT_THAT(voices(), IsEmpty());
}

TEST_F(SoundController, ATimedLoopIsCutAfterItsDurationWithoutItsPauses)
{
    // Only sounding time counts: 1 s before the pause and 0.4 s after it make 1.4 s, still
    // playing, and 0.3 s more make 1.7 s, past the end. The 3 s of pause are left out.
    sound.play("P010:scrub_10");
    run(1);
    sound.pause("P010:scrub_10");
    run(3);
    EXPECT_FALSE(sound.isPlaying("P010:scrub_10"));
    EXPECT_FALSE(audio().isEffectPlaying("sound/scrub.mp3"));

    sound.resume("P010:scrub_10");
    run(0.4f);
    EXPECT_TRUE(sound.isPlaying("P010:scrub_10"));
    EXPECT_TRUE(audio().isEffectPlaying("sound/scrub.mp3"));
    run(0.3f);
    EXPECT_FALSE(sound.isPlaying("P010:scrub_10"));
    EXPECT_THAT(voices(), IsEmpty());
}

TEST_F(SoundController, ADelayedPlayCountsItsDurationFromItsStart)
{
    // The arguments are a duration of 1 s, a delay of 0.5 s and a loop. Nothing sounds yet, so
    // there is no id to return.
    EXPECT_EQ(sound.play("P011:move", 1, 0.5f, true), kNoEffect);
    run(0.4f);
    EXPECT_THAT(voices(), IsEmpty());
    EXPECT_FALSE(sound.isPlaying("P011:move"));
    // Now 1.4 s have passed. The sound runs from 0.5 to 1.5 s, so it is still there; a duration
    // counted from the call would have ended it at 1 s.
    run(1);
    ASSERT_THAT(voices(), SizeIs(1));
    const EffectId id = voices()[0];
    run(0.4f);
    EXPECT_THAT(voices(), IsEmpty());

    // A delayed play returns the id that the key had last, here of a voice that has already ended.
    // An id from a delayed play therefore does not prove that something sounds.
    EXPECT_EQ(sound.play("P011:move", 0, 0.5f, true), id);
    sound.play("P014:fire");
    sound.stopAll();
    // Long enough to pass the delay of 0.5 s, so a play still waiting would show up as a voice.
    run(1);
    EXPECT_THAT(voices(), IsEmpty()) << "stopping drops what was waiting too";
}

TEST_F(SoundController, ChoosesAmongAKeysFilesByItsMode)
{
    const auto eggs = filesPlayed(sound, "P007:egg", 30);
    // No file may come twice running, and within thirty plays all three must turn up.
    EXPECT_EQ(std::ranges::adjacent_find(eggs), eggs.end());
    EXPECT_THAT(std::set(eggs.begin(), eggs.end()), SizeIs(3));

    // A new controller starts at the first file, and the fourth play wraps round to it again.
    EXPECT_THAT(filesPlayed(VDAudioControllerT<OrderedRow>(), "test:wood", 4),
                ElementsAre("sound/wood.mp3", "sound/wood1.mp3", "sound/wood2.mp3", "sound/wood.mp3"));
}

TEST_F(SoundController, PreloadingRegistersEachFileOnce)
{
    sound.preload("P004"); // Nine keys, two of which share a file.
    sound.preload("P004");
    sound.preload("game");
    // Nine keys with one shared file take the indexes 0 to 7, and the second preload adds none, so
    // the next group's file gets 8.
    EXPECT_EQ(ZQUtils::getEffectIndexByKey("gamewin_nurse_1"), 8);

    // Clearing forgets the indexes, and -1 stands for a file that is not registered. A key can
    // still be played afterwards without a new preload.
    sound.clearAll();
    EXPECT_EQ(ZQUtils::getEffectIndexByKey("scrub"), -1);
    EXPECT_NE(sound.play("P004:earclean"), kNoEffect);

    Common::loadCommonEffect();
    for (const char* key : {"common:common12", "general:button", "start:logo"})
        EXPECT_TRUE(sound.hasChannel(key)) << key;
}

using SoundTable = SoundController;

TEST_F(SoundTable, ListsWholeGroupsAndWholeKeysInKeyOrder)
{
    // A name matches a whole group, with or without its colon, or one whole key. Case matters, and
    // neither a mere beginning such as "gen" nor an empty name matches.
    const std::pair<const char*, size_t> kCases[] = {
        {"general", 25}, {"general:", 25}, {"General", 0},          {"gen", 0},
        {"", 0},         {"game", 1},      {"P018:P018_nurse2", 0}, {"general:button", 1},
    };
    for (const auto& [name, count] : kCases)
        EXPECT_THAT(SoundTemplate::Lis(name), SizeIs(count)) << name;
    EXPECT_EQ(SoundTemplate::Lis("general").front()->key, "general:atomizing");
    EXPECT_THAT(SoundTemplate::mapdata(), SizeIs(205));
    EXPECT_TRUE(hasKey("general:button"));
    EXPECT_FALSE(hasKey("general"));
}

TEST_F(SoundTable, EveryFileIsBaked)
{
    for (const auto& [key, row] : SoundTemplate::mapdata()) {
        std::vector<std::string> paths;
        ZQUtils::split(row.files, ":", paths);
        for (const std::string& path : paths)
            EXPECT_TRUE(files::exists(path)) << key << " needs " << path;
    }
}

// The key is read from the setting when the row is made, so it tells under which language the
// table was built.
struct LanguageRow : ConfigDataTemplate<LanguageRow> {
    std::string key = ConfigLanguageSetting::instance()->getCurLanguageName();

    static std::vector<LanguageRow> makeRows() { return {LanguageRow{}}; }
};

using LanguageSetting = SoundController;

TEST_F(LanguageSetting, ATableIsRebuiltOnlyForAnotherLanguage)
{
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Dutch);
    const LanguageRow* row = LanguageRow::find("Dutch");
    ASSERT_NE(row, nullptr);
    LanguageRow::InitData();
    // The same address shows that InitData kept the rows. Once the language changes, the table is
    // rebuilt and this pointer must not be used any more.
    EXPECT_EQ(LanguageRow::find("Dutch"), row);

    ConfigLanguageSetting::instance()->setCurLanguage(Language::German);
    EXPECT_EQ(userDefaults().getInt("LanguageType"), 4);
    EXPECT_EQ(LanguageRow::find("Dutch"), nullptr);
    EXPECT_NE(LanguageRow::find("German"), nullptr);
}

TEST_F(LanguageSetting, FollowsTheDeviceUnlessAChoiceIsSaved)
{
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "French");
    // A saved -1 follows the device, here French through LANG. Other numbers outside the known
    // languages, such as 13 and -2, give "Default".
    for (const auto& [saved, name] : {std::pair{12, "Arabic"}, {13, "Default"}, {-2, "Default"}, {-1, "French"}}) {
        userDefaults().setInt("LanguageType", saved);
        // The setting is held in a shared instance; releasing it makes the next call to instance
        // read the saved number afresh.
        ConfigLanguageSetting::release();
        EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), name);
    }
    // The environment belongs to the whole process, so a value left here would reach the tests
    // that run later.
    unsetenv("LANG");
}

} // namespace
