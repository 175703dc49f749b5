/*
 * Plays the hub through finger events and hands control back once the hub has visibly reacted. An
 * action reads a position from the running scene, taps or drags there, and steps the game until
 * the expected state shows, or throws when it does not come. Visits and purchases are made of
 * smaller moves: drive near, tap, wait for a stage or a dialog. Arriving in the hub and buying a
 * decoration share the closing of the achievements panel, and carry along the last congratulation
 * told of, so that it is not told twice.
 */
#include "support/game/HubDriver.h"

#include "core/router/Middle.h"
#include "core/router/SceneTable.h"
#include "core/world/Progress.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/dialogs/GameGetLock.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"
#include "hub/title/Welcome.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

using namespace engine;

namespace {

/// From the map's top.
constexpr float kRoadY = 672.f;
// `driveTo` leaves the car alone within this distance, and otherwise stops 50 short of it.
constexpr float kWellInSight = 300.f;
/// Where a child's finger lands on a button, from its middle.
constexpr Vec2 kOffCentre{6, -5};

void waitUntil(const std::function<bool()>& condition, const std::string& failure)
{
    if (!GameTest::runUntil(condition, 60))
        throw std::runtime_error(failure);
}

// True when a tap at the point could start a visit. The padding adds 20 to the left and right of
// an entity's box and 10 above and below; the car itself and ids outside the roster do not count.
bool isOnSomethingToVisit(Vec2 point)
{
    return std::ranges::any_of(Entity::all(), [point](const Entity* entity) {
        const Rect box = ZQUtils::calculateAABBInWorld(entity);
        // The map moves on a little before the tap is looked at.
        const Rect padded = Rect::around(box.center(), {box.width + 40, box.height + 20});
        const int id = entity->getEntityID();
        return roster::find(id) && !roster::is(id, roster::Car) && padded.contains(point);
    });
}

} // namespace

MainScene& HubDriver::enter()
{
    const ZQSprite& play = *GameTest::waitFor<Welcome>().getLayout()->find<ZQSprite>("playButton");
    Finger finger;
    if (!play.isVisible())
        finger.tap(director().getWinSize().center()); // Skips the intro.
    waitUntil([&] { return play.isVisible() && play.isEnabled(); }, "the play button did not appear");
    finger.tap(GameTest::centerOf(play));
    GameTest::waitFor<Middle>();
    return waitUntilHome();
}

MainScene& HubDriver::waitUntilHome(const Congratulated& seen)
{
    MainScene& hub = GameTest::waitFor<MainScene>();
    // Kept across the wait and the closing below, so a congratulation that is still showing when
    // the medals have landed is told of once.
    int last = GameAchievement::kNone;
    waitUntil(
        [&] {
            watchCongratulations(last, seen);
            return !hub.isAwardingMedals();
        },
        "the medal did not land");
    closeAchievements(seen, last);
    return hub;
}

void HubDriver::closeAchievements(const Congratulated& seen)
{
    int last = GameAchievement::kNone;
    closeAchievements(seen, last);
}

void HubDriver::closeAchievements(const Congratulated& seen, int& last)
{
    const auto panel = [] { return findBelow<GameAchievement>(scene()); };
    if (!panel())
        return;
    waitUntil(
        [&] {
            // Watched before the busy check, so that a congratulation that is whole in the panel's
            // last busy step is still told of.
            watchCongratulations(last, seen);
            return !panel()->isBusy();
        },
        "the congratulations do not end");
    Finger().tap(GameTest::centerOf(*panel()->find("close")) + kOffCentre);
    waitUntil([&] { return !panel(); }, "the achievements panel does not close");
}

// A congratulation grows in with its achievement's big icon, and is whole once it has grown to its full size.
void HubDriver::watchCongratulations(int& last, const Congratulated& seen)
{
    const GameAchievement* panel = findBelow<GameAchievement>(scene());
    if (!panel)
        return;
    const Node& congratulation = *panel->find("sublayer");
    const std::string& icon = panel->find<ZQSprite>("icon_big")->getSpriteFileName();
    if (!congratulation.isVisible() || congratulation.getScale() < 1.f)
        return;
    // The icon's file name holds the number, counted from 1: "icons/07.png" gives "07.png", `atoi`
    // stops at the dot with 7, and the index is 6.
    const int achievement = std::atoi(icon.substr(icon.rfind('/') + 1).c_str()) - 1;
    // The exchange stores the index even when nobody listens, and the same congratulation seen in
    // later steps compares equal and stays untold.
    if (achievement != std::exchange(last, achievement) && seen)
        seen(achievement);
}

void HubDriver::buyDecoration(int index, const Congratulated& seen)
{
    const int decoration = entity::kFirstDecoration + index;
    startVisit(entity::kChest);
    const auto shop = [] { return findBelow<GameOrnament>(scene()); };
    waitUntil([&] { return shop() != nullptr; }, "the shop did not open");
    // It eases in, and then its list glides from its end to its start.
    GameTest::run(3.2f);

    // The layout counts from 01, so index 0 looks for "icon_01".
    const auto numbered = [&](std::string_view name) { return fmt::format("{}{:02}", name, index + 1); };
    // The icon and the window belong to the shop, so neither may be read once the purchase has
    // closed it.
    const Node& icon = *shop()->find(numbered("icon_"));
    const Node& window = *shop()->find("restriction");
    const Rect inSight = ZQUtils::calculateAABBInWorld(&window);
    const auto isInSight = [&] {
        const Rect box = ZQUtils::calculateAABBInWorld(&icon);
        return box.x >= inSight.x && box.x + box.width <= inSight.x + inSight.width;
    };
    for (int drag = 0; !isInSight(); ++drag) {
        if (drag == 10)
            throw std::runtime_error("the shop's list does not bring " + numbered("icon_") + " into sight");
        // The list follows the finger: an icon 500 to the right of the window's middle asks for
        // -500, is held to -300, and the drag goes left. Icons further off take several rounds,
        // ten at most.
        const float way = std::clamp(inSight.center().x - GameTest::centerOf(icon).x, -300.f, 300.f);
        const Vec2 from = inSight.center() + kOffCentre;
        m_finger.drag(from, from + Vec2{way, 0});
        GameTest::run(1);
    }
    m_finger.tap(GameTest::centerOf(icon) + kOffCentre);
    waitUntil([&] { return !shop(); }, "the shop does not close after the purchase");
    waitUntil([&] { return entity<Ornamental>(decoration).getState() == kOrnamentalState::Bought; },
              "the decoration is not put up");
    // A purchase is congratulated on a moment after the decoration has come.
    int last = GameAchievement::kNone;
    (void)GameTest::runUntil(
        [&] {
            watchCongratulations(last, seen);
            return findBelow<GameAchievement>(scene()) != nullptr;
        },
        2);
    // The wait above may run out without a panel, and then this returns at once. Otherwise it goes
    // on from `last`, which the wait may already have set.
    closeAchievements(seen, last);
    waitForStage(stage::kRoam);
}

void HubDriver::buySite(int entityId)
{
    const auto isOpen = [&] { return entity<MiniGame>(entityId).getState() != kMiniGameState::Locked; };
    if (isOpen())
        return;
    driveTo(entityId);
    tap(entityId);
    const auto dialog = [] { return findBelow<GameGetLock>(scene()); };
    waitUntil([&] { return dialog() != nullptr; }, "the unlock dialog did not open");
    GameTest::run(0.6f);
    // Both points are read before the first drag, because the dialog may vanish with any medal.
    // The board's offset is turned round, so the finger lands on the other side of its middle.
    const Vec2 pile = GameTest::centerOf(*dialog()->find("medal")) + kOffCentre;
    const Vec2 board = GameTest::centerOf(*dialog()->find("bg")) - kOffCentre;
    // The dialog is looked for before each drag, so the loop ends early if the site opens for
    // fewer medals than the full price.
    for (int medal = 0; medal < kSitePrice && dialog(); ++medal) {
        m_finger.drag(pile, board);
        GameTest::run(0.4f);
    }
    waitUntil([&] { return isOpen() && !dialog(); }, "the site did not open");
}

void HubDriver::unlockSite(int entityId)
{
    progress::kSiteMedalsPaid.set(entity::siteIndex(entityId), 3);
    progress::kSitesUnlocked.set(entity::siteIndex(entityId), 1);
}

std::vector<int> HubDriver::unlockEveryGame()
{
    std::vector<int> pages;
    for (const auto& [page, build] : SceneTable::shared().games) {
        pages.push_back(page);
        // A page number is also the entity id of the site that leads to it; `visit` relies on the
        // same.
        unlockSite(page);
    }
    return pages;
}

void HubDriver::driveBy(float distance)
{
    const float side = distance < 0 ? -1.f : 1.f;
    // The goal is a position of the car, not of the finger. From 1000 with a distance of -400 it
    // is 600, and the wait below ends once the offset is 600 or less.
    const float goal = car().getOffset().x + distance;
    // Worked out afresh in each step, because the map moves under the finger. With the map at y
    // 100 the road lies 672 - 100 = 572 below the screen's top; on a screen 768 high, that is 196
    // above its bottom.
    const auto ahead = [side] {
        const Size screen = GameConsole::querySeamlessSize();
        const float roadFromTop = kRoadY - GameConsole::shared()->getcurMapPos().y;
        return director().getVisibleOrigin() + Vec2{screen.width / 2 + side * 500, screen.height - roadFromTop};
    };
    m_finger.down(ahead());
    waitUntil(
        [&] {
            m_finger.jumpTo(ahead());
            return (car().getOffset().x - goal) * side >= 0 && scene().queryStage() == stage::kRoam;
        },
        "the car does not follow the finger");
    liftWithoutTapping();
}

// Lifting is a tap, so the finger first slides back to free ground just ahead of the car, which stops there.
void HubDriver::liftWithoutTapping()
{
    // Starts 20 ahead of the car, on the side it faces, and goes on by 10 until the point is clear
    // of everything that a tap would visit.
    const Vec2 step{car().isForward() ? 10.f : -10.f, 0};
    Vec2 point = car().getWorldPosition() + step * 2;
    while (isOnSomethingToVisit(point))
        point += step;
    m_finger.jumpTo(point);
    m_finger.up();
    waitUntil([] { return car().getState() == kAvatarState::Idle; }, "the car does not stop");
    GameTest::run(1);
}

void HubDriver::driveTo(int entityId)
{
    // `remainder` gives the shorter way round the map, at most half its width. On a map 4000 wide,
    // an entity 3500 to the right is 500 to the left: the car drives -250, which leaves it 250
    // away. At 300 or less it stays where it is.
    const float way = std::remainder(find(entityId).getOffset().x - car().getOffset().x, kMapSize.width);
    if (std::abs(way) > kWellInSight)
        driveBy(way - std::copysign(kWellInSight - 50, way));
}

void HubDriver::tap(int entityId)
{
    m_finger.tap(GameTest::centerOf(find(entityId)) + kOffCentre);
}

void HubDriver::startVisit(int entityId)
{
    driveTo(entityId);
    tap(entityId);
    waitForStage(stage::kCreatureTalk);
    // Boxes can overlap, and a neighbour that takes the tap reaches the same stage, so the entity
    // itself is compared.
    if (GameConsole::shared()->getCurrentEntity() != &find(entityId))
        throw std::runtime_error("a tap on " + std::to_string(entityId) + " visits another entity");
}

PBase& HubDriver::visit(int entityId)
{
    startVisit(entityId);
    return GameTest::waitForPage(entityId);
}

MainScene& HubDriver::scene()
{
    // Looked up on each call, so a wait that polls the hub throws as soon as the hub has gone,
    // without using up its time.
    MainScene* hub = GameConsole::shared()->queryGameWorld();
    if (!hub)
        throw std::runtime_error("the hub is not running");
    return *hub;
}

void HubDriver::waitForStage(std::string_view name)
{
    waitUntil([name] { return scene().queryStage() == name; }, "the hub did not come to " + std::string(name));
}

Entity& HubDriver::find(int entityId)
{
    Entity* found = Entity::findFirst(entityId);
    if (!found)
        throw std::runtime_error("the map has no entity " + std::to_string(entityId));
    return *found;
}
