#include "engine/render/Image.h"
#include "engine/system/Random.h"
#include "play/players/FeedingPlayer.h"
#include "services/physics/GB2ShapeCache.h"

#include <map>
#include <set>
#include <tuple>

using namespace engine;
using namespace feeding;

namespace {

constexpr int kMostGames = 60;
constexpr unsigned kSeeds = 1500;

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
            throw std::runtime_error("no piece in the trough for the " + animal.name);
        return *food;
    }

    /// A piece that lies on the dish, within its box, other than `besides`.
    TFood& lyingPiece(const TFood* besides = nullptr) const
    {
        const Rect dish = boxOf(*game().dish());
        for (const Ref<TFood>& food : game().foods()) {
            if (food.get() != besides && food->getParent() && !food->isCaught() && food->isOnDish() &&
                dish.contains(centerOf(*food)))
                return *food;
        }
        throw std::runtime_error("no piece lies on the dish");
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

/// Every animal stands within the screen's sides, and its mouth lies on the screen, high enough over the dish that a
/// piece held on it does not meet the dish, where it would not count; two animals that eat the same food have their
/// mouths farther apart than a piece is wide, so that the child can tell which one takes it.
void expectAnimalsWithinReach(const Dinner& game)
{
    const Rect screen = Rect::from(director().getVisibleOrigin(), director().getVisibleSize());
    const float dishTop = boxOf(*game.dish()).top();
    float widest = 0;
    for (const Ref<TFood>& food : game.foods())
        widest = std::max(widest, boxOf(*food).width);
    for (int place = Dinner::kFirst; place <= Dinner::kThird; ++place) {
        const TAnimal& animal = game.animal(place);
        SCOPED_TRACE(fmt::format("the {} at place {}", animal.name, place));
        const Vec2 mouth = *game.mouthOf(animal);
        EXPECT_TRUE(screen.contains(mouth)) << "its mouth is off the screen";
        const Rect figure = boxOf(*animal.node->querySkeleton());
        EXPECT_TRUE(figure.x >= screen.x && figure.right() <= screen.right()) << "the screen's side cuts it";
        for (const Ref<TFood>& food : game.foods()) {
            if (wants(animal, *food)) {
                EXPECT_GT(mouth.y - boxOf(*food).height / 2, dishTop)
                    << "held to its mouth, " << food->foodName() << " meets the dish";
            }
        }
        for (int other = place + 1; other <= Dinner::kThird; ++other) {
            const TAnimal& neighbour = game.animal(other);
            const bool share = neighbour.firstFood == animal.firstFood || neighbour.firstFood == animal.secondFood ||
                               neighbour.secondFood == animal.firstFood || neighbour.secondFood == animal.secondFood;
            if (share) {
                EXPECT_GT(distance(mouth, *game.mouthOf(neighbour)), widest) << "too near the " << neighbour.name;
            }
        }
    }
}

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
    player.whileEating = [](const TAnimal&, const TFood&) {};
    playThrough(Dinner::kPage, "feeding", player);

    std::set<Seen> wanted;
    for (const Dinner::Kind& kind : Dinner::kMiddleAnimals)
        wanted.insert({kind.name, Dinner::kSecond});
    for (const Dinner::Kind& kind : Dinner::kSideAnimals) {
        wanted.insert({kind.name, Dinner::kFirst});
        wanted.insert({kind.name, Dinner::kThird});
    }
    // Each animal is pictured at its first bite at each place, the piece in its mouth.
    player.whileEating = [&](const TAnimal& animal, const TFood& food) {
        const Seen seen{animal.name, animal.node->getTag()};
        if (wanted.erase(seen))
            saveScreen(fmt::format("feeding-{}-{}-eats-{}", seen.name, seen.place, food.foodName()));
    };
    for (int games = 0; !wanted.empty() && games < kMostGames && !HasFailure(); ++games) {
        // Each game draws its animals afresh.
        auto& game = dynamic_cast<Dinner&>(begin(Dinner::kPage, player, kSeeds + games));
        std::vector<Seen> playing;
        for (int place = Dinner::kFirst; place <= Dinner::kThird; ++place)
            playing.push_back({game.animal(place).name, place});
        if (std::ranges::none_of(playing, [&](const Seen& seen) { return wanted.contains(seen); }))
            continue;
        SCOPED_TRACE(fmt::format("with the {}, the {} and the {}", playing[0].name, playing[1].name, playing[2].name));
        expectAnimalsWithinReach(game);
        playUntil(player, [] { return endDialog() != nullptr; });
        EXPECT_TRUE(game.isMiniGameCompleted());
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

// Every piece's body holds the whole of its picture, as the piece lies: none lies with its edge cut off by the screen's
// bottom or sides, and a touch anywhere on the picture finds the piece.
TEST_F(PlayFeeding, EveryPieceHoldsItsPictureInItsBody)
{
    std::set<std::string> names;
    for (const Dinner::Kind& kind : Dinner::kMiddleAnimals)
        names.insert({kind.firstFood, kind.secondFood});
    for (const Dinner::Kind& kind : Dinner::kSideAnimals)
        names.insert({kind.firstFood, kind.secondFood});
    start();
    // One body of each food, at the origin and upright.
    b2World world({0, 0});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        b2BodyDef def;
        b2Body* body = world.CreateBody(&def);
        GB2ShapeCache::sharedShapeCache()->addFixturesToBody(body, name, 1);
        ASSERT_NE(body->GetFixtureList(), nullptr);
        const std::optional<Image> picture = Image::load(fmt::format("game/P015/{}.png", name));
        ASSERT_TRUE(picture);
        int outside = 0;
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                // The middle of the pixel, brought in by half a pixel toward the middle of the picture.
                const Vec2 point{x + 0.5f - picture->width() / 2.f, picture->height() / 2.f - y - 0.5f};
                const Vec2 inner = point - point.normalized() * 0.5f;
                const b2Vec2 metres{inner.x / Dinner::kPtmRatio, inner.y / Dinner::kPtmRatio};
                bool inside = false;
                for (const b2Fixture* fixture = body->GetFixtureList(); fixture && !inside;
                     fixture = fixture->GetNext())
                    inside = fixture->TestPoint(metres);
                outside += picture->at(x, y).a > 0 && !inside;
            }
        }
        EXPECT_EQ(outside, 0) << "pixels of the picture lie outside its body";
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

// The draw keeps the elephant from the parrot and the bear from the crocodile, puts two different animals at the sides,
// and leaves out no set of animals that may stand together.
TEST(FeedingAnimals, AreDrawnAsTheyMayStandTogether)
{
    using Choice = Dinner::Choice;
    const auto name = [](const auto& table, int index) { return std::string_view(table.at(index).name); };
    const auto together = [&](const Choice& choice, std::string_view a, std::string_view b) {
        const std::array names{name(Dinner::kSideAnimals, choice.first), name(Dinner::kMiddleAnimals, choice.middle),
                               name(Dinner::kSideAnimals, choice.third)};
        return std::ranges::find(names, a) != names.end() && std::ranges::find(names, b) != names.end();
    };
    std::set<std::tuple<int, int, int>> allowed;
    for (int first = 0; first < static_cast<int>(Dinner::kSideAnimals.size()); ++first) {
        for (int middle = 0; middle < static_cast<int>(Dinner::kMiddleAnimals.size()); ++middle) {
            for (int third = 0; third < static_cast<int>(Dinner::kSideAnimals.size()); ++third) {
                const Choice choice{first, middle, third};
                if (first != third && !together(choice, "elephant", "parrot") && !together(choice, "bear", "crocodile"))
                    allowed.insert({first, middle, third});
            }
        }
    }
    std::set<std::tuple<int, int, int>> drawn;
    for (unsigned seed = 0; seed < 20000; ++seed) {
        seedRandom(seed);
        const Choice choice = Dinner::chooseAnimals();
        ASSERT_TRUE(allowed.contains({choice.first, choice.middle, choice.third}))
            << "drawn together: " << name(Dinner::kSideAnimals, choice.first) << ", "
            << name(Dinner::kMiddleAnimals, choice.middle) << ", " << name(Dinner::kSideAnimals, choice.third);
        drawn.insert({choice.first, choice.middle, choice.third});
    }
    EXPECT_EQ(drawn, allowed);
}

// One finger drags at a time, and only the one that holds the piece moves it or lets it go: a second finger is refused
// while the first drags, and a finger that stays down after its piece was eaten leaves alone the piece that another
// finger took since.
TEST_F(PlayFeeding, OnlyTheFingerThatHoldsAPieceMovesIt)
{
    Dinner& dinner = start();
    const TAnimal& animal = dinner.animal(Dinner::kSecond);
    TFood& first = pieceFor(animal);
    finger.down(centerOf(first));
    ASSERT_NE(dinner.mouseJoint(), nullptr);
    Finger other(1);
    other.down(centerOf(lyingPiece(&first)));
    ASSERT_NE(dinner.mouseJoint(), nullptr);
    EXPECT_EQ(dinner.mouseJoint()->GetBodyB(), first.body()) << "the second finger took a piece";
    other.up();
    ASSERT_NE(dinner.mouseJoint(), nullptr) << "the second finger let go of the first one's piece";

    flick(finger, first, animal, kChildSpeed, 2, [&] { return first.isCaught(); });
    ASSERT_TRUE(first.isCaught());
    TFood& next = lyingPiece();
    other.down(centerOf(next));
    ASSERT_NE(dinner.mouseJoint(), nullptr);
    const b2Vec2 target = dinner.mouseJoint()->GetTarget();
    finger.moveBy({-60, 80});
    ASSERT_NE(dinner.mouseJoint(), nullptr);
    EXPECT_EQ(dinner.mouseJoint()->GetTarget(), target) << "the idle finger moved the other's piece";
    finger.up();
    ASSERT_NE(dinner.mouseJoint(), nullptr) << "the idle finger let go of the other's piece";
    EXPECT_EQ(dinner.mouseJoint()->GetBodyB(), next.body());
    other.up();
    EXPECT_EQ(dinner.mouseJoint(), nullptr);
    playToTheEnd();
}

// Held to the wrong mouth, a piece keeps the animal unhappy without starting its unhappiness again each frame. The
// second meal counts the animal's step as the eating starts, and the animal is happy when the eating ends.
TEST_F(PlayFeeding, IsUnhappyOnceAndCountsTheSecondMealAtItsStart)
{
    Dinner& dinner = start();
    const TAnimal& animal = dinner.animal(Dinner::kSecond);
    ZQSkeletonAnimation& skeleton = *animal.node->querySkeleton();
    const auto playing = [&] { return skeleton.getPlayingAnimationName(Dinner::kSecond); };
    const auto wrong = std::ranges::find_if(dinner.foods(), [&](const Ref<TFood>& food) {
        return food->foodName() != animal.firstFood && food->foodName() != animal.secondFood;
    });
    ASSERT_NE(wrong, dinner.foods().end());
    TFood& bad = **wrong;
    flick(finger, bad, animal, kChildSpeed, 2, [&] { return playing() == Dinner::kUnhappy; });
    ASSERT_EQ(playing(), Dinner::kUnhappy);
    flick(finger, bad, animal, kChildSpeed, 0.5f);
    EXPECT_EQ(playing(), Dinner::kUnhappy);
    EXPECT_GE(skeleton.tracks().current(Dinner::kSecond)->time, 0.4) << "started again while the piece was held";
    EXPECT_FALSE(bad.isCaught());
    EXPECT_EQ(animal.mealsPromised, 0);
    finger.up();

    const MedicalRecord* record = dinner.getRecords().size() > 1 ? &dinner.getRecords().at(1) : nullptr;
    ASSERT_TRUE(record && record->name == Dinner::kRecords.at(Dinner::kSecond));
    for (int meal = 1; meal <= 2; ++meal) {
        SCOPED_TRACE(fmt::format("meal {}", meal));
        ASSERT_TRUE(runUntil([&] { return !isEating(animal); }, 3));
        TFood& food = pieceFor(animal);
        flick(finger, food, animal, kChildSpeed, 3, [&] { return food.isCaught(); });
        ASSERT_TRUE(food.isCaught());
        finger.up();
        ASSERT_TRUE(runUntil([&] { return isEating(animal); }, 1));
        EXPECT_EQ(dinner.getFinishedSteps(), meal - 1);
        EXPECT_FALSE(record->finished);
    }
    ASSERT_TRUE(runUntil([&] { return !isEating(animal); }, 3));
    EXPECT_EQ(playing(), Dinner::kHappy);
    EXPECT_TRUE(record->finished);
    playToTheEnd();
}

// A piece is taken wherever it has come to lie: on another piece, above the dish's reach, and on either sloping end of
// the trough, beside the dish.
TEST_F(PlayFeeding, TakesAPieceWhereverItLiesInTheTrough)
{
    Dinner& dinner = start();
    const auto& foods = dinner.foods();
    const Rect dish = boxOf(*dinner.dish());
    const float width = director().getVisibleSize().width;
    // The sloping ends fall at 45 degrees from the side walls to the floor's ends.
    const float cut = (width - 840) / 2;
    const auto lay = [&](TFood& food, Vec2 point, float angle) {
        b2Body& body = *food.body();
        body.SetTransform({point.x / Dinner::kPtmRatio, point.y / Dinner::kPtmRatio}, angle);
        body.SetLinearVelocity({0, 0});
        body.SetAngularVelocity(0);
        body.SetAwake(true);
    };
    const auto onSlope = [&](TFood& food, float x, float side) {
        // Its middle half its height off the slope, along which it lies.
        const float lift = boxOf(food).height / 2 / std::sqrt(2.f);
        const float slopeX = side < 0 ? x : width - x;
        lay(food, {slopeX - side * lift, cut - x + lift}, side * b2_pi / 4);
        // It settles on the slope, down which it then slides slowly.
        run(0.3f);
    };
    struct Case {
        const char* where;
        const char* picture;
        TFood& food;
        std::function<void()> lay;
        std::function<bool()> isOutOfTheDishsReach;
    };
    const Case cases[] = {
        {"on another piece", "another-piece", *foods[1],
         [&] {
             const Rect below = boxOf(*foods[2]);
             lay(*foods[1], {below.center().x, below.top() + boxOf(*foods[1]).height / 2}, 0);
             ASSERT_TRUE(runUntil([&] { return !foods[1]->body()->IsAwake(); }, 4));
         },
         [&] { return centerOf(*foods[1]).y > dish.top() + 10; }},
        {"on the left slope", "the-left-slope", *foods[0], [&] { onSlope(*foods[0], cut / 2, -1); },
         [&] { return centerOf(*foods[0]).x < dish.x - 10; }},
        {"on the right slope", "the-right-slope", *foods[5], [&] { onSlope(*foods[5], cut / 2, 1); },
         [&] { return centerOf(*foods[5]).x > dish.right() + 10; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        each.lay();
        ASSERT_TRUE(each.isOutOfTheDishsReach()) << "the piece did not come to lie there";
        finger.down(centerOf(each.food));
        b2MouseJoint* joint = dinner.mouseJoint();
        EXPECT_TRUE(joint && joint->GetBodyB() == each.food.body())
            << "the " << each.food.foodName() << " was not taken";
        finger.moveBy({0, 60});
        run(0.2f);
        saveScreen(fmt::format("feeding-taken-from-{}", each.picture));
        finger.up();
        run(1);
    }
    playToTheEnd();
}
