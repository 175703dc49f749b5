/*
 * Treats the hippo step by step: showers off the mud, drains the blisters with a syringe, burns
 * the sores under them, creams and rubs the inflamed spots, then zaps the parasites in a close-up.
 * Each call of doNextThing takes the first of these that the page still shows as open. The
 * searches over numbered parts supply the target, and the matching step presses a tool, brings its
 * working point there and stops when the part changes.
 */
#pragma once

#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P002_Heal/P002_Heal.h"
#include "play/runner/Play.h"

#include <fmt/format.h>

namespace hippo {

using namespace engine;

constexpr int kPage = P002_Heal::kPage;
/// As many as the layout holds.
constexpr int kBladders = 3;
constexpr int kParasites = 4;

class HippoPlayer : public Player {
public:
    using Player::isFinished, Player::isShown, Player::part, Player::release;

    // The close-up comes right after the mud, so while it is open the steps on the main page are
    // not tried. A creamed spot is rubbed in before the next one is painted.
    void doNextThing() override
    {
        if (isMuddy())
            shower();
        else if (isShown(part("s01")))
            zapBugs();
        else if (!isTrayIn())
            wait(0.3f);
        else if (isShown(part<Node>("syringe")))
            pullPlunger();
        else if (ZQSprite* bladder = firstShown("bladder0", kBladders))
            dockSyringe(*bladder);
        else if (ZQSprite* wound = bareWound())
            burn(*wound);
        else if (ZQSprite* spot = spotWhere(true))
            rubIn(*spot);
        else if (ZQSprite* spot = spotWhere(false))
            paint(*spot);
        else if (!isFinished("batteryLayer"))
            openCloseUp();
        else
            watchTheEnd();
    }

    // Mud that has faded below an opacity of 25 counts as gone, though it may still be shown.
    bool isMuddy() const { return isShown(part("mud")) && part("mud").getOpacity() >= 25; }
    // The tolerance of one unit lets a tray at y -0.5 count as in, while one at -40 is still
    // awaited.
    bool isTrayIn() const { return part<ZQLayer>("dishLayer").getPosition().y > -1; }

    ZQSprite* firstShown(std::string_view stem, int count) const
    {
        return firstOf(stem, count, [](ZQSprite& each) { return isShown(each); });
    }

    /// A sore that no blister covers any more.
    ZQSprite* bareWound() const
    {
        for (int number = 1; number <= kBladders; ++number) {
            ZQSprite& wound = part(fmt::format("redwound0{}", number));
            if (isShown(wound) && !isShown(part(fmt::format("bladder0{}", number))))
                return &wound;
        }
        return nullptr;
    }

    ZQSprite* spotWhere(bool painted) const
    {
        // With true this finds a shown spot that has its cream, with false one that lacks it;
        // hidden spots match neither. Every spot must have the blob child.
        return firstOf("inflammation0", P002_Heal::kSpotCount, [painted](ZQSprite& spot) {
            return isShown(spot) && isShown(*spot.getChildByTag(P002_Heal::kBlobTag)) == painted;
        });
    }

    /// The blister that the syringe sits on.
    ZQSprite* dockedBladder() const
    {
        return firstOf("bladder0", kBladders,
                       [](ZQSprite& each) { return each.getTag() == P002_Heal::kDockedBladderTag && isShown(each); });
    }

    static bool isDying(const ZQSprite& bug)
    {
        // A bug without its skeleton counts as dying too, so it is neither aimed at nor waited
        // for.
        const auto* skeleton = bug.getChildByTag<ZQSkeletonAnimation>(P002_Heal::kParasiteSkeletonTag);
        return !skeleton || skeleton->getAnimationName() == "aniDie";
    }

    void shower()
    {
        if (!press(part("elephant")))
            return;
        wait(1.2f);
        picture("shower");
        waitUntil([this] { return !isMuddy(); }, 6);
        picture("washed");
    }

    void dockSyringe(ZQSprite& bladder)
    {
        if (!press(part("injector")))
            return;
        wait(0.15f);
        // What must reach the blister is touchLayer2, not the injector's middle. The appearance of
        // the syringe ends the move.
        bring(part("touchLayer2"), centerOf(bladder), [this] { return isShown(part<Node>("syringe")); });
        wait(0.4f);
    }

    void pullPlunger()
    {
        wait(0.3f);
        // Each blister once, so that every place where the syringe docks is seen.
        for (int number = 1; number <= kBladders; ++number) {
            // Compares addresses, so at most one number matches; with no docked blister the result
            // is null and no picture is taken.
            if (dockedBladder() == &part(fmt::format("bladder0{}", number)))
                picture(fmt::format("docked-on-{}", number));
        }
        if (!press(part("injector_2")))
            return;
        // The plunger is pulled 50 units in two moves, so that the picture shows it about halfway.
        moveBy({24, 3});
        picture("pulling");
        moveBy({26, 3});
        wait(0.2f);
    }

    void burn(ZQSprite& wound)
    {
        if (!press(part("laser")))
            return;
        wait(0.15f);
        const auto isGone = [&wound] { return !wound.isVisible(); };
        // The wound may vanish while the laser is still being brought, so the same test ends both
        // the approach and the rubbing.
        bring(part("touchLayer"), wound.getWorldPosition(), isGone);
        rubUntil({6, 0}, isGone, 3);
        picture("laser");
    }

    void paint(ZQSprite& spot)
    {
        if (!press(part("unguent")))
            return;
        wait(0.15f);
        ZQSprite& blob = *spot.getChildByTag<ZQSprite>(P002_Heal::kBlobTag);
        bring(part("touchLayer_unguent"), centerOf(spot), [&blob] { return blob.isVisible(); });
        picture("cream");
    }

    void rubIn(ZQSprite& spot)
    {
        // The cream itself is pressed here; no tool is needed.
        if (!press(*spot.getChildByTag<ZQSprite>(P002_Heal::kBlobTag)))
            return;
        rubUntil(
            {10, 0}, [&spot] { return !spot.isVisible(); }, 4);
        picture("rubbed");
    }

    void openCloseUp()
    {
        // Success shows only in the next call, which finds "s01" and goes on to zapBugs.
        if (!carry("batteryLayer", centerOf(part("parasite"))))
            return;
        wait(1.2f);
        picture("close-up");
    }

    void zapBugs()
    {
        // The battery can be taken once its layer has come to rest or is already switched on,
        // whichever is first.
        waitUntil(
            [this] {
                return part<ZQLayer>("batteryLayer2").numberOfRunningActions() == 0 || isShown(part("batteryOn"));
            },
            1.6f);
        if (!press(part("battery2")))
            return;
        // All the bugs are visited in one hold of the battery, passing over those hidden or
        // already dying.
        for (int number = 1; number <= kParasites; ++number) {
            ZQSprite& bug = part(fmt::format("parasite_{}", number));
            if (!isShown(bug) || isDying(bug))
                continue;
            // The battery's contact is aimed beside the bug's middle, by kZapPointFromCentre.
            bring(part("batteryOnRect2"), centerOf(bug) + P002_Heal::kZapPointFromCentre,
                  [&bug] { return isDying(bug); });
            picture("zap");
        }
        wait(1.2f);
    }

private:
    void watchTheEnd()
    {
        wait(0.5f);
        picture("happy");
    }
};

} // namespace hippo
