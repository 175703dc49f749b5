// The twelve animals that the feeding game loads from the other treatments: each must carry what that game asks of it.

#include "engine/skeleton/Skeleton.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using testing::Contains;
using namespace std::literals;

namespace {

struct Animal {
    const char* file;
    const char* idle;
    std::vector<std::string> slots; ///< That the feeding game empties.
};

const Animal kAnimals[] = {
    {"game/skeleton/monkey/monkey", "aniIdle", {}},
    {"game/skeleton/panda/panda", "aniIdle", {}},
    {"game/skeleton/parrot/parrot", "aniAmazed", {}},
    {"game/skeleton/squirrel/squirrel", "aniIdle", {}},
    {"game/skeleton/boa/boa", "aniIdle", {}},
    {"game/skeleton/elephant/elephant", "aniIdle", {}},
    {"game/skeleton/zebra/zebra", "aniIdle", {}},
    {"game/skeleton/bear/bear", "aniIdle", {}},
    {"game/skeleton/hippo/hippo", "aniIdle", {}},
    {"game/skeleton/crocodile/crocodile2", "aniIdle", {"hook1", "hook2"}},
    {"game/skeleton/giraffe/giraffe", "aniIdle", {}},
    {"game/skeleton/lion/lion", "aniIdle", {}},
};

Ref<SkeletonData> load(const std::string& file)
{
    const std::string path = bakedAssetsFolder() + file;
    return SkeletonData::fromFiles(path + ".json", path + ".atlas");
}

/// Where the head and the mouth stand, in the skeleton's space, after `animation` has been applied at `time` over the
/// set-up pose. They are what a child watches while an animal eats.
std::vector<Vec2> face(SkeletonData& data, const SkeletonAnimation& animation, float time)
{
    Skeleton skeleton(data);
    animation.apply(skeleton, time);
    skeleton.updateWorldTransform();
    return {skeleton.findBone("head")->worldPosition(), skeleton.findBone("mouth")->worldPosition()};
}

float largestStep(const std::vector<Vec2>& from, const std::vector<Vec2>& to)
{
    float largest = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        largest = std::max(largest, std::hypot(to[i].x - from[i].x, to[i].y - from[i].y));
    return largest;
}

bool carries(const Bone& bone, std::string_view ancestor)
{
    for (const Bone* each = bone.parent; each; each = each->parent)
        if (each->data->name == ancestor)
            return true;
    return false;
}

/// One animal: its failed assertions stop only its own checks.
void check(const Animal& animal)
{
    const Ref<SkeletonData> data = load(animal.file);
    ASSERT_TRUE(data);
    EXPECT_THAT(data->skins, Contains("default"));

    Skeleton skeleton(*data);
    skeleton.updateWorldTransform();
    const Bone* mouth = skeleton.findBone("mouth");
    ASSERT_TRUE(mouth);
    // The meal is held to the mouth, so it must nod, chew and turn with the head, and stand above the feet.
    EXPECT_TRUE(carries(*mouth, "head"));
    EXPECT_GT(mouth->worldY, 100);
    for (const std::string& slot : animal.slots)
        EXPECT_TRUE(skeleton.findSlot(slot)) << slot;

    for (const std::string_view name : {std::string_view(animal.idle), "aniUnhappy"sv, "aniHappy"sv, "aniEat"sv})
        EXPECT_TRUE(data->findAnimation(name)) << name;
    const SkeletonAnimation* idle = data->findAnimation(animal.idle);
    const SkeletonAnimation* happy = data->findAnimation("aniHappy");
    const SkeletonAnimation* eat = data->findAnimation("aniEat");
    if (!idle || !happy || !eat)
        return;

    // Eating plays once and is followed by idling, which starts where it ends, or by cheering, which may start
    // in the middle of a sway of the head, but not far from rest.
    const auto eaten = face(*data, *eat, eat->duration);
    EXPECT_LT(largestStep(eaten, face(*data, *idle, 0)), 3);
    EXPECT_LT(largestStep(eaten, face(*data, *happy, 0)), 8);
    // And it shows: the head moves while the animal eats.
    float travel = 0;
    const auto start = face(*data, *eat, 0);
    for (int step = 1; step <= 20; ++step)
        travel = std::max(travel, largestStep(start, face(*data, *eat, eat->duration * step / 20)));
    EXPECT_GT(travel, 3);
}

} // namespace

TEST(Animals, EachCarriesAMouthOnItsHeadAndTheFourMoodsAndEatingHandsOverWithoutAJump)
{
    for (const Animal& animal : kAnimals) {
        SCOPED_TRACE(animal.file);
        check(animal);
    }
}
