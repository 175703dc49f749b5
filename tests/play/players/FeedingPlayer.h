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

    /// Tries every piece that an animal who is not eating wants, wherever it lies, until the game lets one be taken.
    void doNextThing() override
    {
        if (page().isMiniGameCompleted() || page().isTimeOver())
            return;
        for (int place = Dinner::kFirst; place <= Dinner::kThird; ++place) {
            const TAnimal& animal = game().animal(place);
            if (isEating(animal))
                continue;
            for (TFood* food : piecesFor(animal)) {
                if (feed(*food, animal))
                    return;
            }
        }
        wait(0.1f);
    }

    /// The pieces on the screen that the animal eats and that no mouth has caught.
    std::vector<TFood*> piecesFor(const TAnimal& animal) const
    {
        std::vector<TFood*> pieces;
        for (const Ref<TFood>& food : game().foods()) {
            if (food->getParent() && !food->isCaught() && wants(animal, *food))
                pieces.push_back(food.get());
        }
        return pieces;
    }

    /// One of them that lies in the trough, if there is one.
    TFood* pieceFor(const TAnimal& animal) const
    {
        const std::vector<TFood*> pieces = piecesFor(animal);
        const auto lying = std::ranges::find_if(pieces, &TFood::liesInTheTrough);
        return lying == pieces.end() ? nullptr : *lying;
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

    /// Takes the piece and holds it to the mouth until the animal has it; the finger stays down. False when the piece
    /// would not be taken.
    bool feed(TFood& food, const TAnimal& animal)
    {
        const Vec2 mouth = *game().mouthOf(animal);
        if (!press(food) || !game().mouseJoint() || game().mouseJoint()->GetBodyB() != food.body()) {
            release();
            return false;
        }
        for (int step = 0; step < kStepsToGiveUp && !food.isCaught() && game().mouseJoint(); ++step) {
            const Vec2 way = targetFor(food, mouth) - boxOf(food).center();
            moveBy(way.length() > kChildSpeed ? way.normalized() * kChildSpeed : way, kChildSpeed);
            if (step == 12)
                picture(fmt::format("carry-{}", food.foodName()));
            if (way.length() < 1)
                wait(1 / 60.f);
        }
        if (!food.isCaught() || !whileEating)
            return true;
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
        if (eater) {
            wait(kIntoTheBite);
            picture(fmt::format("{}-eats", eater->name));
            whileEating(*eater, food);
        }
        return true;
    }
};

} // namespace feeding
