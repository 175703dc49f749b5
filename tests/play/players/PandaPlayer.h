/*
 * Plays the page one thing at a time: each call of doNextThing reads the state of the game afresh
 * and picks the first branch that applies, so nothing is remembered between turns. An open
 * close-up goes before anything on the page below it. A gesture that fails or is cut short just
 * ends the turn, and the next turn picks the same branch again if the state has not changed. The
 * finger may still be down when a method returns; Play::takeTurn releases it.
 */
#pragma once

#include "core/router/Middle.h"
#include "engine/system/Random.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/Steps.h"
#include "play/runner/Play.h"
#include "services/ui/VDModalDialog.h"

#include <fmt/format.h>

namespace panda {

using namespace engine;

constexpr int kPage = P008_Heal::kPage;
constexpr const char* kPadlock = "game/json/P008_LockJson.json";
constexpr const char* kChain = "game/json/P008_ChainJson.json";
constexpr const char* kPlasters = "game/json/P008_CutNurse.json";
constexpr int kWoundPictureTag = P008_Heal::kWoundPictureTag;
constexpr int kWoundFrameTag = P008_Heal::kWoundFrameTag;

class PandaPlayer : public Player {
public:
    using Player::carry, Player::closeUp, Player::isFinished, Player::part, Player::partOf, Player::tap,
        Player::release;

    void doNextThing() override
    {
        // The order of the branches is the order of play: a later branch is reached only when
        // those above it find nothing to do. The finders for wounds and blots return null for
        // that.
        if (ZQLayerJson* padlock = closeUp(kPadlock))
            turnDial(*padlock);
        else if (ZQLayerJson* plasters = closeUp(kPlasters))
            choosePlaster(*plasters);
        else if (ZQLayerJson* chain = closeUp(kChain))
            sawThrough(*chain);
        else if (!isFinished("OpenLock"))
            carry("screwdriver", part("door_1").getWorldPosition());
        else if (!isFinished("ExpellingChain"))
            carry("saw", centerOf(part("fetter_1")));
        else if (ZQSprite* wound = bareWound())
            carry("strip", centerOf(*wound));
        else if (ZQSprite* blot = dirtyBlot())
            wipe(*blot);
        else if (!isFinished("Food2"))
            feed("food_2", "Food2");
        else if (ZQSprite* healed = healedWound())
            tap(*healed);
        else if (!isFinished("Food1"))
            feed("food_1", "Food1");
        else
            watchTheEnd();
    }

    ZQSprite* bareWound() const
    {
        // A wound is known as bare by the picture of its tagged child, so a renamed picture file
        // would make this branch pass over it.
        return firstOf("wound0", 3, [](ZQSprite& wound) {
            return wound.getChildByTag<ZQSprite>(kWoundPictureTag)->getSpriteFileName().ends_with("wound.png");
        });
    }

    ZQSprite* healedWound() const
    {
        return firstOf("wound0", 3, [](ZQSprite& wound) { return isShown(*wound.getChildByTag(kWoundFrameTag)); });
    }

private:
    ZQSprite* dirtyBlot() const { return firstOf("blot0", 4, isDirty); }
    // A blot exactly at the limit already counts as gone.
    static bool isDirty(ZQSprite& blot) { return blot.getOpacity() > P008_Heal::kBlotGoneOpacity; }

    /// Goes round until the screwdriver trembles, and rests there.
    void turnDial(ZQLayerJson& padlock)
    {
        wait(0.6f);
        // The lock may have opened during the wait, and then there is no dial left to turn.
        if (isFinished("OpenLock"))
            return;
        picture("padlock");
        const Vec2 middle = centerOf(partOf(padlock, "lockaid"));
        const Vec2 handle{-160, 0};
        press(middle + handle);
        // From 5 to 395 degrees in steps of 5, which is 79 moves and a little more than a full
        // turn, so every angle is passed wherever the right one lies.
        for (float degrees = 5; degrees < 400 && !isFinished("OpenLock"); degrees += 5) {
            moveTo(middle + handle.rotated(toRadians(degrees)));
            // A running action on the screwdriver marks the right angle. The finger stays there
            // while the lock opens; if it does not open in time, the turning goes on.
            if (partOf(padlock, "screwdriver_1").numberOfRunningActions() > 0)
                waitUntil([&] { return isFinished("OpenLock"); }, 1);
        }
        wait(0.35f);
        picture("padlock-open");
    }

    void sawThrough(ZQLayerJson& chain)
    {
        ZQSprite& saw = partOf(chain, "saw_1");
        wait(1.3f);
        if (isFinished("ExpellingChain"))
            return;
        picture("chain");
        if (!press(saw))
            return;
        const auto isCut = [&] { return isFinished("ExpellingChain"); };
        // The rounds are limited so that a cut that does not come ends the turn instead of holding
        // it for good. Each round first brings the saw back to its place, as rubbing may have
        // moved it.
        for (int round = 0; round < 4 && !isCut(); ++round) {
            bring(partOf(chain, "dstRect"), centerOf(partOf(chain, "srcRect")), isCut);
            rubUntil({0, 50}, isCut, 2.5f);
            picture("sawing");
        }
    }

    void choosePlaster(ZQLayerJson& plasters)
    {
        wait(0.6f);
        picture("plasters");
        // Asked again because the close-up may have closed during the wait, and its parts must not
        // be used then.
        if (closeUp(kPlasters))
            tap(partOf(plasters, fmt::format("strip{}", 1 + randomInt(6))));
    }

    void wipe(ZQSprite& blot)
    {
        if (!carry("hanky", centerOf(blot)))
            return;
        // Rubbed in two goes, so that the picture shows the blot half wiped and not already gone.
        rubUntil({30, 0}, [&] { return blot.getOpacity() < 200; });
        picture("wiping");
        rubUntil({30, 0}, [&] { return !isDirty(blot); });
    }

    void feed(const std::string& food, std::string_view step)
    {
        if (!press(part(food)))
            return;
        // The food is led by its own rect, for example food_2 by food_2Rect, so that the rect and
        // not the middle of the food meets the mouth.
        bring(part(food + "Rect"), centerOf(part("mouth")));
        wait(0.2f);
        picture(food);
        rubUntil(
            {20, 0}, [&] { return isFinished(step); }, 1.3f);
        picture(food + "-bitten");
    }

    void watchTheEnd()
    {
        // Nothing is left to do here. Turns go on until the runner sees the end, and takePicture
        // keeps only the first picture of the same name.
        wait(0.3f);
        picture("happy");
    }
};

} // namespace panda
