/*
 * Builds the page and drives what runs in every frame. init loads the layout, then sets up the
 * tools and their shared sprites, then the skeletons, and fails if one of the main pieces is
 * missing. After that, update moves the overlays with their bones and places the bubble, while
 * checkMark locks the tools that have their tick. At the end the hippo talks, and the completed
 * pass of that animation completes the game.
 */
#include "games/P002_Heal/P002_Heal.h"

#include "core/content/StepNames.h"
#include "core/page/Glove.h"
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/Pointing.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHealCount = 4;
constexpr int kElephantStandTag = 50410;
constexpr int kMaskTag = 10000;
constexpr int kMaskZOrder = 29;
// The dish starts this far below the bottom edge, and comes up to its saved position once the mud
// is washed off.
constexpr float kTrayDrop = 200;
constexpr Vec2 kHippoAboveItsPlace{0, 20};
constexpr Vec2 kElephantBesideItsArea{40, 0};
constexpr Vec2 kMudOnItsBone{-15, 0};
/// The overlays turn with their bones, and only the ones shown move.
constexpr BoneSeat kOverlaySeat{.turns = true, .whileShown = true};
// Equals the ten swings of 1.2 seconds that showBubble runs, so one showing is over before the
// next begins.
constexpr std::int64_t kMillisecondsBetweenBubbles = 12000;

struct GuideFacts {
    const char* record;
    const char* sprite;
    bool mayShake;
    Vec2 glovePoint;
};

// The record's name is also its tool layer's key.
constexpr GuideFacts kGuides[] = {
    {"injectorLayer", "injector", true, {610, 380}},
    {"laserLayer", "laser", false, {610, 380}},
    {"unguentLayer", "unguent", true, {610, 380}},
    {"batteryLayer", "battery", true, {400, 430}},
};

ZQSkeletonAnimation* createSkeleton(const std::string& name)
{
    const std::string stem = "game/skeleton/" + name;
    return ZQSkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
}

} // namespace

// If the page can't be created, the scene comes back empty rather than null.
Scene* P002_Heal::scene()
{
    Scene* scene = Scene::create();
    if (P002_Heal* page = engine::create<P002_Heal>())
        scene->addChild(page);
    return scene;
}

P002_Heal::~P002_Heal()
{
    TTip::end();
    timers().unscheduleAll();
}

bool P002_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(
        kLayout, {"game/skeleton/hippo/hippo", "game/skeleton/elephant/elephant", "game/skeleton/parasite/parasite"});
    if (!PBase::init() || !initSceneWithJson(kLayout))
        return false;
    // Needed before initOtherParts, which adds the mask to this layer.
    m_cureMainLayer = m_jsonLayer->find("cureMainLayer");
    if (!m_cureMainLayer)
        return false;
    initOtherParts();
    initAnimations();
    // The setup methods return nothing, so failure shows as a null member. initAnimations clears
    // m_pHippo on purpose to be caught here.
    if (!m_pHippo || !m_shower.elephant() || !m_syringe || !m_laser || !m_tube || !m_battery)
        return false;
    setHealCount(kHealCount);
    return true;
}

void P002_Heal::initOtherParts()
{
    for (const GuideFacts& guide : kGuides)
        m_steps.add(guide.record, 1);
    m_tools.setTouching({.isRelative = false, .isAnnounced = false});

    ZQSprite* elephant = sprite("elephant");
    elephant->setOnTouchAble(this, [this] { elephantOnTouch(); });
    elephant->setOnWillMoveTo(this, [] { return elephantOnMoving(); });
    elephant->setOnMoveEnded(this, [this] { elephantTouchEnded(); });
    elephant->setOpacity(0);

    ZQSprite* mud = sprite("mud");
    mud->setVisible(true);
    mud->saveCurrentPosition();
    m_pMud2 = sprite("mud2");

    ZQLayer* dish = layer("dishLayer");
    // Saved before the dish is lowered, because the saved position is where it rises to later.
    dish->saveCurrentPosition();
    dish->setPositionY(-kTrayDrop);

    schedule(&P002_Heal::checkMark);

    initInjector();
    initLaser();
    m_pDoneBladders = {};
    initInflammation();

    // The pick-up and release handlers of the tools use the bubble without a null test, so it has
    // to exist before the first touch.
    m_pBubble = ZQSprite::createOrBlank(glove::kPicture);
    m_pBubble->setScale(0.5f);
    m_pBubble->setVisible(false);
    m_jsonLayer->addChild(m_pBubble, 100);
    // This first swing lasts only until showBubble stops it and starts its own.
    m_pBubble->runAction(
        sequence({delay(1.8f), repeat(sequence({moveBy(0.6f, {40, 0}), moveBy(0.6f, {-40, 0})}), 50)}));

    initBattery();

    // The mask is far larger than the page and centred by its anchor, so it covers everything
    // below its z-order. An opacity of 150 out of 255 dims the page by about 59 percent.
    m_pMask = ColorLayer::create({0, 0, 0, 255}, {5000, 5000});
    m_pMask->setOpacity(150);
    m_pMask->setAnchorPoint({0.5f, 0.5f});
    m_pMask->setIgnoreAnchorPointForPosition(false);
    m_pMask->setVisible(false);
    cureMainLayer()->addChild(m_pMask, kMaskZOrder, kMaskTag);

    // openCloseUp changes this z-order, and both ways out of the close-up restore the one saved
    // here.
    dish->saveCurrentZOrder();
    initGuides();

    m_pLaserGlove = ZQSprite::createOrBlank(glove::kPicture);
    // The syringe can still be null here, as init checks it only after this method has returned.
    if (m_syringe)
        m_pLaserGlove->setPosition(m_syringe->home() + Vec2{80, 120});
    m_pLaserGlove->saveCurrentPosition();
    m_jsonLayer->addChild(m_pLaserGlove, 100);
    m_pLaserGlove->setRotation(200);
    m_pLaserGlove->setScale(0.8f);
    m_pLaserGlove->setVisible(false);
}

// The idle guide shakes a tool's picture, which is the tool's child.
void P002_Heal::initGuides()
{
    for (const GuideFacts& guide : kGuides) {
        ZQSprite* picture = sprite(guide.sprite);
        picture->saveCurrentPosition();
        registGuideToolSprite(guide.record, picture, guide.mayShake, guide.glovePoint);
    }
}

// The key names both the sprite and the step, so it must match one of the records that
// initOtherParts added to m_steps.
Tool* P002_Heal::addTool(std::string_view key, std::string_view tick, ToolHandlers handlers)
{
    return m_tools.add(sprite(key), {.step = key, .tick = sprite(tick), .isHinted = false}, std::move(handlers));
}

// Needs the lists that initOtherParts fills, because the riders are made from them.
void P002_Heal::initAnimations()
{
    Node* stand = m_jsonLayer->getChildByTag(kElephantStandTag);
    if (!stand)
        return engine::log::error("{}: there is no node tagged {}", kLayout, kElephantStandTag);
    // The water leaves the trunk as its file has it, from the elephant's bone "water".
    const bool hasShower =
        m_shower.build(*stand, {.position = sprite("elephant")->getPosition() + kElephantBesideItsArea,
                                .scale = 1,
                                .facesLeft = false,
                                .sound = "P002:shower",
                                .elephantZOrder = 2,
                                .waterZOrder = 100,
                                .pace = ElephantShower::Pace::ByAnimation,
                                .waterParent = m_jsonLayer,
                                .aimsWater = false,
                                .completed = [this](int track) { onAnimationCompleted(m_shower.elephant(), track); }});
    m_pHippo = createSkeleton("hippo/hippo");
    m_pTear = ParticleSystem::create("particles/tear.plist");
    // All three are needed. Returning here also leaves update unscheduled, which uses m_pHippo
    // without a null test.
    if (!hasShower || !m_pHippo || !m_pTear) {
        m_pHippo = nullptr;
        return;
    }
    ZQSkeletonAnimation* elephant = m_shower.elephant();
    elephant->setToSetupPose();
    elephant->saveCurrentPosition();

    // The layout's sprite only marks the place and depth of the hippo, and is hidden once the
    // skeleton has taken both over.
    ZQSprite* placeholder = sprite("hippo");
    placeholder->saveCurrentZOrder();
    m_pHippo->setToSetupPose();
    m_pHippo->setPosition(placeholder->getPosition() + kHippoAboveItsPlace);
    m_pHippo->saveCurrentPosition();
    m_pHippo->playAnimation("aniIll", true);
    cureMainLayer()->addChild(m_pHippo, placeholder->getSavedZOrder());
    placeholder->setVisible(false);

    ZQSprite* mud = sprite("mud");
    const Size mudSize = mud->getContentSize();
    m_pTear->setPosition({mudSize.width / 2, mudSize.height / 2});
    // Kept still until sharking restarts it. The tag lets elephantTouchEnded find it again under
    // the mud.
    m_pTear->stop();
    mud->addChild(m_pTear, 200, kTearTag);

    setLeftEye(m_pHippo, 5);
    setRightEye(m_pHippo, 4);
    initRiders();
    scheduleUpdate();
}

// Pairs each overlay with the bone it follows. A missing sprite is logged and skipped, and the
// others still ride.
void P002_Heal::initRiders()
{
    m_riders.emplace_back(*m_shower.water(), *m_shower.elephant(), "water");
    // Each bladder and sore spot rides the bone of its own name, and each wound the bone of the bladder that covers it.
    const auto ride = [this](std::string_view key, std::string_view bone) {
        if (ZQSprite* rider = m_jsonLayer->tryFind<ZQSprite>(key))
            m_riders.emplace_back(*rider, *m_pHippo, bone, kOverlaySeat);
        else
            engine::log::error("{}: there is no sprite \"{}\" to ride the hippo", kLayout, key);
    };
    for (ZQSprite* bladder : m_pBladders.all()) {
        const std::string key = m_jsonLayer->getSubKeyByNode(bladder);
        ride(key, key);
    }
    // The names are built with a fixed zero, so number 3 gives "redwound03" on the bone
    // "bladder03". This holds up to 9.
    for (int number = 1; number <= m_woundCount; ++number)
        ride(fmt::format("redwound0{}", number), fmt::format("bladder0{}", number));
    for (ZQSprite* spot : m_pInflammations.all()) {
        const std::string key = m_jsonLayer->getSubKeyByNode(spot);
        ride(key, key);
    }
    ride("parasite", "parasite01");
    m_riders.emplace_back(*sprite("mud"), *m_pHippo, "houtuil", BoneSeat{.offset = kMudOnItsBone});
}

void P002_Heal::update(float)
{
    resetLeftEye(m_pHippo);
    resetRightEye(m_pHippo);
    // Moves the overlays before showBubble reads a spot's rectangle, so the bubble is placed by
    // this frame's pose.
    resetNodePoint();
    showBubble();
}

void P002_Heal::resetNodePoint()
{
    for (const BoneRider& rider : m_riders)
        rider.follow();
}

// Shows the bubble beside a painted spot that still has to be rubbed, at most once in 12 seconds.
void P002_Heal::showBubble()
{
    // Checked in every frame, so a handler that clears the flag hides the bubble even if its swing
    // is still running.
    if (!m_bBubbleAllowed) {
        m_pBubble->setVisible(false);
        return;
    }
    if (layer("syringe")->isVisible())
        return;
    for (ZQSprite* spot : m_pInflammations.all()) {
        const Node* blob = spot->getChildByTag(kBlobTag);
        const bool isPainted = blob && blob->isVisible() && blob->getOpacity() != 0;
        if (!spot->isVisible() || !isPainted || ZQUtils::millisecond() - m_nBubbleTime <= kMillisecondsBetweenBubbles)
            continue;
        // Restarting the clock here makes the remaining spots of the same loop fail the time test,
        // so only one spot gets the bubble.
        m_nBubbleTime = ZQUtils::millisecond();
        const Rect rect = spot->getContentRectInWorld();
        m_pBubble->setPosition(m_jsonLayer->convertToNodeSpace({rect.center().x + 10, rect.center().y - 35}));
        m_pBubble->setVisible(true);
        m_pBubble->stopAllActions();
        // The swing calls show only at its start, so a bubble hidden by a touch stays hidden for
        // the rest of it.
        m_pBubble->runAction(
            sequence({show(), repeat(sequence({moveBy(0.6f, {40, 0}), moveBy(0.6f, {-40, 0})}), 10), hide()}));
    }
    if (m_pInflammations.empty())
        m_bBubbleAllowed = false;
}

// Runs in every frame, so a tool is locked soon after its tick appears, whichever handler finished
// it.
void P002_Heal::checkMark()
{
    for (Tool* tool : m_tools.all()) {
        if (tool->tick()->isVisible())
            m_tools.lock(*tool, true);
    }
}

// Painting adds one to the count and healing takes one from the list. With kSpotCount spots at the
// start, one painted spot makes the sum one too high, and healing it makes the two equal again, so
// true means cream is waiting.
bool P002_Heal::isOintmentWaiting() const
{
    return m_pInflammations.size() + m_nPaintCount != kSpotCount;
}

void P002_Heal::addParticleEffect(Vec2 point, std::string_view file)
{
    // An effect that can't be created is skipped, since nothing else depends on it.
    if (ParticleSystem* particles = ParticleSystem::create(file)) {
        particles->setAutoRemove(true);
        m_jsonLayer->addChild(particles, 199);
        particles->setPosition(point);
        particles->restart();
    }
}

void P002_Heal::allCureIsOK()
{
    stopToolSpriteGuide();
    m_pHippo->playAnimation("aniTalk", true);
    m_pHippo->setOnSkeletonCompleted(this, &P002_Heal::onAnimationCompleted);
}

// Both skeletons' passes end here, the elephant's once he has answered them.
void P002_Heal::onAnimationCompleted(Node*, int track)
{
    // The name is read from the hippo whichever skeleton has finished, so while he still plays
    // "aniIll" a completed pass ends nothing.
    if (m_pHippo->getAnimationName(track) == "aniTalk")
        completeGame();
}
