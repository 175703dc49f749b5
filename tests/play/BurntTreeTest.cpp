#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "games/P014_Heal/P014_Heal.h"
#include "play/runner/Play.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Burnt = P014_Heal;

/// 720 units a second: a quick child.
constexpr float kChildSpeed = 12;

class BurntTreePlayer : public Player {
public:
    using Player::part, Player::press, Player::moveTo, Player::release, Player::wait;

    void doNextThing() override
    {
        if (ZQSprite* tree = firstOf("scorchtree", Burnt::kTrees, isBurning))
            extinguish(*tree);
        else if (ZQSprite* tree = firstOf("scorchtree", Burnt::kTrees, isRooted))
            dig(*tree);
        else if (ZQSprite* seed = firstOf("seed", Burnt::kTrees, [this](ZQSprite& seed) { return isInTray(seed); }))
            plant(*seed);
        else if (ZQSprite* seed = firstOf("seed", Burnt::kTrees, isSeedling))
            water(*seed);
        else
            waitUntil([&] { return page().isMiniGameCompleted(); }, 1);
    }

    static Node* fireOf(const Node& tree)
    {
        Node* fire = tree.getChildByTag(Burnt::kFireTag);
        return fire ? fire : tree.getChildByTag(Burnt::kSprayedFireTag);
    }
    static bool isBurning(const Node& tree)
    {
        const Node* fire = fireOf(tree);
        return fire && fire->isVisible();
    }
    static bool isRooted(const Node& tree) { return tree.getChildByTag(Burnt::kRootTag)->isVisible(); }
    static bool isSeedling(const ZQSprite& seed) { return seed.getSpriteFileName().find("seed") != std::string::npos; }

    /// Holds the extinguisher so that its spray covers the point. False when it cannot be taken.
    bool sprayAt(Vec2 point)
    {
        if (!press(part("extinguish")))
            return false;
        wait(0.1f);
        moveBy(point - centerOf(part("extinguishRect")), kChildSpeed);
        moveBy({1, 0});
        return true;
    }

    /// The spout's target over a planted seed.
    static Vec2 pourPointOf(const ZQSprite& seed)
    {
        const Rect box = const_cast<ZQSprite&>(seed).getContentRectInWorld();
        return {box.center().x + Burnt::kPourOffset.x, box.y + Burnt::kPourOffset.y};
    }

    bool holdKettleOver(Vec2 point)
    {
        if (!press(part("kettle")))
            return false;
        wait(0.1f);
        moveBy(point - centerOf(*part("kettle").getChildByTag(Burnt::kSpoutTag)), kChildSpeed);
        moveBy({1, 0});
        return true;
    }

private:
    void extinguish(ZQSprite& tree)
    {
        if (!sprayAt(tree.getWorldPosition()))
            return;
        picture("spray");
        waitUntil([&] { return !isBurning(tree); }, 3);
        picture("fire-out");
    }

    void dig(ZQSprite& tree)
    {
        if (!press(part("shovel")))
            return;
        wait(0.1f);
        moveBy(centerOf(*tree.getChildByTag(Burnt::kRootTag)) - centerOf(part("shovelRect")), kChildSpeed);
        picture("dig");
        waitUntil([&] { return part("shovel").isVisible() && part("shovel").numberOfRunningActions() == 0; }, 2);
    }

    bool isInTray(const ZQSprite& seed) const
    {
        return seed.isEnabled() && isSeedling(seed) &&
               seed.getWorldPosition().y < part("pit1").getWorldPosition().y - 100;
    }

    /// A pit that no seedling stands in.
    ZQSprite* freePit() const
    {
        return firstOf("pit", Burnt::kTrees, [&](ZQSprite& pit) {
            return !firstOf("seed", Burnt::kTrees, [&](ZQSprite& seed) {
                return !seed.isEnabled() && pit.getContentRectInWorld().contains(seed.getWorldPosition() + Vec2{0, 10});
            });
        });
    }

    void plant(ZQSprite& seed)
    {
        ZQSprite* pit = freePit();
        if (!pit || !press(seed))
            return;
        wait(0.1f);
        moveBy(pit->getWorldPosition() - seed.getWorldPosition(), kChildSpeed);
        picture("plant");
    }

    void water(ZQSprite& seed)
    {
        if (!holdKettleOver(pourPointOf(seed)))
            return;
        waitUntil([&] { return !isSeedling(seed); }, 3);
        picture("grown");
    }
};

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
