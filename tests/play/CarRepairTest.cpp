#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"
#include "services/ui/VDModalDialog.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Car = P013_FixCar;

constexpr const char* kWiring = "game/json/P013_LeadLines.json";
constexpr const char* kShower = "P010:shower_10";
/// 480 units a second.
constexpr float kChildSpeed = 8;

class CarPlayer : public Player {
public:
    using Player::closeUp, Player::part, Player::release;

    void doNextThing() override
    {
        if (ZQLayerJson* wiring = closeUp(kWiring))
            joinWire(*wiring);
        else if (!isFinished(Car::kCarLine))
            carryBy("lead", [&] { return centerOf(part("engine")) - centerOf(part("lead")); });
        else if (ZQSprite* dent = firstOf("broken", 3, isShown))
            hammer(*dent);
        else if (ZQSprite* scratch = firstOf("wound", 4, isShown))
            paint(*scratch);
        else if (ZQSprite* wheel = nearestFlatWheel())
            pump(*wheel);
        else if (!isFinished(Car::kCarOil))
            refuel();
        else
            wash();
    }

    static bool isFlat(const Node& wheel)
    {
        return !static_cast<const ZQSprite&>(wheel).getSpriteFileName().ends_with("tyre.png");
    }

    bool holdPumpTo(ZQSprite& wheel)
    {
        return carryBy("pump", [&] {
            const Rect pump = part("pump").getContentRectInWorld();
            return wheel.getWorldPosition() - Vec2{pump.x, pump.top()};
        });
    }

    bool holdGunToFiller()
    {
        return carryBy("oilgun", [&] {
            return part("oilmouth").getWorldPosition() - part("oilgun").convertToWorldSpace(Car::kGunNozzle);
        });
    }

private:
    /// Drags the tool by what is left of the way, until it is there or sticks. The finger stays down.
    bool carryBy(std::string_view name, const std::function<Vec2()>& wayLeft)
    {
        if (!press(part(name)))
            return false;
        wait(0.25f);
        moveBy(wayLeft(), kChildSpeed);
        moveBy({1, 0});
        return true;
    }

    /// The pump would catch on the front wheel on its way to the rear one.
    ZQSprite* nearestFlatWheel() const
    {
        return isFlat(part("wheel2")) ? &part("wheel2") : firstOf("wheel", 1, isFlat);
    }

    void joinWire(ZQLayerJson& wiring)
    {
        wait(0.5f);
        picture("wiring");
        int number = 0;
        for (const char* colour : {"red", "green", "blue"}) {
            ZQSprite& end = partOf(wiring, fmt::format("left{}", ++number));
            if (partOf(wiring, colour).isVisible() || !press(end))
                continue;
            const Vec2 mate = centerOf(partOf(wiring, fmt::format("right{}", number)));
            moveTo((fingerPosition() + mate) / 2, kChildSpeed);
            picture(colour);
            return moveTo(mate, kChildSpeed);
        }
    }

    void hammer(ZQSprite& dent)
    {
        if (!carryBy("hammer", [&] { return centerOf(dent) - centerOf(*part("hammer").getChildAt(0)); }))
            return;
        picture("hammer");
        waitUntil([&] { return part("hammer").numberOfRunningActions() == 0; }, 1.5f);
    }

    void paint(ZQSprite& scratch)
    {
        if (!carryBy("lacquer", [&] { return centerOf(scratch) - centerOf(part("lacquer")) - Car::kCanToPaint; }))
            return;
        wait(0.4f);
        picture("paint");
        waitUntil([&] { return !scratch.isVisible(); }, 1.2f);
    }

    void pump(ZQSprite& wheel)
    {
        if (!holdPumpTo(wheel))
            return;
        waitUntil([&] { return !isFlat(wheel); }, 5);
        picture("pump");
    }

    void refuel()
    {
        if (!holdGunToFiller())
            return;
        wait(2);
        picture("refuel");
        waitUntil([&] { return isFinished(Car::kCarOil); }, 5);
    }

    void wash()
    {
        picture("only-mud");
        if (page().isMiniGameCompleted() || !press(part("elephant")))
            return;
        wait(2);
        picture("wash");
        waitUntil([&] { return page().isMiniGameCompleted(); }, 4);
    }
};

class PlayCar : public Play {
protected:
    PBase& start() { return begin(Car::kPage, player); }

    void expectToLoseAndGetHome(PBase& page)
    {
        ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 105));
        EXPECT_FALSE(page.isMiniGameCompleted());
        player.release();
        run(1);
        EXPECT_FALSE(isSounding("P013:addair") || isSounding("P013:spark"));
        saveScreen("car-time-over");
        tapOk();
        hub.waitUntilHome();
    }

    CarPlayer player;
};

} // namespace

TEST_F(Play, CarRepair)
{
    CarPlayer player;
    playThrough(Car::kPage, "car", player);
}

TEST_F(PlayCar, GivesThreeMedalsAtAChildsPace)
{
    start();
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
}

TEST_F(PlayCar, RunsOutOfTimeWithAToolInHand)
{
    PBase& page = start();
    run(96);
    ASSERT_TRUE(player.holdPumpTo(player.part("wheel2")));
    ASSERT_TRUE(isSounding("P013:addair"));
    expectToLoseAndGetHome(page);
}

TEST_F(PlayCar, RunsOutOfTimeWithTheWiringOpen)
{
    PBase& page = start();
    playUntil(player, [&] { return player.closeUp(kWiring) != nullptr; });
    expectToLoseAndGetHome(page);
}

TEST_F(PlayCar, TheBackKeyOnTheEndDialogDoesWhatItsOkDoes)
{
    start();
    ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 105));
    run(0.5f);
    const auto* dialog = dynamic_cast<const VDModalDialog*>(endDialog()->getParent());
    ASSERT_TRUE(dialog && dialog->isShowing());
    pressBackKey();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(isSounding("general:button_1"));
    hub.waitUntilHome();
}

TEST_F(PlayCar, StopsTheShowerAfterTwoShortPresses)
{
    start();
    for (int press = 0; press < 2; ++press) {
        finger.tap(centerOf(player.part("elephant")));
        run(0.2f);
    }
    EXPECT_TRUE(runUntil([] { return isSounding(kShower); }, 1));
    run(2);
    EXPECT_FALSE(isSounding(kShower));
    EXPECT_EQ(player.part("mud").getOpacity(), 255);
}

TEST_F(PlayCar, RefuelsInOneLoopWhenTheGunSlipsOut)
{
    start();
    ASSERT_TRUE(player.holdGunToFiller());
    for (const float way : {40.f, 1.f, -40.f, -1.f})
        finger.jumpTo(finger.position() + Vec2{way, 0});
    run(1);
    ASSERT_TRUE(isSounding("P013:refuel"));
    finger.moveBy({60, 0});
    run(0.5f);
    EXPECT_FALSE(isSounding("P013:refuel"));
}

TEST_F(PlayCar, BurstsATyreThatCanBePumpedAgain)
{
    PBase& page = start();
    ZQSprite& wheel = player.part("wheel2");
    ASSERT_TRUE(player.holdPumpTo(wheel));
    EXPECT_TRUE(runUntil([&] { return !CarPlayer::isFlat(wheel); }, 5));
    EXPECT_TRUE(runUntil([&] { return CarPlayer::isFlat(wheel); }, 5));
    player.release();
    playUntil(player, [&] { return page.isMiniGameCompleted(); });
}

namespace {

const KnownPlayer<CarPlayer> kKnown(Car::kPage);

} // namespace
