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
constexpr float kTrayDrop = 200;
constexpr Vec2 kHippoAboveItsPlace{0, 20};
constexpr Vec2 kElephantBesideItsArea{40, 0};
constexpr Vec2 kMudLeftOfItsBone{15, 0};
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
    m_cureMainLayer = m_jsonLayer->find("cureMainLayer");
    if (!m_cureMainLayer)
        return false;
    initOtherParts();
    initAnimations();
    if (!m_pHippo || !m_pElephant || !m_syringe || !m_laser || !m_tube || !m_battery)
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
    dish->saveCurrentPosition();
    dish->setPositionY(-kTrayDrop);

    schedule(&P002_Heal::checkMark);

    initInjector();
    initLaser();
    m_pDoneBladders = {};
    initInflammation();

    m_pBubble = ZQSprite::createOrBlank(glove::kPicture);
    m_pBubble->setScale(0.5f);
    m_pBubble->setVisible(false);
    m_jsonLayer->addChild(m_pBubble, 100);
    m_pBubble->runAction(
        sequence({delay(1.8f), repeat(sequence({moveBy(0.6f, {40, 0}), moveBy(0.6f, {-40, 0})}), 50)}));

    initBattery();

    m_pMask = ColorLayer::create({0, 0, 0, 255}, {5000, 5000});
    m_pMask->setOpacity(150);
    m_pMask->setAnchorPoint({0.5f, 0.5f});
    m_pMask->setIgnoreAnchorPointForPosition(false);
    m_pMask->setVisible(false);
    cureMainLayer()->addChild(m_pMask, kMaskZOrder, kMaskTag);

    dish->saveCurrentZOrder();
    initGuides();

    m_pLaserGlove = ZQSprite::createOrBlank(glove::kPicture);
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

Tool* P002_Heal::addTool(std::string_view key, std::string_view tick, ToolHandlers handlers)
{
    return m_tools.add(sprite(key), {.step = key, .tick = sprite(tick), .isHinted = false}, std::move(handlers));
}

void P002_Heal::initAnimations()
{
    m_pShower = ParticleSystem::create("particles/shower.plist");
    m_pElephant = createSkeleton("elephant/elephant");
    m_pHippo = createSkeleton("hippo/hippo");
    m_pTear = ParticleSystem::create("particles/tear.plist");
    Node* stand = m_jsonLayer->getChildByTag(kElephantStandTag);
    if (!m_pShower || !m_pElephant || !m_pHippo || !m_pTear || !stand) {
        if (!stand)
            engine::log::error("{}: there is no node tagged {}", kLayout, kElephantStandTag);
        m_pHippo = m_pElephant = nullptr;
        return;
    }
    m_pShower->stop();

    m_pElephant->setScale(1.0f);
    m_pElephant->setPosition(sprite("elephant")->getPosition() + kElephantBesideItsArea);
    m_pElephant->setToSetupPose();
    m_pElephant->saveCurrentPosition();
    m_pElephant->playAnimation("aniIdle", true);
    m_jsonLayer->addChild(m_pShower, 100);
    stand->addChild(m_pElephant, 2);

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
    m_pTear->stop();
    mud->addChild(m_pTear, 200, kTearTag);

    setLeftEye(m_pHippo, 5);
    setRightEye(m_pHippo, 4);
    scheduleUpdate();
}

void P002_Heal::update(float)
{
    resetLeftEye(m_pHippo);
    resetRightEye(m_pHippo);
    m_pShower->setPosition(m_pElephant->getBoneWorldPosition("water"));
    pinOverlays();
    if (const Bone* hindLeg = m_pHippo->findBone("houtuil"))
        sprite("mud")->setPosition(m_pHippo->getBoneWorldPosition(hindLeg) - kMudLeftOfItsBone);
    showBubble();
}

void P002_Heal::pinOverlays()
{
    for (ZQSprite* bladder : m_pBladders.all()) {
        const std::string key = m_jsonLayer->getSubKeyByNode(bladder);
        resetNodePoint(key, key, {}, 0);
    }
    for (int number = 1; number <= m_woundCount; ++number)
        resetNodePoint(fmt::format("redwound0{}", number), fmt::format("bladder0{}", number), {}, 0);
    for (ZQSprite* spot : m_pInflammations.all()) {
        const std::string key = m_jsonLayer->getSubKeyByNode(spot);
        resetNodePoint(key, key, {}, 0);
    }
    resetNodePoint("parasite", "parasite01", {}, 0);
}

void P002_Heal::resetNodePoint(std::string_view key, std::string_view bone, Vec2 offset, float rotation)
{
    ZQSprite* rider = m_jsonLayer->tryFind<ZQSprite>(key);
    const Bone* found = m_pHippo->findBone(bone);
    if (!rider || !rider->isVisible() || !found)
        return;
    rider->setPosition(offset + m_pHippo->getBoneWorldPosition(found));
    rider->setRotation(rotation - found->worldRotation);
}

void P002_Heal::showBubble()
{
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
        m_nBubbleTime = ZQUtils::millisecond();
        const Rect rect = spot->getContentRectInWorld();
        m_pBubble->setPosition(m_jsonLayer->convertToNodeSpace({rect.center().x + 10, rect.center().y - 35}));
        m_pBubble->setVisible(true);
        m_pBubble->stopAllActions();
        m_pBubble->runAction(
            sequence({show(), repeat(sequence({moveBy(0.6f, {40, 0}), moveBy(0.6f, {-40, 0})}), 10), hide()}));
    }
    if (m_pInflammations.empty())
        m_bBubbleAllowed = false;
}

void P002_Heal::checkMark()
{
    for (Tool* tool : m_tools.all()) {
        if (tool->tick()->isVisible())
            m_tools.lock(*tool, true);
    }
}

bool P002_Heal::isOintmentWaiting() const
{
    return m_pInflammations.size() + m_nPaintCount != kSpotCount;
}

void P002_Heal::addParticleEffect(Vec2 point, std::string_view file)
{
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

void P002_Heal::onAnimationCompleted(Node*, int track)
{
    if (m_pHippo->getAnimationName(track) == "aniTalk")
        completeGame();
    onElephantCompleted(track);
}
