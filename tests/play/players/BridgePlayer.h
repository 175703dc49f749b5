#pragma once

#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "games/P017_BuildBridge/P017_BuildBridge.h"
#include "play/runner/Play.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <vector>

namespace bridge {

using namespace engine;

using Bridge = P017_BuildBridge;

/// In the sky, where nothing of the bridge goes.
constexpr Vec2 kSky{1000, 560};
/// How far inside its guide a finger stretches a rope.
constexpr Vec2 kIntoGuide{30, 45};

inline std::string nameOf(std::string_view kind, int number, std::string_view suffix = "")
{
    return fmt::format("{}_{}{}", kind, number, suffix);
}

class BridgePlayer : public Player {
public:
    using Player::part, Player::release, Player::wait;

    void doNextThing() override
    {
        if (ZQSprite* hammer = firstOf("hammer_", 4, isReady))
            return hammerIn(*hammer);
        if (ZQSprite* guide = firstOf("rope_", 2, isGuideShown))
            return stretch(*guide);
        for (const char* kind : {Bridge::kPier, Bridge::kFloor, Bridge::kRope, Bridge::kNail}) {
            for (int number = 1; number <= placesOf(kind); ++number) {
                if (isInTray(part(nameOf(kind, number))) && bringToNearestFreePlace(kind, number))
                    return;
            }
        }
    }

    static int placesOf(std::string_view kind)
    {
        return kind == Bridge::kPier || kind == Bridge::kNail ? 4 : kind == Bridge::kFloor ? 3 : 2;
    }

    /// Removed from the tray once placed.
    static bool isInTray(const Node& tool) { return tool.getParent() != nullptr; }

    /// The rope is dropped at its first pier.
    Vec2 placeOf(std::string_view kind, int number) const
    {
        if (kind == Bridge::kRope)
            return centerOf(part(nameOf(Bridge::kPier, 2 * number - 1, "_point")));
        return centerOf(part(nameOf(kind, number, "_point")));
    }

    bool isFree(std::string_view kind, int number) const
    {
        if (kind == Bridge::kRope)
            return !part(nameOf(kind, number, "_point")).isVisible() && !part(nameOf(kind, number, "_tip")).isVisible();
        return !part(nameOf(kind, number, "_point")).isVisible();
    }

    /// Carries the tool to a free place of its kind, and lets it go there.
    bool bringToFreePlace(std::string_view kind, int tool)
    {
        for (int spot = 1; spot <= placesOf(kind); ++spot) {
            if (!isFree(kind, spot))
                continue;
            if (!carry(nameOf(kind, tool), placeOf(kind, spot)))
                return false;
            picture(kind);
            return true;
        }
        return false;
    }

    /// As a child who sees the empty places does: to the nearest one; a rope to the nearer of its two piers.
    bool bringToNearestFreePlace(std::string_view kind, int tool)
    {
        const Vec2 from = centerOf(part(nameOf(kind, tool)));
        std::optional<Vec2> nearest;
        for (int spot = 1; spot <= placesOf(kind); ++spot) {
            if (!isFree(kind, spot))
                continue;
            for (const Vec2 target : targetsOf(kind, spot)) {
                if (!nearest || distance(from, target) < distance(from, *nearest))
                    nearest = target;
            }
        }
        if (!nearest || !carry(nameOf(kind, tool), *nearest))
            return false;
        picture(kind);
        return true;
    }

    /// Where the tool is let go for that place.
    std::vector<Vec2> targetsOf(std::string_view kind, int number) const
    {
        if (kind == Bridge::kRope)
            return {centerOf(part(nameOf(Bridge::kPier, 2 * number - 1, "_point"))),
                    centerOf(part(nameOf(Bridge::kPier, 2 * number, "_point")))};
        return {placeOf(kind, number)};
    }

    /// A tap sets it swinging; the next thing may be done meanwhile.
    void hammerIn(ZQSprite& hammer)
    {
        tap(hammer);
        picture("hammer");
    }

    /// From the end that its direction asks for, or from the left when none is chosen yet.
    void stretch(ZQSprite& guide)
    {
        const Rect box = guide.getContentRectInWorld();
        const bool fromRight = guide.getUserTag() == Bridge::kFromRight;
        const Vec2 left{box.x + kIntoGuide.x, box.y + kIntoGuide.y};
        const Vec2 right{box.right() - kIntoGuide.x, box.y + kIntoGuide.y};
        press(fromRight ? right : left);
        wait(0.1f);
        moveTo((left + right) / 2);
        picture("stretch");
        moveTo(fromRight ? left : right);
    }

    bool stretchFrom(ZQSprite& guide, bool fromRight, float share)
    {
        const Rect box = guide.getContentRectInWorld();
        const Vec2 left{box.x + kIntoGuide.x, box.y + kIntoGuide.y};
        const Vec2 right{box.right() - kIntoGuide.x, box.y + kIntoGuide.y};
        const Vec2 from = fromRight ? right : left;
        press(from);
        wait(0.1f);
        moveTo(from + ((fromRight ? left : right) - from) * share);
        release();
        return true;
    }

    static bool isReady(ZQSprite& hammer) { return isInTray(hammer) && isShown(hammer) && hammer.clickAble; }
    static bool isGuideShown(ZQSprite& node) { return node.isVisible(); }

    /// "rope_1_tip" and "rope_2_tip", which `firstOf` finds by their stem.
    ZQSprite* firstOf(std::string_view stem, int count, const std::function<bool(ZQSprite&)>& test) const
    {
        for (int number = 1; number <= count; ++number) {
            const std::string name = stem == "rope_" ? nameOf("rope", number, "_tip") : nameOf("hammer", number);
            if (ZQSprite& node = part(name); test(node))
                return &node;
        }
        return nullptr;
    }

    using Player::carry, Player::press, Player::tap;
};

} // namespace bridge
