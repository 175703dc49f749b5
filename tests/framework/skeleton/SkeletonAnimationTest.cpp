/*
 * Drives a skeleton node with a puppet that the fixture's constructor writes, and checks playback,
 * positions, hits, fades, clones, slot pictures and the data cache. The tests create a node, let
 * time run where it matters, then read its state or the pixels drawn. Where sharing is the point,
 * unused data is purged first, so that a picture which still shows proves that something holds it.
 */
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SlotTextures.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/skeleton/ZQSkeletonDataCache.h"
#include "support/Puppet.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 kPlace{400, 300};

struct Audience : Node {
    // Asks for the track's last name, because getPlayingAnimationName is empty once an animation
    // that does not loop has ended.
    void onCompleted(ZQSkeletonAnimation* node, int track) { heard.push_back(node->getAnimationName(track)); }
    void onEvent(Node*, const std::string&, float, int, const std::string& text, int) { heard.push_back(text); }

    std::vector<std::string> heard;
};

class SkeletonAnimationTest : public HeadlessTest {
protected:
    SkeletonAnimationTest() { puppet::write(*this); }

    static ZQSkeletonAnimation* create(float scale = 1)
    {
        return ZQSkeletonAnimation::createWithFile(puppet::kJsonPath, puppet::kAtlasPath, scale);
    }
};

TEST_F(SkeletonAnimationTest, ReportsWhatEachTrackPlays)
{
    auto* node = add(create());
    const auto audience = make<Audience>();
    node->setOnSkeletonCompleted(audience, &Audience::onCompleted);
    node->setOnSkeletonEventsTrigger(audience, &Audience::onEvent);
    node->playAnimation("rest", true, 0);
    node->playAnimation("slide", false, 2);
    step();
    EXPECT_FALSE(node->isSkeletonAniCompleted(0));
    // Nothing was played on track 1, and an empty track counts as completed.
    EXPECT_TRUE(node->isSkeletonAniCompleted(1));
    EXPECT_EQ(node->getPlayingAnimationName(2), "slide");

    run(2.5f);
    // "left" and "right" are texts of events. The looping "rest" is reported after each pass,
    // "slide" just once.
    EXPECT_THAT(audience->heard, ElementsAre("left", "right", "rest", "slide", "rest"));
    // A looping track counts as completed after a full pass, although it plays on.
    EXPECT_TRUE(node->isSkeletonAniCompleted(0));
    EXPECT_EQ(node->getPlayingAnimationName(0), "rest");
    EXPECT_EQ(node->getPlayingAnimationName(2), "");
    EXPECT_EQ(node->getAnimationName(2), "slide");

    node->setOnSkeletonCompleted(nullptr, &Audience::onCompleted);
    run(1);
    EXPECT_EQ(audience->heard.size(), 5u);
}

TEST_F(SkeletonAnimationTest, PositionsIgnoreTheNodesScaleAndCountTheRootTwice)
{
    auto* node = add(create(), kPlace);
    node->setScale(3);
    node->findBone("root")->x = 1;
    node->playAnimation("stick", false);
    node->update(0);
    // The root's 1 goes in twice, which gives 102 and not 101, and the scale of 3 changes nothing.
    EXPECT_THAT(node->getBoneWorldPosition("hand"), IsNear(kPlace + Vec2{102, 50}));

    Vec2 anchor, position;
    Size size;
    // Starts at a value other than the expected 0, so that the check below proves it was written.
    float rotation = -1;
    node->getSlotInfo("held", anchor, position, size, rotation);
    EXPECT_THAT(anchor, IsNear({0.375f, 1}));
    EXPECT_EQ(position, node->getBoneWorldPosition("hand"));
    EXPECT_EQ(size, (Size{20, 20}));
    EXPECT_EQ(rotation, 0);

    // Each of the three calls that name "tail" reports one error. The first two return zeros,
    // while getSlotInfo leaves the size from the call before.
    expectError("\"tail\"", 3);
    EXPECT_EQ(node->getBoneWorldPosition("tail"), Vec2{});
    EXPECT_EQ(node->getSlotAnchorPoint("tail"), Vec2{});
    node->getSlotInfo("tail", anchor, position, size, rotation);
    EXPECT_EQ(size, (Size{20, 20}));
}

TEST_F(SkeletonAnimationTest, IsHitInItsBoxOrInItsTouchArea)
{
    int clicks = 0;
    auto* node = create();
    node->setOnClick([&] { ++clicks; });
    add(Node::create(), kPlace)->addChild(node);
    const auto isHit = [&](Vec2 offset) {
        finger.tap(kPlace + offset);
        // Sets the count back for the next tap; comparing with 1 also catches a tap that is
        // reported twice.
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(isHit({-45, -45}));
    EXPECT_FALSE(isHit({55, 0}));

    node->setAnchorPoint({0.5f, 0});
    // From the anchor at the bottom centre the area spans -100 to 100 across and 0 to 50 upwards,
    // so {95, 45} is inside and {-45, -45} below it.
    node->setTouchAbleSize({200, 50});
    EXPECT_FALSE(isHit({-45, -45}));
    EXPECT_TRUE(isHit({95, 45}));
}

TEST_F(SkeletonAnimationTest, FadesOutBeforeItHidesAndFreezesWhenToldToStopActions)
{
    auto* node = add(create());
    node->playAnimation("slide", true);
    node->runActionFadeOut(0.5f, 0, true, 0, false);
    run(0.25f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_NEAR(node->getOpacity(), 128, 10);
    run(0.3f);
    EXPECT_FALSE(node->isVisible());

    const float x = node->findBone("arm")->x;
    // The last argument stops the node's actions, so the arm has to stay at x while the looping
    // "slide" would go on.
    node->runActionFadeIn(0.1f, 0.1f, true, 0, true);
    run(0.3f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->findBone("arm")->x, x);
}

TEST_F(SkeletonAnimationTest, ASharingCloneOutlivesItsSourceAndAPlainCloneReadsTheFilesAgain)
{
    ZQSkeletonAnimation* source = create(0.5f);
    source->setColor2({128, 255, 255});
    auto* sharing = add(source->cloneWithSkeletonData(true, false), kPlace);
    EXPECT_EQ(&sharing->skeleton().data(), &source->skeleton().data());
    // The source is in no scene, so the step may free it; it must not be used from here on.
    step();
    shared<TextureCache>().purgeUnused();
    EXPECT_THAT(pixelAt(kPlace + Vec2{20, 20}), IsColor({128, 0, 0}));
    EXPECT_EQ(sharing->getContentScaleSize(), (Size{50, 50}));
    // The plain clone loads the files at scale 1 and not at the source's 0.5, hence 100 instead of
    // 50.
    EXPECT_EQ(sharing->clone(false, false)->getContentScaleSize(), (Size{100, 100}));
}

TEST_F(SkeletonAnimationTest, ASlotImageIsStretchedOverTheSetupPicture)
{
    auto* node = add(create(), kPlace);
    const Vec2 corner = kPlace + Vec2{45, 45};
    writePicture("green.png", 8, 8, colors::kGreen);
    node->setSlotTexture("body", "green.png", "RGBA8888");
    // The slot has to hold its picture through a purge, a change of skin and a reset of the bones.
    shared<TextureCache>().purgeUnused();
    node->setSkin("plain");
    node->setBonesToSetupPose();

    expectError("lost.png");
    expectError("no set-up picture");
    // Neither call changes what is drawn: a picture that cannot be loaded leaves the green one,
    // and "held" has no set-up picture to stretch over.
    node->setSlotTexture("body", "lost.png");
    node->setSlotTexture("held", "green.png");
    EXPECT_THAT(pixelAt(corner), IsColor(colors::kGreen));
    EXPECT_THAT(pixelAt(corner + Vec2{10, 10}), IsColor(colors::kBlack));

    const auto white = make<Texture>(Image(2, 2, colors::kWhite));
    node->setSlotTexture("body", white);
    node->setSlotTexture("body", white);
    // One reference is the local one and one the node's; setting the same texture twice must not
    // add a third.
    EXPECT_EQ(white->referenceCount(), 2);
    EXPECT_EQ(_getSlotAttachmentTexture("_slotTextureKey_"), nullptr);
    EXPECT_THAT(pixelAt(corner), IsColor(colors::kWhite));

    node->clearSlotTexture("body");
    node->clearSlotTexture("badge");
    EXPECT_THAT(pixelAt(kPlace), IsColor(colors::kBlack));
    EXPECT_EQ(white->referenceCount(), 1);
    // Clearing leaves the slot empty, and resetting the slots brings back the red set-up picture.
    node->setSlotsToSetupPose();
    EXPECT_THAT(pixelAt(corner), IsColor(colors::kRed));
}

TEST_F(SkeletonAnimationTest, TheCacheKeepsItsFirstEntryAndDropsOnlyUnusedOnes)
{
    ZQSkeletonDataCache& cache = *ZQSkeletonDataCache::getInstance();
    ZQSkeletonData* data = cache.addSkeletonData(puppet::kJsonPath, puppet::kAtlasPath);
    EXPECT_EQ(cache.addSkeletonData(puppet::kJsonPath, "ignored"), data);
    EXPECT_FALSE(cache.addSkeletonData(puppet::kJsonPath, data->skeletonData, data->atlas));
    // "spare" shares its data with the first entry but is dropped below, so use is counted for
    // each entry and not for the data behind it.
    EXPECT_TRUE(cache.addSkeletonData("spare", data->skeletonData, data->atlas));

    add(ZQSkeletonAnimation::createWithData(data)->clone(false, false));
    step();
    cache.removeUnusedSkeletonData();
    EXPECT_EQ(cache.getSkeletonData(puppet::kJsonPath), data);
    EXPECT_EQ(cache.getSkeletonData("spare"), nullptr);
}

} // namespace
