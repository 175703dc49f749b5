/*
 * Opens pages without tapping their introduction away and checks what it shows and plays, when it
 * takes a tap, and how it gives way to the game. Pages from 1013 on are expected to have a
 * background, other music and a countdown before the game starts. The game's `starts` counter
 * tells whether and how often play began.
 */
#include "PageTest.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"

using namespace engine;
using testing::AnyOf;

using Introduction = PageTest;

TEST_F(Introduction, EveryPageHasItsSentencePictureAndVoice)
{
    for (int number = 1001; number <= kDressUpPage; ++number) {
        SCOPED_TRACE(number);
        openPage(number);
        run(1.f);
        const PageFacts facts = PageFacts::of(number);
        ASSERT_TRUE(introduction());
        EXPECT_EQ(introduction()->find("bg")->isVisible(), number >= 1013);
        saveScreen("introduction-" + std::to_string(number));

        if (number < 1013)
            EXPECT_THAT(audio().currentMusic(), AnyOf("sound/background2.mp3", "sound/background3.mp3"));
        else
            EXPECT_EQ(audio().currentMusic(), "sound/background4.mp3") << "the dress-up page keeps what was playing";
        if (number == kDressUpPage)
            continue;
        EXPECT_TRUE(isSounding(facts.nurseLine()));

        auto* sentence = introduction()->find<Label>("talk");
        EXPECT_EQ(sentence->getText(), facts.sentence);
        const Size box = sentence->getContentSize();
        // The old size is kept first, because this call changes it. With a height of 0 the label
        // takes the height its text needs, which must fit the box from the layout.
        sentence->setBox({box.width, 0});
        EXPECT_LE(sentence->getContentSize().height, box.height) << "the sentence is cut off";
    }
}

TEST_F(Introduction, IgnoresAnEarlyTapAndStartsTheGameOnce)
{
    // Page 1001 starts at the tap itself, while 1015 has a countdown first and so still stands at
    // 0 starts right after it.
    for (const int number : {1001, 1015}) {
        auto& game = dynamic_cast<PlainGame&>(openPage(number));
        run(0.5f);
        const Vec2 home = game.tools[0]->getPosition();
        finger.drag(home, PlainGame::kSore, 100);
        EXPECT_EQ(game.tools[0]->getPosition(), home);
        EXPECT_EQ(game.starts, 0);

        run(0.6f);
        // Three taps in a row must still give one start.
        for (int tap = 0; tap < 3; ++tap)
            finger.tap({700, 100});
        EXPECT_EQ(game.starts, number == 1001 ? 1 : 0);
        run(4.f);
        EXPECT_EQ(game.starts, 1);
        EXPECT_FALSE(introduction());
    }
}

TEST_F(Introduction, TheCountdownCutsTheNurseShort)
{
    openPage(1013);
    run(1.1f);
    finger.tap({700, 400});
    run(0.9f);
    EXPECT_TRUE(isSounding("common:common12"));
    EXPECT_FALSE(isSounding("P013:P013_nurse"));
    saveScreen("countdown-3");
    run(2.4f);
    saveScreen("countdown-go");
}

TEST_F(Introduction, ADamagedDialogDoesNotKeepTheChildFromPlaying)
{
    // Has to be written before the page opens. The game then starts without an introduction, and
    // so without a tap.
    writeAsset("game/json/MiniGameTalking.json", "{");
    expectError("MiniGameTalking");
    EXPECT_EQ(dynamic_cast<PlainGame&>(openPage(1001)).starts, 1);
}
