/*
 * Puts out burning trees, digs up the roots, sets seeds in pits and waters them until they grow,
 * dragging one tool or seed at a time with the finger. Each call of doNextThing looks at the page
 * afresh and does the first kind of job that still has a target. The player keeps no record of its
 * own: the visibility of child nodes, the enabled flag and the picture's file name tell how far a
 * tree or seed has come. The static tests read that state, and the private methods each do one job
 * and return early when the tool cannot be taken.
 */
#pragma once

#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "games/P014_Heal/P014_Heal.h"
#include "play/runner/Play.h"

#include <fmt/format.h>

namespace burnt {

using namespace engine;

using Burnt = P014_Heal;

/// 720 units a second: a quick child.
constexpr float kChildSpeed = 12;

class BurntTreePlayer : public Player {
public:
    using Player::part, Player::press, Player::moveTo, Player::moveBy, Player::release, Player::wait;

    // The order is strict: while one tree still burns no root is dug, and no seed is watered while
    // one that can be planted lies in the tray.
    void doNextThing() override
    {
        // A child goes for what lies nearest to the tool in hand.
        if (ZQSprite* tree = nearestOf("scorchtree", isBurning, centerOf(part("extinguishRect"))))
            extinguish(*tree);
        else if (ZQSprite* tree = nearestOf("scorchtree", isRooted, centerOf(part("shovelRect"))))
            dig(*tree);
        else if (ZQSprite* seed = firstOf("seed", Burnt::kTrees, [this](ZQSprite& seed) { return isInTray(seed); }))
            plant(*seed);
        else if (ZQSprite* seed = nearestOf("seed", isPlanted, spoutOfKettle()))
            water(*seed);
        else
            waitUntil([&] { return page().isMiniGameCompleted(); }, 1);
    }

    // The fire sits under one of two tags, so both are tried. Null means that the tree has no fire
    // node at all, which isBurning counts as not burning.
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
    // The root child is used unchecked, so a tree passed here must have one; a hidden root counts
    // as dug up.
    static bool isRooted(const Node& tree) { return tree.getChildByTag(Burnt::kRootTag)->isVisible(); }
    // Growth is read from the picture: once the file name no longer contains "seed", the plant
    // counts as grown.
    static bool isSeedling(const ZQSprite& seed) { return seed.getSpriteFileName().find("seed") != std::string::npos; }
    // Disabled means planted, while isInTray asks for an enabled seed, so no seed passes both
    // tests.
    static bool isPlanted(const ZQSprite& seed) { return !seed.isEnabled() && isSeedling(seed); }

    /// Holds the extinguisher so that its spray covers the point. False when it cannot be taken.
    bool sprayAt(Vec2 point)
    {
        if (!press(part("extinguish")))
            return false;
        wait(0.1f);
        // The way is measured after the pause, from where the spray is by then. With its middle at
        // (100, 200) and the point at (160, 180) the finger moves by (60, -20), wherever on the
        // tool it took hold.
        moveBy(point - centerOf(part("extinguishRect")), kChildSpeed);
        moveBy({1, 0});
        return true;
    }

    /// The spout's target over a planted seed.
    static Vec2 pourPointOf(const ZQSprite& seed)
    {
        // The offset counts from the middle of the box's lower edge: a box at x 100, y 50 and 40
        // wide gives (120, 50) plus kPourOffset. The cast only lets a const seed be asked for its
        // box.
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
    /// Of the parts "stem1" to "stem6" that pass the test, the one whose middle is nearest to the point.
    ZQSprite* nearestOf(std::string_view stem, const std::function<bool(ZQSprite&)>& test, Vec2 point) const
    {
        // The test handed to firstOf returns false each time, so the search runs through all the
        // parts instead of stopping at a match. On equal distances the earlier part stays: 50, 30,
        // 30 gives the second. Null when none passes.
        ZQSprite* nearest = nullptr;
        firstOf(stem, Burnt::kTrees, [&](ZQSprite& each) {
            if (test(each) && (!nearest || distance(centerOf(each), point) < distance(centerOf(*nearest), point)))
                nearest = &each;
            return false;
        });
        return nearest;
    }
    Vec2 spoutOfKettle() const { return centerOf(*part("kettle").getChildByTag(Burnt::kSpoutTag)); }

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
        // Waits for the shovel to be visible and still, so that the next job does not start during
        // its animation.
        waitUntil([&] { return part("shovel").isVisible() && part("shovel").numberOfRunningActions() == 0; }, 2);
    }

    bool isInTray(const ZQSprite& seed) const
    {
        // In the tray means more than 100 units below the first pit: with the pit at y 300, a seed
        // at 199 counts and one at 200 does not.
        return seed.isEnabled() && isSeedling(seed) &&
               seed.getWorldPosition().y < part("pit1").getWorldPosition().y - 100;
    }

    /// A pit that no seedling stands in.
    ZQSprite* freePit() const
    {
        // Any disabled seed fills its pit, grown or not, so a pit with a finished plant is not
        // offered again. The point tested lies 10 units above the seed's position.
        return firstOf("pit", Burnt::kTrees, [&](ZQSprite& pit) {
            return !firstOf("seed", Burnt::kTrees, [&](ZQSprite& seed) {
                return !seed.isEnabled() && pit.getContentRectInWorld().contains(seed.getWorldPosition() + Vec2{0, 10});
            });
        });
    }

    void plant(ZQSprite& seed)
    {
        // The pit is chosen before the press, so with no free pit the seed is left untouched.
        ZQSprite* pit = freePit();
        if (!pit || !press(seed))
            return;
        wait(0.1f);
        moveBy(pit->getWorldPosition() - seed.getWorldPosition(), kChildSpeed);
        picture("plant");
    }

    /// Holding the kettle, from the seedling nearest to it to the next, with a look around between them.
    void water(ZQSprite& first)
    {
        if (!holdKettleOver(pourPointOf(first)))
            return;
        // The next seed is looked up only after this one has grown and so fails isPlanted; the
        // search starts from where the spout is now.
        for (ZQSprite* seed = &first; seed; seed = nearestOf("seed", isPlanted, spoutOfKettle())) {
            if (seed != &first) {
                wait(pace().pause);
                moveBy(pourPointOf(*seed) - spoutOfKettle(), kChildSpeed);
                moveBy({1, 0});
            }
            waitUntil([&] { return !isSeedling(*seed); }, 3);
            // The wait can end with the seed still small. Going on would find the same seed again
            // and could loop without end, so the job is left to a later call.
            if (isSeedling(*seed))
                return;
            picture("grown");
        }
    }
};

} // namespace burnt
