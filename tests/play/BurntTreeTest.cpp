#include "play/players/BurntTreePlayer.h"
#include "play/runner/Players.h"

#include <ranges>

using namespace engine;
using namespace burnt;

namespace {

class PlayBurntTree : public Play {
protected:
    PBase& start() { return begin(Burnt::kPage, player); }

    void expectToLoseAndGetHome(PBase& page, std::string_view loop)
    {
        ASSERT_TRUE(isSounding(loop));
        ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 105));
        EXPECT_FALSE(page.isMiniGameCompleted());
        EXPECT_FALSE(isSounding(loop));
        player.release();
        run(1);
        saveScreen(fmt::format("burnt-time-over-{}", loop.substr(5)));
        tapOk();
        hub.waitUntilHome();
    }

    /// Whole on the screen and below the menu and the time bar, where a child sees a tool and can take it again.
    static bool isInSight(ZQSprite& tool)
    {
        constexpr float kRounding = 0.5f;
        const Rect box = tool.getContentRectInWorld();
        const Rect screen = Rect::from(director().getVisibleOrigin(), director().getVisibleSize());
        return box.x >= screen.x - kRounding && box.right() <= screen.right() + kRounding &&
               box.y >= screen.y - kRounding && box.top() <= screen.top() - Burnt::kTopControls + kRounding;
    }

    /// Plays until the last fire is out and the shovel has come in.
    void putOutTheFires()
    {
        const auto isBurning = [this](int number) {
            return BurntTreePlayer::isBurning(player.part(fmt::format("scorchtree{}", number)));
        };
        playUntil(player, [&] { return std::ranges::none_of(std::views::iota(1, Burnt::kTrees + 1), isBurning); });
        run(1.5f);
    }

    BurntTreePlayer player;
};

} // namespace

TEST_F(PlayBurntTree, GivesThreeMedalsAtAChildsPace)
{
    start();
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
}

// Drags of 200 units a second and a look around before each gesture still beat the clock.
TEST_F(PlayBurntTree, IsWonAtAYoungChildsPace)
{
    player.setPace(Pace::child());
    PBase& page = start();
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_TRUE(page.isMiniGameCompleted());
    EXPECT_GE(userDefaults().getInt(progress::kLastGameMedals), 1);
}

TEST_F(PlayBurntTree, RunsOutOfTimeWhileSpraying)
{
    PBase& page = start();
    run(97);
    ASSERT_TRUE(player.sprayAt(player.part("scorchtree1").getWorldPosition()));
    expectToLoseAndGetHome(page, "P014:extinguisher");
}

TEST_F(PlayBurntTree, RunsOutOfTimeWhileWatering)
{
    PBase& page = start();
    const auto isPlanted = [&] {
        for (int number = 1; number <= Burnt::kTrees; ++number)
            if (player.part(fmt::format("seed{}", number)).isEnabled())
                return false;
        return true;
    };
    playUntil(player, isPlanted);
    ZQSprite& kettle = player.part("kettle");
    ASSERT_TRUE(player.holdKettleOver(kettle.getWorldPosition() + Vec2{0, 150}));
    expectToLoseAndGetHome(page, "P014:water_14");
}

TEST_F(PlayBurntTree, HandsOverToTheShovelOnceWhenTheLastFireGoesOutBesideAnother)
{
    start();
    ZQSprite& shovel = player.part("shovel");
    ZQSprite& extinguisher = player.part("extinguish");
    const float shovelLaidOutX = shovel.getPosition().x;
    const auto tree = [&](int number) -> ZQSprite& { return player.part(fmt::format("scorchtree{}", number)); };
    for (const int number : {6, 1, 2, 3, 4}) {
        ASSERT_TRUE(player.sprayAt(tree(number).getWorldPosition()));
        ASSERT_TRUE(runUntil([&] { return !BurntTreePlayer::isBurning(tree(number)); }, 4));
        player.release();
        run(0.3f);
    }
    // The spray covers the fifth tree and the sixth, whose fire is out already.
    ASSERT_TRUE(player.sprayAt((tree(5).getWorldPosition() + tree(6).getWorldPosition()) / 2));
    ASSERT_TRUE(runUntil([&] { return !BurntTreePlayer::isBurning(tree(5)); }, 4));
    run(0.1f);
    player.release();
    run(1.5f);
    EXPECT_NEAR(shovel.getPosition().x, shovelLaidOutX - 500, 1);
    float lowest = shovel.getPosition().y;
    float highest = lowest;
    for (int frame = 0; frame < 90; ++frame) {
        run(1.f / 60);
        lowest = std::min(lowest, shovel.getPosition().y);
        highest = std::max(highest, shovel.getPosition().y);
    }
    EXPECT_LE(highest - lowest, 50.5f);
    EXPECT_GT(extinguisher.getContentRectInWorld().x,
              director().getVisibleOrigin().x + director().getVisibleSize().width);
    EXPECT_FALSE(isSounding("P014:fire") || isSounding("P014:extinguisher"));
}

// Where a tool stays where it was let go, a child finds it whole on the screen, wherever the finger left it.
TEST_F(PlayBurntTree, ToolsLeftWhereTheyWereLetGoStayInSight)
{
    start();
    const Size screen = director().getVisibleSize();
    const Vec2 origin = director().getVisibleOrigin();
    // The finger's way, from where it takes the tool; above the trees' roots, where the shovel digs nothing.
    const std::vector<std::pair<const char*, std::vector<Vec2>>> ways{
        {"off the left", {{screen.width - 300, screen.height - 60}, {0, screen.height - 60}}},
        {"under the time bar", {{screen.width / 2, screen.height}}},
        {"off the right", {{screen.width, screen.height * 0.6f}}},
        {"off the bottom", {{screen.width, 0}}},
    };
    const auto leave = [&](std::string_view name) {
        ZQSprite& tool = player.part(name);
        for (const auto& [where, points] : ways) {
            SCOPED_TRACE(fmt::format("{} {}", name, where));
            ASSERT_TRUE(player.press(tool));
            for (const Vec2 point : points)
                player.moveTo(origin + point);
            player.release();
            run(0.5f);
            EXPECT_TRUE(isInSight(tool));
            EXPECT_TRUE(player.press(tool)) << "it can be taken again";
            player.release();
        }
    };
    leave("extinguish");
    putOutTheFires();
    leave("shovel");
}

// The shovel comes back under the finger after a dig, but not with its blade below the screen: here the finger holds
// it by the blade's tip, and the blade comes at the roots from below.
TEST_F(PlayBurntTree, AShovelHeldByItsTipComesBackFromADigWhole)
{
    start();
    putOutTheFires();
    ZQSprite& shovel = player.part("shovel");
    const Rect roots = player.part("scorchtree6").getChildByTag<ZQSprite>(Burnt::kRootTag)->getContentRectInWorld();
    const Rect blade = player.part("shovelRect").getContentRectInWorld();
    ASSERT_GT(blade.x, roots.right()) << "the shovel comes in to the right of the last tree";
    player.press(Vec2{blade.center().x, blade.y + 2});
    player.moveBy({0, roots.y + 5 - blade.top()});
    player.moveBy({roots.center().x - blade.center().x, 0});
    ASSERT_FALSE(BurntTreePlayer::isRooted(player.part("scorchtree6"))) << "it digs";
    ASSERT_TRUE(runUntil([&] { return shovel.moveAble; }, 3));
    run(0.5f);
    EXPECT_TRUE(isInSight(shovel));
}

// A fire sprayed in part burns on at its smaller size, and looks it: its flame is drawn at no less than a share of its
// first size, and only a fire that is out is gone.
TEST_F(PlayBurntTree, AFireSprayedInPartStillLooksAlight)
{
    start();
    ZQSprite& tree = player.part("scorchtree6");
    Node& fire = *BurntTreePlayer::fireOf(tree);
    // The picture of the fire, within it or the fire itself.
    const Ref<Node> flame = fire.getChildrenCount() > 0 ? fire.getChildren().front() : Ref<Node>(&fire);
    const auto drawnSize = [&] {
        return distance(flame->convertToWorldSpace({}), flame->convertToWorldSpace({100, 0}));
    };
    const float first = drawnSize();

    ASSERT_TRUE(player.sprayAt(tree.getWorldPosition()));
    run(1.5f);
    player.release();
    const float left = fire.getScale();
    run(2);
    EXPECT_FLOAT_EQ(fire.getScale(), left) << "unsprayed, it keeps its size";
    EXPECT_LT(left, 0.3f);
    EXPECT_TRUE(BurntTreePlayer::isBurning(tree));
    EXPECT_GT(drawnSize(), 0.45f * first);
    saveScreen("burnt-sprayed-in-part");

    ASSERT_TRUE(player.sprayAt(tree.getWorldPosition()));
    ASSERT_TRUE(runUntil([&] { return !BurntTreePlayer::isBurning(tree); }, 2));
    EXPECT_LT(fire.getScale(), 0.1f);
}

const KnownPlayer<BurntTreePlayer> kKnown(Burnt::kPage, "burnt");
