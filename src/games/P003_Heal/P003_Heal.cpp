/*
 * Builds the page in a fixed order and then keeps everything that sits on the bear in step with
 * his bones. init gives up with false as soon as the layout, the bear or the tools cannot be had.
 * The counts set in initRecords are what the separate steps work off, and updatePoint supplies the
 * swelling's position that the bandaging reads. The bear loops his pain animation until
 * gameFinished makes him happy.
 */
#include "games/P003_Heal/P003_Heal.h"

#include "core/content/StepNames.h"
#include "core/nurse/AnimationObject.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Matches the five records added in initRecords; a step added there needs this raised as well.
constexpr int kSteps = 5;
constexpr float kBearScale = 1.3f;
constexpr float kLeftEyeRadius = 10;
constexpr float kRightEyeRadius = 15;

/// What rides which bone of the bear, turned as the bone is.
constexpr BonePin kPins[] = {
    {"bladder1", "bladder 01", {.offset = {-10, 0}, .turns = true}},
    {"bladder2", "bladder 02", {.turns = true}},
    {"bladder3", "bladder 03", {.turns = true}},
    {"bladder4", "shangbanshen", {.offset = {0, 20}, .turns = true}},
    {"blot1", "blot01", {.turns = true}},
    {"blot2", "blot02", {.turns = true}},
    {"blot3", "blot03", {.turns = true}},
    {"blot4", "blot04", {.turns = true}},
    {"lump", "lump", {.offset = {-10, 8}, .turns = true}},
    {"lump_0", "fascia", {.offset = {-10, 10}, .turns = true}},
    {"wound", "blot02", {.offset = {-20, 50}, .turns = true}},
};

/// What the page takes for granted in its layout; the numbered bees, blisters and blots may be fewer.
constexpr const char* kRequiredNodes[] = {
    "ani_bear",     "layer_bee", "layer_line", "layer_bandage", "lump",     "lump_0",   "wound",
    "needle_small", "arrow",     "bandage0",   "bandage1",      "bandage2", "bandage3", "bandage4",
    "line1",        "line2",     "line3",      "line4",         "line5",    "dish",
};

/// The bees circle their layer's point (410, 390), which is kept a little above and left of the swelling.
constexpr Vec2 kBeeLayerFromLump = Vec2{410, 390} - Vec2{-10, 20};

} // namespace

bool P003_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kBear, kBee});
    // The order matters: hasAllNodes reads the layout that initScene has to provide, and the code
    // below uses its nodes without testing them.
    if (!TPBase::init() || !initScene() || !hasAllNodes())
        return false;
    // Taken before any zoom, because zoomTo and zoomBack reckon from these two values.
    m_startScale = m_sceneJson->getScale();
    m_restPosition = m_sceneJson->getPosition();
    initRecords();
    if (!initBear())
        return false;
    m_riders = ridersOf(*m_sceneJson, *m_animal, kPins);
    m_beeLayer = m_sceneJson->find("layer_bee");
    m_lineLayer = m_sceneJson->find("layer_line");
    initBees();
    initBladders();
    initLump();
    initBlots();
    initWound();
    if (!initTools())
        return false;
    setHealCount(kSteps);
    setNextSceneId(kPage);
    // Comes last, since updatePoint uses the bee layer, the lines and the wound without checking
    // them.
    schedule(&P003_Heal::updatePoint);
    return true;
}

bool P003_Heal::hasAllNodes() const
{
    LayoutParts parts(*m_sceneJson);
    for (const char* name : kRequiredNodes)
        parts.node(name);
    return parts.areAllThere();
}

// The number is how many pieces the step has. removeBlot, for one, takes one off per blot and
// finishes the step when none is left.
void P003_Heal::initRecords()
{
    m_steps.add(steps::kExpellingBees, 5);
    m_steps.add(steps::kSutureOfWound, 1);
    m_steps.add(steps::kCleaningBlots, 4);
    m_steps.add(steps::kRemovingBladder, 4);
    m_steps.add(steps::kReducingLump, 1);
}

bool P003_Heal::initBear()
{
    m_animal = AnimationObject::create(m_sceneJson, "ani_bear", kBear, "");
    if (!m_animal)
        return false;
    m_bear = m_animal->querySkeleton();
    m_animal->setScale(kBearScale);
    m_bear->setSlotsToSetupPose();
    m_bear->playAnimation("aniPain", true);
    m_bear->setOnSkeletonCompleted(this, &P003_Heal::aniCompleted);
    setLeftEye(m_animal, kLeftEyeRadius);
    setRightEye(m_animal, kRightEyeRadius);
    return true;
}

void P003_Heal::updatePoint()
{
    resetLeftEye(m_animal);
    resetRightEye(m_animal);
    // Must come before the lines below, which read where the swelling and the wound have just been
    // put.
    for (const BoneRider& rider : m_riders)
        rider.follow();
    if (m_lump)
        m_lumpPosition = m_lump->getPosition();
    // The difference is (420, 370). With the swelling at (500, 400) the layer goes to (80, 30), so
    // its point (410, 390) falls on (490, 420).
    m_beeLayer->setPosition(m_lumpPosition - kBeeLayerFromLump);
    // Shifts the whole layer so that the saved place of the line at index 2 falls on the wound.
    m_lineLayer->setPosition(m_wound->getPosition() - m_lines.at(2)->getSavedPosition());
}

// Stops at the first number missing: with blot1, blot2 and blot4 in the layout, only the first two
// are found.
Targets P003_Heal::numberedWhileThere(std::string_view stem, int most) const
{
    Targets found;
    for (int number = 1; number <= most; ++number) {
        auto* each = m_sceneJson->tryFind<ZQSprite>(fmt::format("{}{}", stem, number));
        if (!each)
            break;
        found.add(each);
    }
    return found;
}

void P003_Heal::gameFinished()
{
    m_bear->playAnimation("aniHappy", true);
}

void P003_Heal::aniCompleted(ZQSkeletonAnimation* bear, int track)
{
    // Only the end of "aniStart" leads back to pain, so the happy loop is left to run.
    if (bear->getAnimationName(track) == "aniStart")
        bear->playAnimation("aniPain", true);
}
