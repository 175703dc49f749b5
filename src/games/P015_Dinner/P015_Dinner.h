#pragma once

#include "core/page/TPBase.h"
#include "games/common/StepBook.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <optional>

class AnimationObject;
namespace engine {
struct Bone;
}
class P015_Dinner;

/// An animal that waits for its two foods.
struct TAnimal {
    AnimationObject* node = nullptr; ///< The layout owns it.
    std::string name;
    std::string firstFood;
    std::string secondFood;
    int foodsEaten = 0;
    /// The pieces caught for it, eaten or on their way into its mouth: it takes no more than two.
    int mealsPromised = 0;
    /// Found once; an animal without one never eats.
    const engine::Bone* mouth = nullptr;
};

/// One food piece, a physics body that the child drags from the dish. Its body is its node user data; its second user
/// data says whether its box meets the dish's.
class TFood : public ZQSprite {
public:
    /// A piece that shows the layout sprite's picture, in its place and z order, beside it.
    static TFood* create(P015_Dinner* game, ZQSprite* layoutSprite, std::string_view foodName);

    const std::string& foodName() const { return m_foodName; }
    b2Body* body();
    void forgetBody() { setUserData({}); }
    bool isOnDish();
    void setOnDish(bool onDish) { setUserData2(onDish); }
    /// On the dish, or against the trough or another piece: anywhere but in flight.
    bool liesInTheTrough();
    /// Whether it has been caught by a mouth: it is then no longer checked.
    bool isCaught() const { return m_isCaught; }
    void setCaught() { m_isCaught = true; }

    /// Every frame: a piece off the dish is held against the animals' mouths.
    void updateCheck();
    void stopChecking();

private:
    P015_Dinner* m_game = nullptr;
    std::string m_foodName;
    bool m_isCaught = false;
};

/// Finds the dynamic fixture under a point, in metres.
class QueryCallback : public b2QueryCallback {
public:
    explicit QueryCallback(b2Vec2 point) : m_point(point) {}
    bool ReportFixture(b2Fixture* fixture) override;
    b2Fixture* found() const { return m_fixture; }

private:
    b2Vec2 m_point;
    b2Fixture* m_fixture = nullptr;
};

/// The timed feeding place: three animals wait beside a trough, and six food pieces lie on its dish, two for each. The
/// child drags a piece with a mouse joint and holds it to a mouth: the right food is eaten, a wrong one makes the
/// animal unhappy. An animal that has eaten both of its foods is one step; three end the game.
class P015_Dinner : public TPBase, public b2ContactListener {
public:
    static constexpr int kPage = 1015;
    static constexpr const char* kLayout = "game/json/P015_Dinner.json";
    static constexpr const char* kShapes = "food.plist";
    static constexpr const char* kShapesFolder = "game/P015/";
    /// Points to a metre.
    static constexpr float kPtmRatio = 32;
    static constexpr int kFoodCount = 6;
    /// One step an animal, by its place.
    static constexpr std::array<const char*, 3> kRecords{"first", "second", "third"};
    static constexpr const char* kMouth = "mouth";
    static constexpr const char* kEat = "aniEat";
    static constexpr const char* kUnhappy = "aniUnhappy";
    static constexpr const char* kHappy = "aniHappy";
    static constexpr const char* kIdle = "aniIdle";
    static constexpr const char* kParrotIdle = "aniAmazed";
    /// The z order of a piece in the hand.
    static constexpr int kHeldZOrder = 100;
    /// Where the side animals stand, and the giraffe, whose origin lies lower.
    static constexpr float kSideY = 230;
    static constexpr float kGiraffeY = -250;
    /// The two side places are the first and the third animal's; the middle one is the second's.
    enum Place { kFirst = 0, kSecond = 1, kThird = 2 };

    /// One kind of animal: its name, its two foods and its scale in percent.
    struct Kind {
        const char* name;
        const char* firstFood;
        const char* secondFood;
        int percent;
    };
    static constexpr std::array<Kind, 5> kMiddleAnimals{{
        {"monkey", "banana", "fruit", 85},
        {"panda", "bamboo", "shoots", 85},
        {"parrot", "fruit", "fruit", 75},
        {"squirrel", "nut", "nut", 35},
        {"boa", "meet", "meet", 85},
    }};
    static constexpr std::array<Kind, 7> kSideAnimals{{
        {"elephant", "banana", "fruit", 70},
        {"zebra", "glass", "glass", 90},
        {"bear", "honey", "fish", 85},
        {"hippo", "reed", "reed", 85},
        {"crocodile", "fish", "fish", 95},
        {"giraffe", "glass", "glass", 80},
        {"lion", "meet", "meet", 85},
    }};
    /// The skeleton's path, without ".json" or ".atlas".
    static std::string skeletonOf(std::string_view animal);
    /// The indices into the two tables, drawn as the game draws them: the first and third from the side table, the
    /// second from the middle one.
    struct Choice {
        int first = 0;
        int middle = 0;
        int third = 0;
    };
    static Choice chooseAnimals();

    ~P015_Dinner() override;
    bool init() override;
    void update(float seconds) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// A piece off the dish meets the three animals in turn.
    void foodCallBack(TFood* food);

    // What the play and the tests read.
    const TAnimal& animal(int place) const { return *m_animals.at(place); }
    /// Where the animal's mouth is, in the world; none without a bone "mouth".
    std::optional<engine::Vec2> mouthOf(const TAnimal& animal) const;
    b2World* world() const { return m_world.get(); }
    b2MouseJoint* mouseJoint() const { return m_mouseJoint; }
    ZQSprite* dish() const { return m_dish; }
    /// The pieces, in the order of the layout's food sprites; eaten ones have left the layout.
    const std::array<engine::Ref<TFood>, kFoodCount>& foods() const { return m_foods; }

protected:
    void tipStart() override {}
    void gameFinished() override {}

private:
    // The page and its animals (P015_Dinner.cpp).

    void initRecords();
    void initAnimalAndFood();
    bool initAnimal(TAnimal& animal, const Kind& kind, Place place);
    static void keepOnScreen(AnimationObject& node);
    void initFood();
    int placeOf(const TAnimal& animal) const;

    // The physics and the drag (Physics.cpp).

    void initPhysics();
    void bindingBody(std::string_view foodName, TFood* food);
    engine::Vec2 toTable(engine::Vec2 world) const;
    static b2Vec2 toMetres(engine::Vec2 point) { return {point.x / kPtmRatio, point.y / kPtmRatio}; }
    void destroyMouseJoint();
    /// The body goes, and with it any joint that holds it.
    void destroyBody(b2Body* body);
    /// The piece drops from where it was let go, at its old z order.
    static void restoreFood(ZQSprite* sprite);
    void letGo();

    // Meeting an animal (Feeding.cpp).

    /// True when the animal catches the piece.
    bool animalCheck(TAnimal& animal, TFood* food);
    void catchFood(TAnimal& animal, TFood* food, engine::Vec2 mouth);
    void eatStart(TFood* food, TAnimal& animal);
    void eatFinished(engine::Node* node, int track);
    static bool isEatenBy(const TAnimal& animal, const TFood& food);
    static const char* idleOf(const TAnimal& animal, int place);

    StepBook m_steps{*this};
    std::unique_ptr<b2World> m_world;
    b2Body* m_groundBody = nullptr;
    b2MouseJoint* m_mouseJoint = nullptr;
    /// The touch that made the joint.
    int m_dragTouch = -1;
    ZQSprite* m_dish = nullptr;
    std::array<std::unique_ptr<TAnimal>, 3> m_animals;
    std::array<engine::Ref<TFood>, kFoodCount> m_foods;
};
