#include "core/nurse/AnimationObject.h"
#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P015_Dinner/P015_Dinner.h"
#include "play/runner/Play.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

#include <map>
#include <set>

using namespace engine;

namespace {

using Dinner = P015_Dinner;

/// 960 units a second: a child in a hurry, as the three medals ask.
constexpr float kChildSpeed = 16;
/// A piece held up to a mouth low over the dish keeps this far above the dish's box.
constexpr float kClearOfDish = 4;
constexpr int kStepsToGiveUp = 120;
constexpr float kAboveTheOthers = 200;
constexpr int kMostGames = 60;
constexpr unsigned kSeeds = 1500;

Rect boxOf(const Node& node)
{
    return ZQUtils::calculateAABBInWorld(&node);
}

bool isEating(const TAnimal& animal)
{
    return animal.node->querySkeleton()->getPlayingAnimationName(animal.node->getTag()) == Dinner::kEat;
}

bool wants(const TAnimal& animal, const TFood& food)
{
    return animal.mealsPromised < 2 && (food.foodName() == animal.firstFood || food.foodName() == animal.secondFood);
}

/// Feeds each animal its two foods, one piece at a time, from the dish to the mouth.
class FeedingPlayer : public Player {
public:
    Dinner& game() const { return dynamic_cast<Dinner&>(page()); }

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
        if (food.isCaught())
            picture(fmt::format("{}-eats", animal.name));
    }
};

class PlayFeeding : public Play {
protected:
    Dinner& start() { return dynamic_cast<Dinner&>(begin(Dinner::kPage, player)); }
    Dinner& game() const { return player.game(); }

    /// Starts games until one has these animals at these places.
    Dinner& startWith(const std::map<int, std::string>& animals)
    {
        for (int games = 0; games < kMostGames; ++games) {
            auto& dinner = dynamic_cast<Dinner&>(begin(Dinner::kPage, player, kSeeds + games));
            if (std::ranges::all_of(
                    animals, [&](const auto& wanted) { return dinner.animal(wanted.first).name == wanted.second; }))
                return dinner;
        }
        throw std::runtime_error("no game had those animals");
    }

    void playToTheEnd()
    {
        playUntil(player, [] { return endDialog() != nullptr; });
    }

    TFood& pieceFor(const TAnimal& animal) const
    {
        TFood* food = player.pieceFor(animal);
        if (!food)
            throw std::runtime_error("no piece on the dish for the " + animal.name);
        return *food;
    }

    TFood& pieceNamed(std::string_view name) const
    {
        for (const Ref<TFood>& food : game().foods()) {
            if (food->getParent() && !food->isCaught() && food->isOnDish() && food->foodName() == name)
                return *food;
        }
        throw std::runtime_error("no " + std::string(name) + " on the dish");
    }

    /// Takes the piece and holds it to the mouth, at most `speed` a step, for `seconds` or until `until` holds. The
    /// finger stays down.
    void flick(Finger& hand, TFood& food, const TAnimal& animal, float speed, float seconds = 2,
               const std::function<bool()>& until = nullptr, bool rises = true)
    {
        if (!hand.isDown())
            hand.down(centerOf(food));
        const Vec2 mouth = *game().mouthOf(animal);
        for (int steps = static_cast<int>(seconds * 60); steps > 0 && !(until && until()); --steps) {
            const Vec2 way = player.targetFor(food, mouth, rises) - boxOf(food).center();
            hand.jumpTo(hand.position() + (way.length() > speed ? way.normalized() * speed : way));
            step();
        }
    }

    FeedingPlayer player;
};

struct Seen {
    std::string name;
    int place;
    auto operator<=>(const Seen&) const = default;
};

} // namespace

// Every animal, at every place where it can stand: the clean run and the mischief first, then as many more games as it
// takes for each to have been fed there. A game whose animal lacks its skeleton, its mouth or an animation fails.
TEST_F(Play, Feeding)
{
    FeedingPlayer player;
    playThrough(Dinner::kPage, "feeding", player);

    std::set<Seen> wanted;
    for (const Dinner::Kind& kind : Dinner::kMiddleAnimals)
        wanted.insert({kind.name, Dinner::kSecond});
    for (const Dinner::Kind& kind : Dinner::kSideAnimals) {
        wanted.insert({kind.name, Dinner::kFirst});
        wanted.insert({kind.name, Dinner::kThird});
    }
    for (int games = 0; !wanted.empty() && games < kMostGames && !HasFailure(); ++games) {
        // Each game draws its animals afresh.
        auto& game = dynamic_cast<Dinner&>(begin(Dinner::kPage, player, kSeeds + games));
        std::vector<Seen> playing;
        for (int place = Dinner::kFirst; place <= Dinner::kThird; ++place)
            playing.push_back({game.animal(place).name, place});
        if (std::ranges::none_of(playing, [&](const Seen& seen) { return wanted.contains(seen); }))
            continue;
        SCOPED_TRACE(fmt::format("with the {}, the {} and the {}", playing[0].name, playing[1].name, playing[2].name));
        playUntil(player, [] { return endDialog() != nullptr; });
        EXPECT_TRUE(game.isMiniGameCompleted());
        for (const Seen& seen : playing) {
            if (wanted.erase(seen))
                saveScreen(fmt::format("feeding-{}-{}-happy", seen.name, seen.place));
        }
        tapOk();
        hub.waitUntilHome();
    }
    for (const Seen& seen : wanted)
        ADD_FAILURE() << "the " << seen.name << " was never fed at place " << seen.place;
}

// Each animal of the two tables, as the game loads it, has what the game asks of it.
TEST_F(PlayFeeding, EveryAnimalHasItsMouthAndAnimations)
{
    start();
    std::vector<std::string> names;
    for (const Dinner::Kind& kind : Dinner::kMiddleAnimals)
        names.emplace_back(kind.name);
    for (const Dinner::Kind& kind : Dinner::kSideAnimals)
        names.emplace_back(kind.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = Dinner::skeletonOf(name);
        Ref<ZQSkeletonAnimation> skeleton = ZQSkeletonAnimation::createWithFile(path + ".json", path + ".atlas");
        ASSERT_NE(skeleton, nullptr) << "no skeleton " << path;
        EXPECT_TRUE(skeleton->hasBone(Dinner::kMouth)) << "the " << name << " has no bone \"mouth\"";
        const char* idle = name == "parrot" ? Dinner::kParrotIdle : Dinner::kIdle;
        for (const char* animation : {idle, Dinner::kUnhappy, Dinner::kHappy, Dinner::kEat})
            EXPECT_NE(skeleton->getAnimation(animation), nullptr) << "the " << name << " has no " << animation;
    }
}

TEST_F(PlayFeeding, GivesThreeMedalsAtAChildsPace)
{
    start();
    playToTheEnd();
    EXPECT_TRUE(game().isMiniGameCompleted());
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
}

TEST_F(PlayFeeding, WaitsTooLongAfterAMealAndStoresNothing)
{
    Dinner& dinner = start();
    userDefaults().setInt(progress::kLastGamePage, 0);
    const int medals = userDefaults().getInt(progress::kMedalCount);
    playUntil(player, [&] { return dinner.animal(Dinner::kFirst).foodsEaten > 0; });
    ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 30));
    EXPECT_FALSE(dinner.isMiniGameCompleted());
    run(1);
    saveScreen("feeding-time-over");
    tapOk();
    hub.waitUntilHome();
    EXPECT_EQ(userDefaults().getInt(progress::kLastGamePage), 0);
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), medals);
}

// A drag that the system takes away ends like a lifted finger: the piece drops and the next touch takes one again.
TEST_F(PlayFeeding, TakesAPieceAgainAfterACancelledDrag)
{
    Dinner& dinner = start();
    TFood& food = pieceFor(dinner.animal(Dinner::kSecond));
    finger.down(centerOf(food));
    finger.moveBy({0, 200});
    ASSERT_NE(dinner.mouseJoint(), nullptr);
    finger.cancel();
    EXPECT_EQ(dinner.mouseJoint(), nullptr);
    // Let go on its way up, it flies on a little before it drops.
    EXPECT_TRUE(runUntil([&] { return food.isOnDish() && !food.body()->IsAwake(); }, 6)) << "it has not come back";
    // It may have come to rest on another; the one below is taken then.
    const Rect dish = boxOf(*dinner.dish());
    const auto lying = std::ranges::find_if(
        dinner.foods(), [&](const Ref<TFood>& piece) { return piece->isOnDish() && dish.contains(centerOf(*piece)); });
    ASSERT_NE(lying, dinner.foods().end());
    finger.down(centerOf(**lying));
    EXPECT_NE(dinner.mouseJoint(), nullptr);
    finger.up();
    playToTheEnd();
}

// Held to the mouth with the finger still down, the eaten piece takes its joint with it: moving on is safe, and the
// next touch takes a piece.
TEST_F(PlayFeeding, ForgetsTheJointOfAPieceThatIsEaten)
{
    Dinner& dinner = start();
    const TAnimal& animal = dinner.animal(Dinner::kSecond);
    TFood& food = pieceFor(animal);
    flick(finger, food, animal, kChildSpeed, 2, [&] { return food.isCaught(); });
    ASSERT_TRUE(food.isCaught());
    EXPECT_EQ(dinner.mouseJoint(), nullptr);
    finger.moveBy({-40, -40});
    finger.up();
    const TFood& next = pieceFor(dinner.animal(Dinner::kThird));
    finger.down(centerOf(next));
    EXPECT_NE(dinner.mouseJoint(), nullptr);
    finger.up();
    playToTheEnd();
}

// A right piece that reaches a mouth while the animal's second meal is on its way in is not taken: the animal eats its
// two, and the piece is left for the other animal that eats it. The giraffe's mouth is the nearest to the dish.
TEST_F(PlayFeeding, TakesNoThirdPieceWhileTheSecondFliesIn)
{
    Dinner& dinner = startWith({{Dinner::kFirst, "zebra"}, {Dinner::kThird, "giraffe"}});
    const TAnimal& giraffe = dinner.animal(Dinner::kThird);
    TFood& first = pieceFor(giraffe);
    flick(finger, first, giraffe, kChildSpeed, 2, [&] { return first.isCaught(); });
    ASSERT_TRUE(runUntil([&] { return isEating(giraffe); }, 1));
    finger.up();

    // Held to the mouth while the giraffe eats, it is taken when the eating ends.
    ASSERT_TRUE(runUntil([&] { return player.pieceFor(giraffe) != nullptr; }, 2));
    TFood& second = pieceFor(giraffe);
    flick(finger, second, giraffe, kChildSpeed, 5, [&] { return second.isCaught(); });
    ASSERT_TRUE(second.isCaught());
    finger.up();
    TFood& third = pieceNamed("glass");
    // Straight along the dish, to be there in time.
    flick(finger, third, giraffe, 60, 0.5f, nullptr, false);
    finger.up();
    EXPECT_FALSE(third.isCaught());
    EXPECT_EQ(giraffe.mealsPromised, 2);
    EXPECT_EQ(giraffe.foodsEaten, 2);
    playToTheEnd();
    EXPECT_TRUE(dinner.isMiniGameCompleted()) << "the zebra had its two";
}
