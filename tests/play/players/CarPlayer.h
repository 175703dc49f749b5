/*
 * Repairs a car by hand: joins the wires, brings the lead to the engine, beats out dents, paints
 * scratches, pumps tyres, refuels and washes. Each call of doNextThing picks the first repair
 * still open, judged by saved progress and by which parts are shown. The tool jobs go through
 * carryBy, which takes a tool and drags it by a way that the caller works out, and then they wait
 * for the page to react.
 */
#pragma once

#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "play/runner/Play.h"
#include "services/ui/VDModalDialog.h"

#include <fmt/format.h>

namespace car {

using namespace engine;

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

    // A wheel counts as flat for any picture whose name does not end in "tyre.png". The cast is
    // unchecked, so the node must be a ZQSprite.
    static bool isFlat(const Node& wheel)
    {
        return !static_cast<const ZQSprite&>(wheel).getSpriteFileName().ends_with("tyre.png");
    }

    bool holdPumpTo(ZQSprite& wheel)
    {
        // Brings the upper left corner of the pump's box to the wheel: a corner at (50, 120) and a
        // wheel at (200, 80) give a way of (150, -40).
        return carryBy("pump", [&] {
            const Rect pump = part("pump").getContentRectInWorld();
            return wheel.getWorldPosition() - Vec2{pump.x, pump.top()};
        });
    }

    bool holdGunToFiller()
    {
        // The nozzle is a point in the gun's own space, so it is converted to world space before
        // the way is taken.
        return carryBy("oilgun", [&] {
            return part("oilmouth").getWorldPosition() - part("oilgun").convertToWorldSpace(Car::kGunNozzle);
        });
    }

private:
    /// Drags the tool by what is left of the way, until it is there or sticks. The finger stays down.
    bool carryBy(std::string_view name, const std::function<Vec2()>& wayLeft)
    {
        // True tells only that the tool was taken, not that it arrived. The way comes as a
        // function because it is measured after the press and the pause, when the tool may have
        // shifted.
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
        // A count of 1 limits the second search to "wheel1". Null when neither wheel is flat.
        return isFlat(part("wheel2")) ? &part("wheel2") : firstOf("wheel", 1, isFlat);
    }

    void joinWire(ZQLayerJson& wiring)
    {
        wait(0.5f);
        picture("wiring");
        int number = 0;
        for (const char* colour : {"red", "green", "blue"}) {
            // The number goes up before the skip, so red, green and blue keep ends 1, 2 and 3 even
            // when an earlier wire is already joined.
            ZQSprite& end = partOf(wiring, fmt::format("left{}", ++number));
            if (partOf(wiring, colour).isVisible() || !press(end))
                continue;
            const Vec2 mate = centerOf(partOf(wiring, fmt::format("right{}", number)));
            // The way is split in two so that the picture shows the wire half drawn.
            moveTo((fingerPosition() + mate) / 2, kChildSpeed);
            picture(colour);
            // One wire a call: the next call finds this colour visible and moves on to the
            // following one.
            return moveTo(mate, kChildSpeed);
        }
    }

    void hammer(ZQSprite& dent)
    {
        // The hammer is aimed by its first child, not by its own middle.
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
        // This is also where doNextThing ends up once everything is done, so a completed page is
        // left alone.
        if (page().isMiniGameCompleted() || !press(part("elephant")))
            return;
        wait(2);
        picture("wash");
        waitUntil([&] { return page().isMiniGameCompleted(); }, 4);
    }
};

} // namespace car
