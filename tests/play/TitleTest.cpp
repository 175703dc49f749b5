/*
 * Drives the title screen by touch through its intro, animals, toolbar, info panel and play
 * button. What the game asks of the platform goes to the host, which gives prepared answers and
 * records the requests for the tests to count. Answers therefore have to be set before the game
 * asks for them. Much depends on the seconds run since launch, because the same tap means
 * something else during the intro than after it.
 */
#include "core/nurse/DressModel.h"
#include "framework/layout/ZQSpritePList.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/title/Welcome.h"
#include "play/runner/Play.h"
#include "services/ui/VDModalDialog.h"
#include "services/ui/VDToolbar.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

namespace {

constexpr Vec2 kSky{500, 740};

// Waits for the screen on each call, so after a restart it has to be called again; a reference
// from before belongs to the old screen.
ZQLayerJson& layout()
{
    return *GameTest::waitFor<Welcome>().getLayout();
}

// Dereferences the item, so it suits only items known to be there. The store test, which expects
// one to be missing, asks the toolbar itself.
Vec2 toolbarItem(int tag)
{
    return GameTest::centerOf(*findBelow<VDToolbar>(GameTest::scene())->getItemByTag(tag));
}

} // namespace

TEST_F(Play, Title)
{
    launch();
    const ZQLayerJson& title = layout();
    run(1.9f);
    saveScreen("title-1-intro");
    EXPECT_FALSE(title.find("playButton")->isVisible());
    run(3);
    saveScreen("title-2-idle");

    // The names are strings, not character pointers, so that they can be joined into a sound's
    // name, such as "start:panda_s".
    for (const std::string name : {"panda", "lion", "giraffe", "bear", "zebra"}) {
        SCOPED_TRACE(name);
        auto* animal = title.find<ZQSkeletonAnimation>(name);
        finger.tap(animal->getWorldPosition() + Vec2{0, 170});
        EXPECT_EQ(animal->getPlayingAnimationName(), "aniTalk");
        EXPECT_TRUE(isSounding("start:" + name + "_s"));
        run(2);
        EXPECT_EQ(animal->getPlayingAnimationName(), "aniIdle");
    }

    finger.tap(toolbarItem(VDToolbar::kMusicTag));
    EXPECT_TRUE(ZQUtils::getIsBGMusicMute());
    finger.tap(centerOf(*title.find("parents")));
    // The second tap must be swallowed: two taps, but a single request for the dialog.
    finger.tap(centerOf(*title.find("parents")));
    EXPECT_THAT(host.argumentsOf(HostAction::ShowParentsDialog), SizeIs(1));
    pressBackKey();
    EXPECT_THAT(host.argumentsOf(HostAction::Exit), SizeIs(1));

    host.answers[HostAction::Version] = "1.2";
    ZQSpritePList& info = *findBelow<ZQSpritePList>(scene());
    finger.tap(toolbarItem(Welcome::kInfoTag));
    run(1);
    saveScreen("title-3-info");
    // The closing button comes last, since the other two are tapped on the open panel.
    for (const char* button : {"btnContactUs", "btnRateForUs", "btnClose"})
        finger.tap(centerOf(*info.getSubNodeByKey(button)));
    EXPECT_THAT(host.argumentsOf(HostAction::SendMail),
                ElementsAre(EndsWith("|Feedback about Vandrelo!(Android) V1.2")));
    EXPECT_THAT(host.argumentsOf(HostAction::PromptForRating), SizeIs(1));
    run(1);

    finger.tap(centerOf(*title.find("playButton")));
    hub.waitUntilHome();
}

TEST_F(Play, TitleIntroIsCompletedByATouchAtAnyMoment)
{
    launch();
    for (const float moment : {0.1f, 0.9f, 2.2f, 2.8f}) {
        SCOPED_TRACE(moment);
        const ZQLayerJson& title = layout();
        run(moment);
        finger.tap(kSky);
        // No time runs between the tap and these checks, so everything has to be shown by the
        // touch itself.
        for (const char* name : {"leftLayer", "rightLayer", "headline", "monkey", "butterfly01", "playButton"})
            EXPECT_TRUE(title.find(name)->isVisible()) << name;

        run(1);
        // With the intro already complete, this tap must change nothing. Completing it twice would
        // show below as a second nurse or a second request for the button.
        finger.tap(kSky);
        EXPECT_EQ(title.find("leftLayer")->getPosition().x, title.find("rightLayer")->getPosition().x);
        EXPECT_TRUE(isSounding("start:start_nurse"));
        const auto isNurse = [](Node* node) { return dynamic_cast<DressModel*>(node) != nullptr; };
        EXPECT_EQ(std::ranges::count_if(title.find("nurse")->getParent()->getChildren(), isNurse), 1);
        EXPECT_THAT(host.argumentsOf(HostAction::ShowMoreGamesButton), SizeIs(1));
        // Without this, the next round would still hold this round's request and count two instead
        // of one.
        host.requests.clear();
        restart();
    }
}

// A tap during the intro only completes it: the play button then comes in, and takes taps once it stands.
TEST_F(Play, TitlePlayButtonTakesTapsOnceItHasComeIn)
{
    launch();
    const ZQLayerJson& title = layout();
    // All three taps land on this one point, so only their timing differs: the first completes the
    // intro, the second comes 0.2 seconds later and is ignored, and the third, after another 0.5,
    // starts the game.
    const Vec2 middle = director().getVisibleOrigin() + director().getVisibleSize().center();
    run(1.5f);
    finger.tap(middle);
    EXPECT_TRUE(title.find("playButton")->isVisible());
    run(0.2f);
    finger.tap(middle);
    run(0.5f);
    EXPECT_NE(running<Welcome>(), nullptr);

    finger.tap(middle);
    hub.waitUntilHome();
}

TEST_F(Play, TitleLeavesOutWhatAStoreForbids)
{
    // Set before the launch, so that the title finds them while it is being built.
    host.answers[HostAction::StoreName] = "China_Telecom";
    host.answers[HostAction::Channel] = "GOOGLE_PLAY";
    launch();
    const Node& parents = *layout().find("parents");
    run(4);
    EXPECT_EQ(findBelow<VDToolbar>(scene())->getItemByTag(Welcome::kInfoTag), nullptr);
    // The parents' button is kept off the screen by its place: its lower edge lies above the top.
    EXPECT_GT(parents.getBoundingBox().y, director().getWinSize().height);
    EXPECT_FALSE(findBelow<ZQSpritePList>(scene())->getSubNodeByKey("btnLikeUs")->isVisible());
}
