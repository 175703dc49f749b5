/*
 * Plays the crocodile's treatment: saws the rope, cuts the net, pulls the hook out in a close-up
 * and burns the wounds with a laser. Each call of doNextThing moves on by one stage, chosen from
 * saved progress and from what is shown, so a stage broken off halfway is picked up by a later
 * call. The public sawThrough and cutAlongTheLine leave the finger down; the private steps around
 * them let go and wait for the result.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "play/runner/Play.h"

#include <cmath>

namespace crocodile {

using namespace engine;

constexpr int kPage = 1009;
constexpr const char* kHookCloseUp = "game/json/P009_NurseCrocodile.json";
constexpr std::array kWounds = {"redwound01", "redwound02", "redwound03", "redwound04"};

class CrocodilePlayer : public Player {
public:
    using Player::closeUp, Player::isFinished, Player::isShown, Player::part, Player::partOf, Player::press,
        Player::release, Player::wait;

    void doNextThing() override
    {
        // The local variable hides the method of the same name, hence the call through this.
        if (ZQLayerJson* closeUp = this->closeUp(kHookCloseUp))
            pullHook(*closeUp);
        else if (!isFinished("SawLine"))
            sawRope();
        else if (!isFinished("CutNet"))
            cutNet();
        else if (!isFinished("Forceps"))
            takeForceps();
        else if (ZQSprite* wound = woundLeft())
            burn(*wound);
        else
            watchTheEnd();
    }

    ZQSprite* woundLeft() const
    {
        for (const char* name : kWounds)
            if (ZQSprite& wound = part(name); isShown(wound))
                return &wound;
        return nullptr;
    }

    /// Saws until the rope parts, or for a while; the finger stays down.
    void sawThrough()
    {
        picture("start");
        ZQSprite& saw = part("handsaw");
        const Vec2 rope = part("net1_3").getWorldPosition();
        // Farther than 20 units the saw still has to be carried to the rope. Nearer, it already
        // lies there from an earlier try and is only pressed again.
        if (distance(saw.getWorldPosition(), rope) > 20) {
            if (!carry("handsaw", rope))
                return;
            // The saw sets itself across the rope.
            waitUntil([&] { return distance(saw.getWorldPosition(), rope) < 1; }, 1);
            wait(0.5f);
            picture("saw-on-rope");
        } else if (!press(saw)) {
            return;
        }
        // The sawing is split in two so that a picture can be taken on the way; both parts stop
        // when SawLine is finished.
        rubUntil(
            {28, 0}, [&] { return isFinished("SawLine"); }, 1.2f);
        picture("sawing");
        rubUntil(
            {28, 0}, [&] { return isFinished("SawLine"); }, 3);
    }

    /// Takes the scissors along the cut line until the net parts, or for a while; the finger stays down.
    void cutAlongTheLine()
    {
        if (!press(part("scissor2")))
            return;
        picture("scissors");
        // At most 40 moves, 400 units left and 400 up in all, ending early when net2_2 shows. The
        // picture at move 8 comes after nine moves, 90 units along each axis.
        for (int move = 0; move < 40 && !isShown(part("net2_2")); ++move) {
            moveBy({-10, 10});
            if (move == 8)
                picture("cutting");
        }
    }

private:
    void sawRope()
    {
        sawThrough();
        release();
        wait(1.6f);
        picture("fallen");
    }

    void cutNet()
    {
        // The stages are tested from last to first: a parted net only needs waiting for, a shown
        // scissor2 is ready to cut, and otherwise the scissors are first carried to the dashed
        // line.
        ZQSprite& scissor2 = part("scissor2");
        if (isShown(part("net2_2")))
            return waitUntil([&] { return isFinished("CutNet"); }, 2);
        if (isShown(scissor2)) {
            cutAlongTheLine();
            release();
            wait(0.4f);
            picture("net-flies");
            return;
        }
        if (carry("scissor", part("dashed").getWorldPosition()))
            waitUntil([&] { return isShown(scissor2); }, 1);
    }

    void takeForceps()
    {
        picture("before-hook");
        if (carry("forceps", part("hook_1").getWorldPosition()))
            waitUntil([&] { return closeUp(kHookCloseUp) != nullptr; }, 1);
    }

    /// Turns the forceps about its tips, clockwise, holding it along its body, until the hook is out; then takes it to
    /// the dish.
    void pullHook(ZQLayerJson& closeUp)
    {
        ZQSprite& forceps = partOf(closeUp, "forceps_3");
        ZQSprite& dish = partOf(closeUp, "dish02");
        wait(0.7f);
        picture("hook");
        // With the forceps hidden or disabled there is nothing left to hold, so only the closing
        // of the close-up is awaited.
        if (!isShown(forceps) || !forceps.isEnabled())
            return waitUntil([&] { return !this->closeUp(kHookCloseUp); }, 3);
        const Vec2 tips = forceps.getWorldPosition();
        // Measured once, before turning, because the width of the box changes as the forceps
        // rotate and the finger must stay on one circle.
        const float reach = forceps.getContentRectInWorld().size().width * 0.4f;
        const auto along = [&](float degrees) {
            // The minus makes growing angles run clockwise. With a reach of 80, 0 degrees lies 80
            // to the right of the tips and 90 degrees lies 80 below them.
            return tips + Vec2{std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))} * reach;
        };
        if (!isShown(dish)) {
            float degrees = forceps.getRotation() + 6;
            press(along(degrees));
            // The angle limit ends the turn if the dish never shows: from a rotation of 0 the
            // finger starts at 6 degrees and stops at 202, after 49 moves.
            while (!isShown(dish) && degrees < 200) {
                degrees += 4;
                moveTo(along(degrees));
            }
            wait(0.3f);
            picture("hook-out");
        } else if (!press(forceps)) {
            // Here the hook was already out when the call began, so the forceps only need to be
            // taken again.
            return;
        }
        // The way is measured anew before each move. The forceps becoming disabled ends the
        // carrying, and 60 moves are the limit.
        for (int move = 0; move < 60 && forceps.isEnabled(); ++move)
            moveBy(atMostOne(centerOf(dish) - forceps.getWorldPosition()));
        wait(0.5f);
        picture("hook-in-dish");
        release();
        waitUntil([&] { return !this->closeUp(kHookCloseUp); }, 3);
    }

    void burn(ZQSprite& wound)
    {
        ZQSprite& laser = part("laserLayer");
        Node& beamEnd = partOf<Node>(*page().getLayout(), "touchLayer");
        if (!press(laser))
            return;
        wait(0.15f);
        // Each round aims the end of the beam at the wound again before rubbing, for at most 12
        // rounds of 0.6 seconds' rubbing.
        for (int round = 0; round < 12 && isShown(wound); ++round) {
            bring(beamEnd, centerOf(wound), [&] { return !isShown(wound); });
            rubUntil(
                {4, 0}, [&] { return !isShown(wound); }, 0.6f);
            picture("laser");
        }
        picture("burnt");
    }

    void watchTheEnd()
    {
        wait(0.3f);
        picture("happy");
    }

    // A way longer than one finger step is cut to that length in the same direction; a shorter one
    // is kept whole, so the target is not overshot and a zero way is not normalized.
    static Vec2 atMostOne(Vec2 way) { return way.length() > Finger::kSpeed ? way.normalized() * Finger::kSpeed : way; }
};

} // namespace crocodile
