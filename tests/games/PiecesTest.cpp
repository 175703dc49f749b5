#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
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

    // Seated only while shown, a hidden rider stays where it was left.
    const BoneRider shownOnly(*plaster, *animal, "hand", {.offset = {-40, 0}, .whileShown = true});
    plaster->setVisible(false);
    shownOnly.follow();
    EXPECT_THAT(plaster->getPosition(), IsNear(animal->getBoneWorldPosition("hand") + Vec2{5, 0}));
    plaster->setVisible(true);
    shownOnly.follow();
    EXPECT_THAT(plaster->getPosition(), IsNear(animal->getBoneWorldPosition("hand") + Vec2{-40, 0}));

    expectError("elbow");
    const BoneRider lost(*plaster, *animal, "elbow");
    lost.follow();
    lost.follow();
    EXPECT_FALSE(lost.hasBone());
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

// Paced by his animations, the water waits for the whole of his breath, and a press let go before it ends gives only a
// splash.
TEST_F(Pieces, TheElephantPacedByHisAnimationsShowersFromTheEndOfHisBreath)
{
    Common::sound.preload("P002");
    ElephantShower shower;
    std::vector<std::string> told;
    ASSERT_TRUE(shower.build(
        scene(), {.position = {400, 300},
                  .sound = "P002:shower",
                  .pace = ElephantShower::Pace::ByAnimation,
                  .aimsWater = false,
                  .completed = [&](int track) { told.push_back(shower.elephant()->getAnimationName(track)); }}));
    ZQSkeletonAnimation& elephant = *shower.elephant();
    ParticleSystem& water = *shower.water();
    const float breath = elephant.getAnimation("aniWater01")->duration;
    const float breathOut = elephant.getAnimation("aniWater03")->duration;
    ASSERT_GT(breath, 0.3f);
    int soaks = 0;

    shower.press([&] { ++soaks; });
    run(breath - 0.1f);
    EXPECT_FALSE(water.isActive());
    EXPECT_EQ(soaks, 0);
    run(0.2f);
    EXPECT_EQ(elephant.getAnimationName(), "aniWater02");
    EXPECT_TRUE(water.isActive());
    EXPECT_TRUE(isSounding("P002:shower"));
    run(1);
    EXPECT_EQ(soaks, 1) << "once, as the water starts";
    shower.release();
    EXPECT_FALSE(water.isActive());
    EXPECT_FALSE(isSounding("P002:shower"));
    EXPECT_EQ(elephant.getAnimationName(), "aniWater03");
    run(breathOut + 0.1f);
    EXPECT_EQ(elephant.getAnimationName(), "aniIdle");
    EXPECT_THAT(told, testing::IsSupersetOf({"aniWater01", "aniWater03"})) << "the game hears his passes too";

    shower.press([&] { ++soaks; });
    run(0.1f);
    shower.release();
    EXPECT_EQ(elephant.getAnimationName(), "aniWater01") << "he finishes his breath";
    ASSERT_TRUE(runUntil([&] { return water.isActive(); }, breath));
    EXPECT_EQ(elephant.getAnimationName(), "aniWater03");
    run(0.15f);
    EXPECT_FALSE(water.isActive()) << "a splash of 0.1 s";
    EXPECT_FALSE(isSounding("P002:shower"));
    EXPECT_EQ(soaks, 1);
}

// The game's own close-up: while it is open its veil takes every touch in the window that its pieces do not take first,
// to the window's very edge; closed, the page takes them again.
TEST_F(Pieces, AGamesOwnCloseUpTakesEveryTouchOutsideItsPiecesWhileItIsOpen)
{
    writePicture("toy/panel.png", 100, 100, colors::kBlue);
    const Size window = director().getWinSize();
    const Vec2 edge{window.width - 2, 2};
    ZQSprite* below = ZQSprite::create("toy/panel.png");
    int belowTaps = 0;
    below->clickAble = true;
    below->setOnClick([&] { ++belowTaps; });
    add(below, {window.width - 50, 50});

    struct Case {
        const char* what;
        CloseUp::Own own;
        float wait;
    };
    const Case cases[] = {
        {"shrinking over a veil in the page", {.zOrder = 5, .veilZOrder = 4, .growSeconds = 0.2f}, 0.5f},
        {"fading away with its veil", {.zOrder = 5, .closing = CloseUp::Closing::FadesAway, .closeSeconds = 0.5f}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Off the window's middle, as a close-up laid out for a narrower screen may be.
        const Ref<ZQLayer> panel = ZQLayer::create();
        panel->setPosition({-200, 0});
        ZQSprite* piece = ZQSprite::create("toy/panel.png");
        piece->setPosition({200, 200});
        piece->blockTouches(-100001);
        int pieceTaps = 0;
        piece->setOnClick([&] { ++pieceTaps; });
        panel->addChild(piece);
        belowTaps = 0;

        CloseUp closeUp;
        closeUp.adopt(scene(), *panel, row.own);
        closeUp.show(scene());
        run(0.6f);
        ASSERT_EQ(panel->getParent(), &scene());
        finger.tap(edge);
        finger.tap(piece->getWorldPosition());
        EXPECT_EQ(belowTaps, 0);
        EXPECT_EQ(pieceTaps, 1);

        closeUp.close(row.wait);
        EXPECT_FALSE(closeUp.isOpen());
        run(row.wait + 0.6f);
        finger.tap(edge);
        EXPECT_EQ(belowTaps, 1);
        if (row.own.closing == CloseUp::Closing::FadesAway)
            EXPECT_EQ(panel->getParent(), nullptr);
        else
            EXPECT_FALSE(panel->isVisible());
    }
}
} // namespace
