#include "games/P015_Dinner/P015_Dinner.h"

#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr const char* kEatSound = "P015:P015_eat";
constexpr const char* kCrumbs = "particles/DanKe.plist";
constexpr Vec2 kCrumbsAbove{0, 30};
constexpr float kIntoMouthSeconds = 0.1f;
constexpr float kBiteSeconds = 0.2f;
constexpr float kBiteScale = 0.8f;
constexpr float kGoneAfter = 0.1f;
constexpr const char* kCheckTimer = "check";

} // namespace

// The pieces.

TFood* TFood::create(P015_Dinner* game, ZQSprite* layoutSprite, std::string_view foodName)
{
    auto* food = autoreleased<TFood>();
    food->initWithFile(layoutSprite->getSpriteFileName());
    food->m_game = game;
    food->m_foodName = foodName;
    food->setPosition(layoutSprite->getPosition());
    food->setOnDish(true);
    if (Node* parent = layoutSprite->getParent())
        parent->addChild(food, layoutSprite->getZOrder());
    food->timers().scheduleUpdate(kCheckTimer, [food](float) { food->updateCheck(); });
    return food;
}

b2Body* TFood::body()
{
    b2Body** body = getUserData<b2Body*>();
    return body ? *body : nullptr;
}

bool TFood::isOnDish()
{
    const bool* onDish = getUserData2<bool>();
    return onDish && *onDish;
}

bool TFood::liesInTheTrough()
{
    if (isOnDish())
        return true;
    const b2Body* own = body();
    for (const b2ContactEdge* edge = own ? own->GetContactList() : nullptr; edge; edge = edge->next) {
        if (edge->contact->IsTouching())
            return true;
    }
    return false;
}

void TFood::updateCheck()
{
    if (!isOnDish() && !m_isCaught)
        m_game->foodCallBack(this);
}

void TFood::stopChecking()
{
    timers().unschedule(kCheckTimer);
}

// The animals.

void P015_Dinner::foodCallBack(TFood* food)
{
    if (isTimeOver())
        return;
    // A piece is caught once, by the first mouth that takes it.
    for (const auto& animal : m_animals) {
        if (animalCheck(*animal, food))
            return;
    }
}

bool P015_Dinner::isEatenBy(const TAnimal& animal, const TFood& food)
{
    return food.foodName() == animal.firstFood || food.foodName() == animal.secondFood;
}

bool P015_Dinner::animalCheck(TAnimal& animal, TFood* food)
{
    const std::optional<Vec2> mouth = mouthOf(animal);
    if (!mouth || food->isCaught())
        return false;
    ZQSkeletonAnimation& skeleton = *animal.node->querySkeleton();
    const int track = placeOf(animal);
    if (skeleton.getPlayingAnimationName(track) == kEat)
        return false;
    if (!isOneCollideWithOne(*mouth, food) || animal.foodsEaten >= 2)
        return false;
    if (isEatenBy(animal, *food)) {
        // Full once its two are on their way in: a third right piece waits. A wrong one still upsets it until it has
        // eaten them.
        if (animal.mealsPromised >= 2)
            return false;
        catchFood(animal, food, *mouth);
        return true;
    }
    if (skeleton.getAnimationName(track) != kUnhappy)
        skeleton.playAnimation(kUnhappy, true, track);
    return false;
}

// The meal is promised at the catch, so that a second piece that reaches the mouth while this one flies in waits its
// turn, and an animal never takes more than its two.
void P015_Dinner::catchFood(TAnimal& animal, TFood* food, Vec2 mouth)
{
    ++animal.mealsPromised;
    food->setCaught();
    food->stopChecking();
    destroyBody(food->body());
    food->forgetBody();

    const Node* table = food->getParent();
    const Vec2 into = (table ? table->convertToNodeSpace(mouth) : mouth) - Vec2{0, food->getBoundingBox().height / 4};
    TAnimal* eater = &animal;
    food->runAction(sequence(spawn(rotateTo(kIntoMouthSeconds, 0), moveTo(kIntoMouthSeconds, into)),
                             scaleBy(kBiteSeconds, kBiteScale), call([this, food, eater] { eatStart(food, *eater); })));
}

void P015_Dinner::eatStart(TFood* food, TAnimal& animal)
{
    Common::sound.play(kEatSound);
    addParticleEffect(kCrumbs, food->getPosition() + kCrumbsAbove);
    ZQSkeletonAnimation& skeleton = *animal.node->querySkeleton();
    skeleton.playAnimation(kEat, false, placeOf(animal));
    skeleton.setOnSkeletonCompleted(this, &P015_Dinner::eatFinished);
    if (++animal.foodsEaten == 2)
        oneStepFinished();
    food->runAction(sequence(delay(kGoneAfter), removeSelf()));
}

// The animal is told by the track alone. After a first meal the idle plays on track 0 whichever animal ate, so each
// loop of it is taken for the first animal's.
void P015_Dinner::eatFinished(Node* /*node*/, int track)
{
    if (track < kFirst || track > kThird)
        return;
    TAnimal& animal = *m_animals.at(track);
    ZQSkeletonAnimation& skeleton = *animal.node->querySkeleton();
    if (animal.foodsEaten < 2) {
        skeleton.playAnimation(idleOf(animal, track), true, 0);
        return;
    }
    MedicalRecord* record = m_steps.pageRecord(kRecords.at(track));
    if (!record || record->finished)
        return;
    skeleton.playAnimation(kHappy, true, track);
    record->finished = true;
}
