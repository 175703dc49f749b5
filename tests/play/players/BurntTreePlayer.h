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

} // namespace burnt
