/*
 * Sets up a dinner for three animals: it draws three kinds that may stand together, places their
 * figures and turns the layout's six food sprites into pieces with physics bodies. The foods come
 * after the animals, because their names are read from them. The place number, 0 to 2, ties the
 * steps together: it picks the layout node, is kept as the figure's tag and decides whether the
 * figure is mirrored. mouthOf relies on that tag to turn a bone's position into a point in the
 * world.
 */
#include "games/P015_Dinner/P015_Dinner.h"

#include "core/nurse/AnimationObject.h"
#include "engine/scene/Director.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::array<const char*, 3> kPlaces{"animal_0", "animal_1", "animal_2"};
constexpr int kFoodsEach = 2;
constexpr const char* kNoPicture = "base/none.png";
/// How far a figure keeps from the screen's sides, for the sway of its tail.
constexpr float kFromTheEdge = 8;
constexpr std::array kBoaIllness{"eggz_1", "mucus_1", "mucus_2", "mucus_3", "mucus_4"};

// Pairs that never stand together.
constexpr int kElephant = 0;
constexpr int kBear = 2;
constexpr int kCrocodile = 4;
// An index into kMiddleAnimals, while the other three index kSideAnimals, so 2 is the bear there
// and the parrot here. A change in the order of either table must be carried over to these
// numbers.
constexpr int kParrot = 2;

bool isGiraffe(std::string_view name)
{
    return name == "giraffe";
}

} // namespace

std::string P015_Dinner::skeletonOf(std::string_view animal)
{
    // The crocodile who waits here is the one of the hook game's second half.
    return animal == "crocodile" ? fmt::format("game/skeleton/{0}/{0}2", animal)
                                 : fmt::format("game/skeleton/{0}/{0}", animal);
}

// First and middle are drawn again together until they may meet, then third alone until it suits
// both. With the bear (2) first and the parrot (2) in the middle, third may not be 2, 4 or 0,
// which leaves 1, 3, 5 and 6. No draw rules out more than three of the seven side animals.
P015_Dinner::Choice P015_Dinner::chooseAnimals()
{
    ZQUtils::randomize();
    Choice choice;
    do {
        choice.middle = ZQUtils::randomInt(static_cast<int>(kMiddleAnimals.size()));
        choice.first = ZQUtils::randomInt(static_cast<int>(kSideAnimals.size()));
    } while (choice.first == kElephant && choice.middle == kParrot);
    const auto isPair = [](int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    do {
        choice.third = ZQUtils::randomInt(static_cast<int>(kSideAnimals.size()));
    } while (choice.third == choice.first || isPair(choice.first, choice.third, kBear, kCrocodile) ||
             (choice.third == kElephant && choice.middle == kParrot));
    return choice;
}

P015_Dinner::~P015_Dinner()
{
    // The world takes its bodies and joints with it.
    m_mouseJoint = nullptr;
    m_world.reset();
}

bool P015_Dinner::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout);
    if (!TPBase::init())
        return false;
    if (!initSceneJson(kLayout))
        return false;
    initRecords();
    // The world and the shape cache must be ready before the foods are made, since bindingBody
    // creates a body in the one and takes its fixtures from the other.
    initPhysics();
    initAnimalAndFood();
    setNextSceneId(kPage);
    // Failures in initAnimal and initFood surface here: a figure that could not be made leaves a
    // null node, a missing food sprite leaves a null entry, and either makes init fail.
    return m_dish && std::ranges::all_of(m_animals, [](const auto& animal) { return animal->node != nullptr; }) &&
           std::ranges::all_of(m_foods, [](const Ref<TFood>& food) { return food != nullptr; });
}

void P015_Dinner::initRecords()
{
    for (const char* record : kRecords)
        m_steps.add(record, kFoodsEach);
    setHealCount(static_cast<int>(kRecords.size()));
}

void P015_Dinner::initAnimalAndFood()
{
    const Choice choice = chooseAnimals();
    const std::array<const Kind*, 3> kinds{&kSideAnimals.at(choice.first), &kMiddleAnimals.at(choice.middle),
                                           &kSideAnimals.at(choice.third)};
    for (int place = kFirst; place <= kThird; ++place) {
        m_animals.at(place) = std::make_unique<TAnimal>();
        initAnimal(*m_animals.at(place), *kinds.at(place), static_cast<Place>(place));
    }
    initFood();
    m_dish = m_sceneJson->find<ZQSprite>("dish");
}

bool P015_Dinner::initAnimal(TAnimal& animal, const Kind& kind, Place place)
{
    // Filled in before the figure is made, so that initFood has its names even when the figure is
    // missing.
    animal.name = kind.name;
    animal.firstFood = kind.firstFood;
    animal.secondFood = kind.secondFood;
    animal.node = AnimationObject::create(m_sceneJson, kPlaces.at(place), skeletonOf(kind.name));
    if (!animal.node)
        return false;
    AnimationObject& node = *animal.node;
    ZQSkeletonAnimation& skeleton = *node.querySkeleton();
    skeleton.playAnimation(idleOf(animal, place), true, place);
    animal.mouth = skeleton.findBone(kMouth);
    node.setScale(static_cast<float>(kind.percent) / 100);
    node.setTag(place);
    if (place != kSecond)
        node.setPosition({node.getPosition().x, isGiraffe(animal.name) ? kGiraffeY : kSideY});
    // mouthOf answers this mirroring with its factor of -1, so the two must change together.
    if (place == kFirst)
        node.setRotationY(180);
    // Comes after scale, height and turn, because the figure's edges are measured as they lie in
    // the world.
    keepOnScreen(node);
    if (animal.name == "crocodile") {
        // Its hooks belong to its own game.
        for (const char* slot : {"hook1", "hook2"})
            skeleton.setSlotTexture(slot, kNoPicture, "RGBA8888");
    }
    if (animal.name == "boa") {
        // Cured, she has left the egg's cap and its slime behind in her own game.
        for (const char* slot : kBoaIllness)
            skeleton.clearSlotTexture(slot);
    }
    return true;
}

void P015_Dinner::initFood()
{
    std::vector<std::string> names;
    // Place by place, two names each: food_0 and food_1 are for the first animal, food_2 and
    // food_3 for the middle one, food_4 and food_5 for the third.
    for (const auto& animal : m_animals) {
        names.push_back(animal->firstFood);
        names.push_back(animal->secondFood);
    }
    for (int index = 0; index < kFoodCount; ++index) {
        auto* sprite = m_sceneJson->find<ZQSprite>(fmt::format("food_{}", index));
        if (!sprite)
            continue;
        const std::string& name = names.at(index);
        // The picture is loaded before the piece is created, as the piece shows the picture of
        // this sprite, which itself stays hidden.
        sprite->loadSpriteTexture(fmt::format("game/P015/{}.png", name));
        sprite->setVisible(false);
        TFood* food = TFood::create(this, sprite, name);
        saveToolStatus(food);
        bindingBody(name, food);
        m_foods.at(index) = food;
    }
}

// A figure too wide for its place, as the crocodile with his tail is, moves in from the screen's edge, so that none of
// it is cut off.
void P015_Dinner::keepOnScreen(AnimationObject& node)
{
    ZQSkeletonAnimation& skeleton = *node.querySkeleton();
    skeleton.update(0);
    const Rect box = skeleton.getBoundingBox();
    const Node& figure = *skeleton.getParent();
    // In a mirrored figure the box's left corner lies on the right in the world, so the smaller x
    // of the two corners is taken as the left edge, and the larger as the right.
    const float left =
        std::min(figure.convertToWorldSpace({box.x, box.y}).x, figure.convertToWorldSpace({box.right(), box.y}).x);
    const float right =
        std::max(figure.convertToWorldSpace({box.x, box.y}).x, figure.convertToWorldSpace({box.right(), box.y}).x);
    const float screenLeft = director().getVisibleOrigin().x + kFromTheEdge;
    const float screenRight = director().getVisibleOrigin().x + director().getVisibleSize().width - kFromTheEdge;
    // With the visible area starting at 0, a left edge at -30 gives 8 - (-30) = 38, a move to the
    // right. The left side is tested first, so it wins when the figure is too wide for both.
    const float shift = left < screenLeft ? screenLeft - left : right > screenRight ? screenRight - right : 0;
    Node* parent = node.getParent();
    if (shift == 0 || !parent)
        return;
    node.setPosition(parent->convertToNodeSpace(parent->convertToWorldSpace(node.getPosition()) + Vec2{shift, 0}));
}

int P015_Dinner::placeOf(const TAnimal& animal) const
{
    return animal.node ? animal.node->getTag() : kFirst;
}

const char* P015_Dinner::idleOf(const TAnimal& animal, int place)
{
    return place == kSecond && animal.name == "parrot" ? kParrotIdle : kIdle;
}

// Scales the bone's offset and adds it to the figure's position. At scale 0.7, with the figure at
// (300, 230) and the bone at (100, 200), the mouth is at (370, 370), or at (230, 370) for the
// mirrored first animal.
std::optional<Vec2> P015_Dinner::mouthOf(const TAnimal& animal) const
{
    const Bone* mouth = animal.mouth;
    if (!animal.node || !mouth)
        return std::nullopt;
    const float scale = animal.node->getScaleY();
    const float turned = placeOf(animal) == kFirst ? -1.f : 1.f;
    const Vec2 local = animal.node->getPosition() + Vec2{turned * scale * mouth->worldX, scale * mouth->worldY};
    const Node* parent = animal.node->getParent();
    return parent ? parent->convertToWorldSpace(local) : local;
}
