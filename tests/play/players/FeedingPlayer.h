#pragma once

#include "core/nurse/AnimationObject.h"
#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P015_Dinner/P015_Dinner.h"
#include "play/runner/Play.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

namespace feeding {

using namespace engine;

using Dinner = P015_Dinner;

/// 960 units a second: a child in a hurry, as the three medals ask.
constexpr float kChildSpeed = 16;
/// A piece held up to a mouth low over the dish keeps this far above the dish's box.
constexpr float kClearOfDish = 4;
constexpr int kStepsToGiveUp = 120;
constexpr float kAboveTheOthers = 200;
/// How far into its eating an animal is looked at: the piece is still in its mouth.
constexpr float kIntoTheBite = 0.05f;

inline Rect boxOf(const Node& node)
{
    return ZQUtils::calculateAABBInWorld(&node);
}

inline bool isEating(const TAnimal& animal)
{
    return animal.node->querySkeleton()->getPlayingAnimationName(animal.node->getTag()) == Dinner::kEat;
}

inline bool wants(const TAnimal& animal, const TFood& food)
{
    return animal.mealsPromised < 2 && (food.foodName() == animal.firstFood || food.foodName() == animal.secondFood);
}

/// Feeds each animal its two foods, one piece at a time, from the dish to the mouth.
class FeedingPlayer : public Player {
public:
    Dinner& game() const { return dynamic_cast<Dinner&>(page()); }

    /// When set, the player waits after each catch until the animal bites, and tells this with the piece still in its
    /// mouth.
    std::function<void(const TAnimal&, const TFood&)> whileEating;

    void doNextThing() override
    {
        if (page().isMiniGameCompleted() || page().isTimeOver())
            return;
        for (int place = Dinner::kFirst; place <= Dinner::kThird; ++place) {
            const TAnimal& animal = game().animal(place);
            if (isEating(animal))
                continue;
            if (TFood* food = pieceFor(animal)) {
                feed(*food, animal);
                return;
            }
        }
        wait(0.1f);
    }

    /// A piece on the dish that the animal eats, if one lies there.
    TFood* pieceFor(const TAnimal& animal) const
    {
        for (const Ref<TFood>& food : game().foods()) {
            if (food->getParent() && !food->isCaught() && food->isOnDish() && wants(animal, *food))
                return food.get();
        }
        return nullptr;
    }

    /// Where the piece's middle goes next for its box to hold the mouth: on it, or above it far enough to be clear of
    /// the dish. A piece far from the mouth first rises above the others, so as not to push them off.
    Vec2 targetFor(const TFood& food, Vec2 mouth, bool rises = true) const
    {
        const Rect box = boxOf(food);
        if (rises && std::abs(box.center().x - mouth.x) > box.width && box.center().y < kAboveTheOthers)
            return {box.center().x, kAboveTheOthers + 10};
        const float halfHeight = box.height / 2;
        const float dishTop = boxOf(*game().dish()).top();
        const float lift = std::max(0.f, dishTop + kClearOfDish + halfHeight - mouth.y);
        return mouth + Vec2{0, std::min(lift, halfHeight - 2)};
    }

    /// Takes the piece and holds it to the mouth until the animal has it; the finger stays down.
    void feed(TFood& food, const TAnimal& animal)
    {
        const Vec2 mouth = *game().mouthOf(animal);
        if (!press(food))
            return;
        for (int step = 0; step < kStepsToGiveUp && !food.isCaught() && game().mouseJoint(); ++step) {
            const Vec2 way = targetFor(food, mouth) - boxOf(food).center();
            moveBy(way.length() > kChildSpeed ? way.normalized() * kChildSpeed : way, kChildSpeed);
            if (step == 12)
                picture(fmt::format("carry-{}", food.foodName()));
            if (way.length() < 1)
                wait(1 / 60.f);
        }
        if (!food.isCaught() || !whileEating)
            return;
        // The mouth that caught it may be another that wants it too.
        const TAnimal* eater = nullptr;
        waitUntil(
            [&] {
                for (int place = Dinner::kFirst; place <= Dinner::kThird && !eater; ++place) {
                    if (isEating(game().animal(place)) && food.getParent())
                        eater = &game().animal(place);
                }
                return eater != nullptr;
            },
            1);
        if (!eater)
            return;
        wait(kIntoTheBite);
        picture(fmt::format("{}-eats", eater->name));
        whileEating(*eater, food);
    }
};

} // namespace feeding
