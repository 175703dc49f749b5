/*
 * Builds the page of the monkey in the river and keeps it moving. init makes the step records
 * first, then monkey, tools and disease nodes from the layout, and ties nodes to bones; it gives
 * up at the first stage that fails. From then on the scheduled updatePoint puts fish, teeth,
 * wounds, plasters, droplets and eyes where they belong on the monkey. The position in kSteps, the
 * Kind and the index in m_tools are one and the same number, on which the tool lookup rests.
 * aniCompleted carries the control on when an animation has run out.
 */
#include "games/P005_Heal/P005_Heal.h"

#include "core/content/StepNames.h"
#include "core/nurse/AnimationObject.h"
#include "core/page/Bones.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// One step: the units of work that become its record's count, the layout names of its tool and
// tick, and the point used as the hint.
struct StepFacts {
    const char* step = nullptr;
    int units = 0;
    const char* tool = nullptr;
    const char* tick = nullptr;
    Vec2 glovePoint;
};

/// In the order of `P005_Heal::Tool`.
constexpr StepFacts kSteps[] = {
    {steps::kStunFish, 2, "tool_stun_fish", "right_stun_fish", {619.46f, 358.03f}},
    {steps::kClampFish, 2, "tool_clamp_fish", "right_clamp_fish", {619.46f, 358.03f}},
    {steps::kPullOutTooth, 4, "tool_pull_out_tooth", "right_pull_out_tooth", {653.49f, 318.08f}},
    {steps::kTreatingWound, 6, "tool_treating_wound", "right_treating_wound", {716.38f, 358.03f}},
    {steps::kEyeDrops, 2, "tool_eye_drops", "right_eye_drops", {693.36f, 542.63f}},
    {steps::kAirDrying, 10, "tool_air_drying", "right_air_drying", {771.16f, 433.88f}},
};

constexpr int kHealCount = 6;
// Must agree with the 4 units of kPullOutTooth in kSteps, or initDisease fails.
constexpr int kTeeth = 4;
// Must agree with the units of kAirDrying; a droplet beyond it would not ride its bone.
constexpr int kDroplets = 10;
constexpr float kEyeRange = 2;
constexpr float kWaterRows = 200;
constexpr int kWaterZOrder = 3;
constexpr int kToolHandsTrack = 1;

/// Which layout node rides which bone, and turned how much further than the bone.
constexpr BonePin kPins[] = {
    {"piranha_0", "piranha", {.turns = true, .degrees = 30}},
    {"piranha_1", "piranha_1", {.turns = true}},
    {"tooth_0", "piranha", {.turns = true, .degrees = -10}},
    {"tooth_1", "piranha_1", {.turns = true, .degrees = 90}},
    {"tooth_2", "shoubir-2", {.turns = true, .degrees = -70}},
    {"tooth_3", "conodont_1", {.turns = true, .degrees = 15}},
    {"wound_0", "piranha", {.turns = true, .degrees = -10}},
    {"wound_1", "piranha_1", {.turns = true, .degrees = 90}},
    {"wound_2", "shoubir-2", {.turns = true, .degrees = -70}},
    {"wound_3", "conodont_1", {.turns = true, .degrees = 15}},
    {"wound_4", "wound01", {.turns = true}},
    {"wound_5", "wound02", {.turns = true}},
};

} // namespace

P005_Heal::P005_Heal() = default;

bool P005_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kSkeleton, "game/skeleton/monkeywater/water"});
    if (!TPBase::init())
        return false;
    initScene();
    if (!m_sceneJson)
        return false;
    // The records come first: initDisease reads from their counts how many nodes of each sort to
    // look for.
    initRecords();
    if (!initMonkey() || !initPullMonkey() || !initTools() || !initDisease() || !initWoundplast())
        return false;
    initRiders();
    initSmallDish();
    if (!m_smallDish)
        return false;
    // Scheduled when the monkey, the lists and the riders it walks over are filled.
    schedule(&P005_Heal::updatePoint);
    setHealCount(kHealCount);
    setNextSceneId(kPage);
    return true;
}

void P005_Heal::initScene()
{
    initSceneJson(kLayout);
}

void P005_Heal::initRecords()
{
    for (const StepFacts& facts : kSteps)
        m_steps.add(facts.step, facts.units);
}

ZQSkeletonAnimation* P005_Heal::monkey() const
{
    return m_animal->querySkeleton();
}

void P005_Heal::setMonkeyTimeScale(float scale)
{
    m_monkeyTimeScale = scale;
    monkey()->setTimeScale(scale);
}

// The user data holds a pointer to the record. Null for a null tool and for a sprite without such
// data.
MedicalRecord* P005_Heal::recordOf(ZQSprite* tool) const
{
    auto** record = tool ? tool->getUserData<MedicalRecord*>() : nullptr;
    return record ? *record : nullptr;
}

// The place in m_tools is the kind. A sprite that is no tool gives the place past the end, which
// is no tool's kind, so ask only for tools of the tray.
P005_Heal::Kind P005_Heal::kindOf(ZQSprite* tool) const
{
    const auto found = std::ranges::find(m_tools, tool, [](const ::Tool* each) { return &each->sprite(); });
    return static_cast<Kind>(found - m_tools.begin());
}

bool P005_Heal::initMonkey()
{
    LayoutParts parts(*m_sceneJson);
    m_monkeySprite = parts.sprite("monkey");
    ZQSprite* bg = parts.sprite("bg");
    if (!parts.areAllThere())
        return false;
    m_monkeySprite->setIgnoreAnchorPointForPosition(false);

    m_animal = parts.made(AnimationObject::create(m_sceneJson, "ani_monkey", kSkeleton));
    if (!m_animal)
        return false;
    monkey()->setSlotsToSetupPose();
    monkey()->playAnimation("aniHelp", true, kToolHandsTrack);
    m_animal->saveCurrentPosition();
    setLeftEye(m_animal, kEyeRange);
    setRightEye(m_animal, kEyeRange);

    // The bottom rows of the background, drawn again over the monkey so that he sits in the river.
    const Size picture = bg->getContentSize();
    m_waterStrip = ZQSprite::create();
    // Takes the last 200 rows: of a picture 768 high, rows 568 to 768. Centred at height 100, the
    // strip covers the lowest 200 of the screen.
    m_waterStrip->initWithFile(bg->getSpriteFileName(),
                               Rect{0, picture.height - kWaterRows, picture.width, kWaterRows});
    m_waterStrip->setPosition({m_visibleSize.width * 0.5f, kWaterRows / 2});
    bg->getParent()->addChild(m_waterStrip, kWaterZOrder);

    runAction(sequence(delay(0.2f), call([this] { playInWaterSound(); })));
    return true;
}

void P005_Heal::playInWaterSound()
{
    Common::sound.play("P005:monkey_inwater", 0, 0, false);
}

bool P005_Heal::initTools()
{
    m_toolbox.setTouching({.isRelative = false});
    auto handlers = trayHandlers<ToolHandlers>();
    // Only a tool that may still be dragged hears its release, with two exceptions: the clamp let go while the pliers
    // hold its fish goes back to the tray, where it waits, locked; and the eye drops let go while they give a drop end
    // the close-up then, and the drop goes on.
    handlers.release = [this](::Tool& each, ZQTouchEvent& event) {
        const Kind kind = each.kind<Kind>();
        if (each.sprite().moveAble || (kind == Kind::Clamp && m_isClamping))
            toolOnMoveEnded(&each.sprite(), event);
        else if (kind == Kind::EyeDrops && m_isCloseUp)
            endCloseUp();
    };
    m_toolbox.setHandlers(std::move(handlers));
    LayoutParts parts(*m_sceneJson);
    for (int i = 0; i < kToolCount; ++i) {
        ZQSprite* tick = parts.sprite(kSteps[i].tick);
        // Added in the order of kSteps, so that kind i sits at m_tools[i].
        m_tools[i] =
            m_toolbox.add(parts, kSteps[i].tool,
                          {.kind = i, .step = kSteps[i].step, .tick = tick, .hintPoint = kSteps[i].glovePoint});
    }
    // One missing tool or tick fails the page, as later code uses the entries of m_tools
    // unchecked.
    if (!parts.areAllThere() || std::ranges::find(m_tools, nullptr) != m_tools.end())
        return false;
    // They wait below the screen until the monkey is on the bank, but listen from the start.
    for (::Tool* each : m_tools) {
        each->sprite().touchAble = true;
        // The lock lasts until openToolMoveAble, which keeps it only for a finished step.
        m_toolbox.lock(*each, true);
        each->sprite().setEnabled(false, true);
    }
    beginGuideListening();
    moveOutDishTool();
    return true;
}

void P005_Heal::openToolMoveAble(ZQSprite* sprite)
{
    ::Tool& each = kitTool(kindOf(sprite));
    // The home is the place the tool is at now, so it must have come to rest in the tray.
    Toolbox::saveHome(each);
    sprite->setEnabled(true, true);
    m_toolbox.lock(each, each.isDone());
}

bool P005_Heal::initDisease()
{
    LayoutParts parts(*m_sceneJson);
    for (int i = 0; i < record(Kind::Hammer).count; ++i) {
        ZQSprite* fish = parts.sprite(fmt::format("piranha_{}", i));
        ZQSprite* hammer = parts.firstChild(fish);
        if (!fish || !hammer)
            continue;
        // The tag is the index; hammerEnd finds the entry by it.
        fish->setTag(i);
        hammer->noClickMoveEffect();
        hammer->setEnabled(false);
        fish->setRotationY(i == 1 ? 180 : 0);
        // Kept apart from the turn itself: onClampFish reads it to tell which way the fish faces.
        fish->setUserTag(i == 1 ? 180 : 0);
        m_fish.push_back({fish});
    }
    initForceps();

    const int wounds = record(Kind::Plaster).count;
    for (int i = 0; i < wounds; ++i) {
        // With 6 wounds and 4 teeth, wounds 0 to 3 belong to a tooth, while 4 and 5 have none.
        const bool hasTooth = i < record(Kind::Tweezers).count;
        if (hasTooth) {
            if (ZQSprite* tooth = parts.sprite(fmt::format("tooth_{}", i))) {
                tooth->setTag(i);
                m_teeth.emplace_back(tooth);
            }
        }
        ZQSprite* wound = parts.sprite(fmt::format("wound_{}", i));
        if (!wound)
            continue;
        wound->setTag(i);
        m_wounds.push_back({wound, hasTooth});
        m_woundNodes.emplace_back(wound);

        // Each wound gets its hidden plaster beforehand, five z-orders higher and added in the
        // same order, so m_plasters and m_woundNodes run side by side.
        ZQSprite* plaster = ZQSprite::create();
        plaster->setPosition(wound->getPosition());
        plaster->setRotation(wound->getRotation());
        wound->getParent()->addChild(plaster, wound->getZOrder() + 5, i);
        plaster->setUserData(std::string("remove"));
        plaster->noClickMoveEffect();
        plaster->clickAble = true;
        plaster->setEnabled(false);
        plaster->setVisible(false);
        m_plasters.emplace_back(plaster);
    }
    for (int i = 0; i < record(Kind::EyeDrops).count; ++i) {
        if (ZQSprite* eye = parts.sprite(fmt::format("red_eye_{}", i))) {
            // redEyeEnd makes the slot's name from this tag.
            eye->setTag(i);
            m_redEyes.emplace_back(eye);
        }
    }
    for (int i = 0; i < record(Kind::Drier).count; ++i) {
        if (ZQSprite* droplet = parts.sprite(fmt::format("droplet_{}", i)))
            m_droplets.emplace_back(droplet);
    }
    return parts.areAllThere() && static_cast<int>(m_teeth.size()) == kTeeth;
}

void P005_Heal::initSmallDish()
{
    m_smallDish = LayoutParts(*m_sceneJson).sprite("dish_small");
    if (m_smallDish)
        m_smallDish->saveCurrentPosition();
}

void P005_Heal::initRiders()
{
    m_riders = ridersOf(*m_sceneJson, *m_animal, kPins);
    for (int i = 0; i < kDroplets; ++i) {
        // Nodes count from 0 and bones from 01: droplet_0 rides droplet01.
        if (auto* droplet = m_sceneJson->tryFind<ZQSprite>(fmt::format("droplet_{}", i)))
            m_dropletRiders.push_back(
                {droplet, BoneRider(*droplet, *m_animal, fmt::format("droplet{:02}", i + 1), {.turns = true})});
    }
    initRedEyes();
}

void P005_Heal::updatePoint()
{
    if (ZQLayerJson* picker = m_picker.layout()) {
        // The picker gives way by half the banner's height: a banner of 100 puts it at 334.
        const float banner = ZQUtils::isAdsReallyVisible() ? Common::getAdsSize().height / 2 : 0;
        picker->setPositionY(384 - banner);
    }
    resetLeftEye(m_animal);
    resetRightEye(m_animal);

    for (const BoneRider& rider : m_riders)
        rider.follow();
    // The second fish is drawn mirrored.
    if (m_fish.size() > 1)
        m_fish[1].node->setRotationY(m_fish[1].node->getRotationY() + 180);
    // Comes after the riders, so that a plaster takes the place its wound has now, not the one
    // before. A plaster tagged kDone is left alone.
    for (std::size_t i = 0; i < m_plasters.size() && i < m_woundNodes.size(); ++i) {
        if (m_plasters[i]->getUserTag() != kDone)
            m_plasters[i]->setPosition(m_woundNodes[i]->getPosition());
    }
    for (const Rider& droplet : m_dropletRiders) {
        if (droplet.node->getUserTag() != kDone)
            droplet.rider.follow();
    }
    updateRedEyes();
}

// A positive distance brings the tray in and opens each tool when its slide is over; any other
// only moves it. Dish, tools and ticks go the same distance, the dish in less time.
void P005_Heal::moveDishTool(float distance)
{
    LayoutParts parts(*m_sceneJson);
    if (ZQSprite* dish = parts.sprite("dish"))
        dish->runAction(moveBy(0.8f, {0, distance}));
    for (int i = 0; i < kToolCount; ++i) {
        ZQSprite* each = &m_tools[i]->sprite();
        if (distance > 0)
            each->runAction(sequence(moveBy(1, {0, distance}), call([this, each] { openToolMoveAble(each); })));
        else
            each->runAction(moveBy(1, {0, distance}));
        m_tools[i]->tick()->runAction(moveBy(1, {0, distance}));
    }
}

// The tray's move for the close-up: -300 with the background grown to 1.2, 300 with it back at 1.
// Unlike moveDishTool it opens no tools.
void P005_Heal::moveDishTool2(float distance)
{
    LayoutParts parts(*m_sceneJson);
    if (ZQSprite* bg = parts.sprite("bg"))
        bg->runActionScaleTo(1, distance > 0 ? 1.0f : 1.2f);
    if (ZQSprite* dish = parts.sprite("dish"))
        dish->runAction(moveBy(0.8f, {0, distance}));
    for (int i = 0; i < kToolCount; ++i) {
        // The eye drops stay out of the slide because they are the tool in use during the
        // close-up; their tick still goes with the tray.
        if (static_cast<Kind>(i) != Kind::EyeDrops)
            m_tools[i]->sprite().runAction(moveBy(1, {0, distance}));
        m_tools[i]->tick()->runAction(moveBy(1, {0, distance}));
    }
}

// Both animations are followed by a looping idle, set here or in onPainEnded, so the monkey does
// not freeze in the last pose.
void P005_Heal::aniCompleted(ZQSkeletonAnimation* skeleton, int track)
{
    const std::string name = skeleton->getAnimationName(track);
    if (name == "aniCatchstring")
        skeleton->playAnimation("aniIdle02", true, kToolHandsTrack);
    else if (name == "aniPain")
        onPainEnded();
}

void P005_Heal::gameFinished()
{
    // Puts the slots back first, so that nothing an earlier animation changed in them shows in the
    // happy one.
    monkey()->setSlotsToSetupPose();
    monkey()->playAnimation("aniHappy", true, kToolHandsTrack);
}
