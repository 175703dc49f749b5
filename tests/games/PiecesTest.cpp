#include "core/nurse/AnimationObject.h"
#include "core/page/PBase.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/LayoutText.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/Bones.h"
#include "games/common/CloseUp.h"
#include "games/common/Drawing.h"
#include "games/common/FillingBar.h"
#include "games/common/Shower.h"
#include "services/Common.h"
#include "support/Puppet.h"
#include "support/game/GameTest.h"

using namespace engine;

namespace {

using Pieces = GameTest;

TEST_F(Pieces, ARiderFindsItsBoneOnceAndFollowsIt)
{
    puppet::write(*this);
    auto* animal = add(ZQSkeletonAnimation::createWithFile(puppet::kJsonPath, puppet::kAtlasPath), {300, 200});
    Node* plaster = add(Node::create());
    const BoneRider rider(*plaster, *animal, "hand", {.offset = {5, 0}, .turns = true, .degrees = 10});
    rider.follow();
    EXPECT_THAT(plaster->getPosition(), IsNear(animal->getBoneWorldPosition("hand") + Vec2{5, 0}));
    EXPECT_NEAR(plaster->getRotation(), 10 - animal->findBone("hand")->worldRotation, 0.01f);

    expectError("elbow");
    const BoneRider lost(*plaster, *animal, "elbow");
    lost.follow();
    lost.follow();
    EXPECT_FALSE(lost.hasBone());
}

// The pins of a layout ride the holder's bones, scaled with it, each turned as its seat says.
TEST_F(Pieces, ThePinsOfALayoutRideTheHoldersBonesInItsParent)
{
    puppet::write(*this);
    writePicture("toy/red.png", 10, 10, colors::kRed);
    const std::string red = picture("toy/red.png");
    writeAsset("toy/page.json",
               layoutOf(widget("Panel", "ani", R"("x": 300, "y": 200)") + "," + widget("ImageView", "patch", red) +
                        "," + widget("ImageView", "spot", red + R"(, "x": 40, "y": 30)")));
    ZQLayerJson* layout = add(ZQLayerJson::create("toy/page.json"));
    ASSERT_NE(layout, nullptr);
    AnimationObject* holder = AnimationObject::create(layout, "ani", "toy/puppet");
    ASSERT_NE(holder, nullptr);
    holder->setScale(1.5f);

    const BonePin pins[] = {{"patch", "hand", {.offset = {5, 0}, .turns = true, .degrees = 10}},
                            {"nowhere", "hand"},
                            {"spot", "elbow", {.turns = true}}};
    expectError("elbow");
    const std::vector<BoneRider> riders = ridersOf(*layout, *holder, pins);
    ASSERT_EQ(riders.size(), 2u) << "a node that the layout lacks has no rider";
    for (const BoneRider& rider : riders)
        rider.follow();
    const Node* patch = layout->find("patch");
    // The hand lies 50 along the arm, which stands 100 from the root, turned up.
    EXPECT_THAT(patch->getPosition(), IsNear(holder->getPosition() + Vec2{100, 50} * 1.5f + Vec2{5, 0}));
    EXPECT_NEAR(patch->getRotation(), 10 - 90, 0.01f);
    EXPECT_FALSE(riders[1].hasBone());
    EXPECT_EQ(layout->find("spot")->getPosition(), (Vec2{40, 30})) << "without its bone, it stays where it is";
}

// A close-up that the game made and placed itself opens as it was placed, not at the window's scale.
TEST_F(Pieces, AnAdoptedCloseUpOpensAsTheGamePlacedIt)
{
    writePicture("toy/red.png", 40, 40, colors::kRed);
    writeAsset("toy/picker.json",
               layoutOf(widget("ImageView", "strip", picture("toy/red.png") + R"(, "x": 100, "y": 100)")));
    ZQLayerJson* picker = ZQLayerJson::create("toy/picker.json");
    ASSERT_NE(picker, nullptr);
    picker->setPosition({20, 10});
    picker->setScale(0.9f);

    CloseUp closeUp;
    ASSERT_TRUE(closeUp.adopt(picker));
    EXPECT_FALSE(closeUp.adopt(nullptr));
    EXPECT_EQ(closeUp.layout(), picker) << "a refused layout leaves the one before";
    Node* strip = picker->find("strip");
    int clicks = 0;
    closeUp.setOnClick(strip, [&] { ++clicks; });
    closeUp.show(scene());
    run(1);
    EXPECT_FLOAT_EQ(picker->getScale(), 0.9f);
    EXPECT_EQ(picker->getPosition(), (Vec2{20, 10}));
    finger.tap(strip->getWorldPosition());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pieces, DrawsAHiddenNodeIntoARenderTexture)
{
    writePicture("toy/red.png", 10, 10, colors::kRed);
    Ref<RenderTexture> texture = RenderTexture::create(10, 10);
    Ref<ZQSprite> mark = ZQSprite::create("toy/red.png");
    mark->setPosition({5, 5});
    mark->setVisible(false);
    redraw(*texture, {mark.get()});
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(texture->readImage().at(5, 5), colors::kRed);
}

TEST_F(Pieces, AFillingBarSaysOnceThatItIsFull)
{
    writePicture("toy/bar.png", 40, 10, colors::kBlue);
    FillingBar bar;
    ASSERT_TRUE(bar.build(scene(), "toy/bar.png", 100, {.position = {100, 100}, .degrees = -90}));
    EXPECT_FALSE(bar.add(60));
    EXPECT_TRUE(bar.add(60));
    EXPECT_FALSE(bar.add(10));
    EXPECT_TRUE(bar.isFull());
    bar.empty();
    EXPECT_FALSE(bar.isFull());
}

TEST_F(Pieces, TheElephantShowersWhileHeldAndStopsWhenLetGo)
{
    Common::sound.preload("P010");
    ElephantShower shower;
    ASSERT_TRUE(shower.build(scene(), {.position = {400, 300}}));
    ZQSprite* area = ZQSprite::create("appIcon.png");
    area->moveAble = true;
    add(area, {400, 300});
    int soaks = 0;
    area->setOnTouchAble([&] { shower.press([&] { ++soaks; }); });
    area->setOnWillMoveTo([] { return false; });
    area->setOnMoveEnded([&] { shower.release(); });

    finger.down({400, 300});
    run(0.8f);
    EXPECT_TRUE(shower.water()->isActive());
    EXPECT_TRUE(isSounding("P010:shower_10"));
    EXPECT_EQ(soaks, 0);
    run(1.2f);
    EXPECT_GT(soaks, 0);
    finger.moveBy({1, 0});
    finger.up();
    const int soaked = soaks;
    run(1.2f);
    EXPECT_EQ(soaks, soaked);
    EXPECT_FALSE(shower.water()->isActive());
    EXPECT_FALSE(isSounding("P010:shower_10"));
}

} // namespace
