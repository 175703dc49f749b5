/*
 * Plays a small puppet skeleton and checks its bones, its track events and its pixels. The fixture
 * writes the puppet's files, loads them and adds a node that records events as text. Tests set or
 * queue animations on numbered tracks, advance time with update() or step(), and then compare bone
 * fields or the recorded text. The last tests give missing names and broken files, which must be
 * logged and refused.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/Mutations.h"
#include "support/Puppet.h"

#include <fmt/core.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kPlace{400, 300};

// Turns track events into strings so that a test can compare their order. A start is named through
// the track's current entry, so the track must already hold the new animation when the event is
// sent.
class WatchedSkeleton : public SkeletonNode {
public:
    using SkeletonNode::SkeletonNode;

    std::vector<std::string> heard;
    std::function<void(int track)> onComplete = [](int) {};

private:
    void onTrackEvent(int track, TrackEvent event, const SkeletonEvent* key) override
    {
        if (event == TrackEvent::Start)
            heard.push_back("start " + tracks().current(track)->animation->name);
        if (event == TrackEvent::Keyed)
            heard.push_back(fmt::format("{} {} {} {}", key->name, key->intValue, key->floatValue, key->stringValue));
        if (event == TrackEvent::Complete) {
            // Recorded before the handler runs, so events that the handler sets off come after it
            // in the list.
            heard.push_back(fmt::format("complete {}", track));
            onComplete(track);
        }
    }
};

class SkeletonTest : public HeadlessTest {
protected:
    SkeletonTest()
    {
        puppet::write(*this);
        const Ref<SkeletonData> data = SkeletonData::fromFiles(puppet::kJsonPath, puppet::kAtlasPath);
        data->atlas->loadTextures();
        node = add(autoreleased<WatchedSkeleton>(*data), kPlace);
        arm = node->findBone("arm");
        hand = node->findBone("hand");
    }

    // Empties the record as it returns it, so each check sees just the events since the last one.
    std::vector<std::string> takeHeard() { return std::exchange(node->heard, {}); }

    WatchedSkeleton* node;
    Bone* arm;
    Bone* hand;
};

TEST_F(SkeletonTest, BonesAndBoxAreValidWithoutAStep)
{
    EXPECT_THAT(hand->worldPosition(), IsNear({100, 50}));
    EXPECT_EQ(node->getContentSize(), Size{});
    node->setScale(2);
    node->setAnchorPoint({1, 1});
    // The box comes from what the skeleton shows, not from the content size, which is empty; that
    // is also why the anchor point does not shift it.
    EXPECT_EQ(node->getBoundingBox(), Rect::around(kPlace, {200, 200}));

    arm->rotation = 180;
    arm->scaleX = 3;
    // No time passes, but the changed fields of the arm are worked into the world position of the
    // hand.
    node->update(0);
    EXPECT_THAT(hand->worldPosition(), IsNear({-50, 0}));
    EXPECT_EQ(hand->worldRotation, 180);

    SkeletonNode* half = SkeletonNode::create(SkeletonData::fromFiles(puppet::kJsonPath, puppet::kAtlasPath, 0.5f));
    EXPECT_THAT(half->findBone("hand")->worldPosition(), IsNear({50, 25}));
    EXPECT_EQ(half->getBoundingBox().size(), (Size{50, 50}));
}

TEST_F(SkeletonTest, KeysFollowTheirCurves)
{
    hand->rotation = 33;
    node->setAnimation(0, "curves", false);
    node->update(0.5f);
    // The angle may differ from 100 by whole turns, depending on the direction it was turned;
    // remainder() brings it back to within half a turn of zero.
    EXPECT_NEAR(std::remainder(arm->rotation, 360), 100, 0.01) << "the short way round";
    EXPECT_EQ(arm->scaleX, 1) << "stepped";
    EXPECT_NEAR(hand->y, 31.5, 0.3) << "eased in";
    EXPECT_EQ(hand->rotation, 33) << "before its first key";

    // Going far past the end leaves the values of the last keys in place instead of running beyond
    // them.
    node->update(5);
    EXPECT_EQ(arm->scaleX, 2);
    EXPECT_EQ(hand->y, 100);
    EXPECT_EQ(hand->rotation, 5);
}

TEST_F(SkeletonTest, AOneShotTouchesOnlyItsKeysAndLetsGoAtItsEnd)
{
    // An invisible node must still advance its tracks and send events.
    node->setVisible(false);
    arm->rotation = 12;
    node->setAnimation(3, "slide", false);
    step(60);
    EXPECT_THAT(takeHeard(), ElementsAre("start slide", "step 3 0 left", "step 3 1.5 right", "complete 3"));
    EXPECT_EQ(arm->x, 160);
    EXPECT_EQ(arm->rotation, 12);

    // The finished track is empty and no longer writes to the arm, so a value set by hand stays.
    arm->x = 7;
    step(60);
    EXPECT_EQ(arm->x, 7);
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(node->tracks().current(3), nullptr);
}

TEST_F(SkeletonTest, ALoopReportsEveryPassUntilItIsFrozenReplacedOrCleared)
{
    node->setAnimation(0, "slide", true);
    node->update(0.75f);
    takeHeard();
    // From 0.75 to 2.25 the one-second animation ends twice, and both ends are reported along with
    // the keys passed on the way.
    node->update(1.5f);
    EXPECT_THAT(takeHeard(),
                ElementsAre("complete 0", "step 3 0 left", "step 3 1.5 right", "complete 0", "step 3 0 left"));
    // The time of a loop keeps growing instead of wrapping. The pose uses the part within the
    // pass: x runs from 100 to 160, so at 0.25 it is 100 + 60 * 0.25 = 115.
    EXPECT_EQ(node->tracks().current(0)->time, 2.25);
    EXPECT_EQ(arm->x, 115);

    node->setTimeScale(0);
    step(100);
    node->setTimeScale(1);
    // Neither replacing the loop nor clearing the track counts as completing it. No update runs in
    // between, so "rest" never gets to move the arm from 115.
    node->setAnimation(0, "rest", true);
    node->clearTracks();
    step(100);
    EXPECT_THAT(takeHeard(), ElementsAre("start rest"));
    EXPECT_EQ(arm->x, 115);
}

TEST_F(SkeletonTest, AQueuedAnimationStartsAtTheEndOrAfterItsDelay)
{
    node->queueAnimation(0, "rest", false, 0);
    node->queueAnimation(0, "curves", false, 0);
    // A positive delay counts from the start of the entry before it: "wave" cuts "curves" off
    // after half a second, or 30 steps, and no completion is reported for "curves".
    node->queueAnimation(0, "wave", false, 0.5f);
    node->queueAnimation(0, "rest", true, 2);
    step(60);
    EXPECT_THAT(takeHeard(), ElementsAre("start rest", "complete 0"));
    step(30);
    EXPECT_THAT(takeHeard(), ElementsAre("start curves"));
    step(120);
    EXPECT_THAT(takeHeard(), ElementsAre("start wave", "complete 0"));
    // "wave" has already completed, but the next entry waits until two seconds after its start,
    // which this step passes.
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("start rest"));
}

TEST_F(SkeletonTest, AMixFadesBetweenAnimationsAndAHigherTrackWins)
{
    node->setMix("rest", "slide", 1);
    node->setAnimation(1, "rest", true);
    node->setAnimation(0, "slide", true);
    node->update(0.25f);
    // Track 0 alone would put the arm at 115; track 1 is applied after it and holds x at 0.
    EXPECT_EQ(arm->x, 0);

    node->setAnimation(1, "slide", true);
    node->update(0.5f);
    // Halfway through the one-second mix, "slide" stands at 130 and "rest" at 0, which gives 130 *
    // 0.5 = 65. Once the mix is over the full 130 is back.
    EXPECT_EQ(arm->x, 65);
    node->update(1);
    EXPECT_EQ(arm->x, 130);
}

TEST_F(SkeletonTest, ACompletionHandlerMayChangeTracksUpdateAndRemoveTheNode)
{
    for (const int track : {0, 1, 2})
        node->setAnimation(track, "rest", false);
    takeHeard();
    node->onComplete = [this](int track) {
        if (track == 0) {
            // Track 1 is replaced before its own completion is handled, so "complete 1" must not
            // appear. The nested update() must not make track 2 complete twice either.
            node->setAnimation(1, "curves", true);
            node->update(0.01f);
        } else {
            node->removeFromParent();
        }
    };
    // Removal happens in the middle of the node's own update. A count of 1 at the end shows that
    // this reference is the last one and nothing else still holds the node.
    const Ref<WatchedSkeleton> kept = node;
    step(60);
    EXPECT_THAT(takeHeard(), ElementsAre("complete 0", "start curves", "complete 2"));
    EXPECT_EQ(kept->referenceCount(), 1);
}

TEST_F(SkeletonTest, DrawsSlotsInOrderWithTheirSkinsColoursAndTrims)
{
    const Vec2 onBody = kPlace + Vec2{40, -40};
    // The node's own textures are in use and must survive the purge, or the pixels below would be
    // wrong.
    shared<TextureCache>().purgeUnused();
    EXPECT_THAT(pixelAt(kPlace), IsColor(colors::kBlue));
    EXPECT_EQ(shared<Renderer>().statistics().drawCalls, 1);
    node->setSkin("plain");
    EXPECT_THAT(pixelAt(kPlace), IsColor(colors::kRed));
    node->setSkin("");

    node->setAnimation(0, "wave", false);
    // Applies the keys at time zero, so the changed drawing order and the flag show without any
    // time passing.
    node->update(0);
    const Vec2 flag = kPlace + hand->worldPosition();
    EXPECT_THAT(pixelAt(kPlace), IsColor(colors::kRed)) << "the badge is behind the body";
    EXPECT_THAT(pixelAt(flag + Vec2{20, 25}), IsColor(colors::kWhite));
    EXPECT_THAT(pixelAt(flag + Vec2{80, 25}), IsColor(colors::kGreen));
    EXPECT_THAT(pixelAt(flag + Vec2{20, -10}), IsColor(colors::kBlack));

    node->update(0.5f);
    EXPECT_THAT(pixelAt(kPlace), IsColor(colors::kBlue));
    EXPECT_THAT(pixelAt(flag + Vec2{20, 25}), IsColor(colors::kBlack));
    // Resets bones but not slots, so the body keeps the half-dark colour from the animation until
    // the slots are reset as well.
    node->setBonesToSetupPose();
    EXPECT_THAT(pixelAt(onBody), IsColor({128, 0, 0}));
    node->setSlotsToSetupPose();
    node->setOpacity(64);
    // With the slot back at full red, an opacity of 64 gives 64; a leftover 128 would have given
    // about 32.
    EXPECT_THAT(pixelAt(onBody), IsColor({64, 0, 0}));
}

TEST_F(SkeletonTest, AMissingNameIsLoggedAndChangesNothing)
{
    expectError("toy/puppet.json: there is no", 4);
    node->setAnimation(0, "rest", true);
    node->setAnimation(0, "fly", false);
    node->setAnimation(0, "", false);
    node->setSkin("gold");
    EXPECT_EQ(node->findBone("tail"), nullptr);
    EXPECT_EQ(node->findSlot("tail"), nullptr);
    EXPECT_FALSE(node->hasBone("tail"));
    // A request for an unknown animation must leave the one that is playing on its track.
    EXPECT_EQ(node->tracks().current(0)->animation->name, "rest");
}

TEST_F(SkeletonTest, ABadFileGivesOneLogLineAndNoNode)
{
    struct Case {
        std::string_view json, atlas, reason;
    };
    const Case cases[] = {
        {"{", puppet::kAtlas, "bad.json: malformed skeleton: it is not a JSON object"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", puppet::kAtlas, "no earlier bone \"a\""},
        {puppet::kJson, "\npage.png\n", "no region \"red\""},
        {puppet::kJson, "\npage.png\nred\n  xy: x, 1\n", "bad.atlas: malformed atlas"},
        {R"({"bones": [{"name": "a"}]})", "\nlost.png\n", "toy/lost.png"},
    };
    for (const auto& [json, atlas, reason] : cases) {
        writeAsset("toy/bad.json", json);
        writeAsset("toy/bad.atlas", atlas);
        expectError(reason);
        // Failed loading gives no data, and create() passes that on as a null node without a
        // second log line.
        EXPECT_EQ(SkeletonNode::create(SkeletonData::fromFiles("toy/bad.json", "toy/bad.atlas")), nullptr) << reason;
    }
}

TEST_F(SkeletonTest, DamagedFilesAreRefusedOrPlayed)
{
    allowErrors("toy/");
    int played = 0;
    const auto play = [&](std::string_view json, std::string_view atlas) {
        SkeletonNode* damaged = SkeletonNode::create(
            SkeletonData::fromText(json, puppet::kJsonPath, Atlas::fromText(atlas, puppet::kAtlasPath)));
        if (!damaged)
            return;
        int track = 0;
        // Each animation loops on a track of its own, so they are all applied together. The
        // updates below add up to 1.2 seconds and carry a one-second loop past its end.
        for (const SkeletonAnimation& animation : damaged->skeleton().data().animations)
            damaged->setAnimation(track++, animation.name, true);
        for (const float seconds : {0.9f, 0.3f})
            damaged->update(seconds);
        damaged->setScale(0.05f);
        add(damaged, kPlace);
        ++played;
    };
    // One file is damaged while the other stays whole, so a failure points to a single parser.
    for (const std::string& json : mutationsOf(puppet::kJson))
        play(json, puppet::kAtlas);
    for (const std::string& atlas : mutationsOf(puppet::kAtlas))
        play(puppet::kJson, atlas);
    // Draws the survivors together, since a damaged skeleton may load and update and still fail
    // when it is drawn.
    screen();
    EXPECT_GT(played, 100);
    EXPECT_GT(countLogLines("malformed"), 100);
}

} // namespace
