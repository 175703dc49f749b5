#include "play/players/BurntTreePlayer.h"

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

    BurntTreePlayer player;
};

} // namespace

TEST_F(Play, BurntTree)
{
    BurntTreePlayer player;
    playThrough(Burnt::kPage, "burnt", player);
}

TEST_F(PlayBurntTree, GivesThreeMedalsAtAChildsPace)
{
    start();
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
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
