/*
 * Lets the clamp pull fish off and drop them on the small dish. onClampFish hides the clamp and
 * the fish and shows pliers holding the fish's picture, which the finger then drags. What the drag
 * does depends on the fish's Entry: first is set once it is stunned, second once it is pulled
 * free. An unstunned fish leads to the pain animation and onPainEnded, a free one to the dish;
 * both finish in forcepsOnMoveEnded, which gives the clamp back.
 */
#include "core/nurse/AnimationObject.h"
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

// Tags of the pliers' children, and at the same time their z-orders, so the upper arm is drawn on
// top.
enum ForcepsPart { kHolder = 1, kLowerArm = 2, kUpperArm = 3 };

// How far an unstunned fish can be tugged before the pliers stop being movable.
constexpr float kPainReach = 15;
constexpr float kPullReach = 100;
constexpr Vec2 kHammerHint{328.04f, 225.29f};

ZQSprite* addPart(ZQSprite& forceps, std::string_view file, Vec2 anchor, Vec2 at, float degrees, int tag)
{
    ZQSprite* part = file.empty() ? ZQSprite::create() : ZQSprite::createOrBlank(file);
    part->setAnchorPoint(anchor);
    part->setPosition(at);
    part->setRotation(degrees);
    // Kept so that forcepsOnMoveEnded can open the arms again after onClampFish has closed them,
    // from -40 to -30 and from -20 to -15 degrees.
    part->saveCurrentRotate();
    forceps.addChild(part, tag, tag);
    return part;
}

} // namespace

void P005_Heal::initForceps()
{
    m_forceps = ZQSprite::createOrBlank("game/P001/forcepsclose03.png");
    m_forceps->setPosition({500, 300});
    m_sceneJson->addChild(m_forceps, 100);
    addPart(*m_forceps, "", {0.5f, 0.5f}, {5, 155}, 0, kHolder);
    addPart(*m_forceps, "game/P001/forcepsclose02.png", {0.32f, 0.76f}, {35, 125}, -40, kLowerArm);
    addPart(*m_forceps, "game/P001/forcepsclose01.png", {0.29f, 0.72f}, {35, 120}, -20, kUpperArm);
    m_forceps->saveCurrentZOrder();
    m_forceps->saveCurrentRotate();

    m_forceps->moveX = true;
    m_forceps->noClickMoveEffect();
    m_forceps->setOnTouchAble(this, &P005_Heal::forcepsOnTouchAble);
    m_forceps->setOnMoving(this, &P005_Heal::forcepsOnMoving);
    m_forceps->setOnMoveEnded([this](ZQTouchEvent& event) { forcepsOnMoveEnded(&event); });
    m_forceps->setEnabled(false);
    m_forceps->setVisible(false);
}

void P005_Heal::onClampFish()
{
    if (m_isClamping)
        return;
    const Vec2 jaws = tool(Kind::Clamp)->getContentRectInWorld().center() + kClampJaws;
    for (Entry& fish : m_fish) {
        if (fish.second || !fish.node->isVisible() || !isOneCollideWithOne(jaws, fish.node))
            continue;
        stopTipArrow();
        Common::sound.play("P005:tweezers_5_1");
        m_forceps->getChildByTag<ZQSprite>(kHolder)->loadSpriteTexture(fish.node->getSpriteFileName());
        m_forceps->getChildByTag(kLowerArm)->runAction(rotateTo(0.1f, -30));
        m_forceps->getChildByTag(kUpperArm)->runAction(rotateTo(0.1f, -15));
        const bool facesLeft = fish.node->getUserTag() == 0;
        // The pliers are mirrored for the second fish, whose user tag is 180. A first fish at
        // (400, 300) puts them at (500, 230), a second one there at (300, 230).
        m_forceps->setScaleX(facesLeft ? 1 : -1);
        m_forceps->setPosition(fish.node->getPosition() - (facesLeft ? Vec2{-100, 70} : Vec2{100, 70}));
        m_forceps->setVisible(true);
        tool(Kind::Clamp)->setVisible(false);
        fish.node->setVisible(false);
        setToolsEnabled(false);
        m_forceps->setEnabled(true);
        m_isClamping = true;
        // Points into m_fish, so that list must not change until forcepsOnMoveEnded clears the
        // pointer.
        m_currentFish = &fish;
        return;
    }
}

void P005_Heal::forcepsOnTouchAble()
{
    m_forceps->setZOrder(100);
    m_forceps->saveCurrentPosition();
    if (!m_isClamping)
        return;
    m_forceps->moveX = true;
    // Only a stunned fish that is not yet free is held to the horizontal.
    m_forceps->moveY = !m_currentFish->first || m_currentFish->second;
}

void P005_Heal::forcepsOnMoving()
{
    if (!m_isClamping)
        return;
    resetPosInWindow(m_forceps);
    const Vec2 middle = m_forceps->getContentRectInWorld().center();
    Entry& fish = *m_currentFish;
    if (!fish.first) {
        // Not started again while it plays: a restart at each move would keep the animation from
        // completing, and onPainEnded waits for that.
        if (monkey()->getPlayingAnimationName(1) != "aniPain")
            monkey()->playAnimation("aniPain", false, 1);
        if (distance(middle, m_forceps->getSavedPosition()) > kPainReach)
            m_forceps->moveAble = false;
    } else if (!fish.second) {
        m_forceps->setPosition(middle);
        m_forceps->setSavedPosition(middle);
        // More than 100 from the fish's place frees it: moveY opens and the emptied dish slides
        // in. Short of that, moveX stays off until forcepsOnTouchAble sets it at the next touch.
        if (distance(middle, fish.node->getPosition()) > kPullReach) {
            m_forceps->moveY = true;
            fish.second = true;
            moveInSmallDish(true);
        } else {
            m_forceps->moveX = false;
        }
    } else if (m_smallDish->getContentRectInWorld().contains(middle)) {
        Common::sound.play("general:tray");
        forcepsOnMoveEnded(nullptr);
    }
}

// A real release passes an event and so ends nothing: the fish stays in the pliers until the code
// itself calls with null.
void P005_Heal::forcepsOnMoveEnded(const ZQTouchEvent* event)
{
    if (event || !m_isClamping)
        return;
    Entry& fish = *m_currentFish;
    if (!fish.first) {
        // Not stunned: the fish shows in its old place again and the count stays.
        fish.node->setVisible(true);
    } else {
        const Node* holder = m_forceps->getChildByTag(kHolder);
        serveOnSmallDish(fish.node->getSpriteFileName(), holder->getWorldPosition());
        MedicalRecord& step = record(Kind::Clamp);
        --step.count;
        step.state = step.count <= 0 ? heal_state::Done : heal_state::NotBegun;
    }
    ZQSprite* clamp = tool(Kind::Clamp);
    clamp->setPosition(m_forceps->getPosition());
    endToolUse(clamp, nullptr);
    m_forceps->moveAble = true;
    m_forceps->setEnabled(false);
    m_forceps->setVisible(false);
    m_forceps->restoreSavedRotate();
    m_forceps->restoreSavedZOrder();
    for (const int arm : {kLowerArm, kUpperArm}) {
        auto* part = m_forceps->getChildByTag<ZQSprite>(arm);
        part->stopAllActions();
        part->restoreSavedRotate();
    }
    setToolsEnabled(true);
    clamp->setVisible(true);
    m_currentFish = nullptr;
    m_isClamping = false;
}

void P005_Heal::serveOnSmallDish(const std::string& picture, Vec2 from)
{
    ZQSprite* served = ZQSprite::createOrBlank(picture);
    served->setPosition(m_smallDish->convertToNodeSpace(from));
    m_smallDish->addChild(served);
    // The dish leaves only when the jump has landed.
    served->runAction(
        sequence(jumpTo(0.3f, m_smallDish->getContentSize().center(), 20, 1), call([this] { moveOutSmallDish(); })));
}

void P005_Heal::onPainEnded()
{
    monkey()->playAnimation("aniIdle02", true, 1);
    Common::sound.play("general:sfx_05");
    ZQSprite* hammer = tool(Kind::Hammer);
    hammer->stopAllActions();
    hammer->restoreSavedPosition();
    forcepsOnMoveEnded(nullptr);
    TTip::sharedTip()->start(kHammerHint, 0.8f);
    TTip::sharedTip()->setRotation(-130);
    shakeNode(hammer);
    lockTool(Kind::Hammer, false);
    m_isHammerHinting = true;
}

void P005_Heal::clampFishEnd()
{
    endToolUse(tool(Kind::Clamp), nullptr);
    setToolsEnabled(true);
    moveOutSmallDish();
}

void P005_Heal::moveInSmallDish(bool clear)
{
    if (clear)
        m_smallDish->removeAllChildren();
    m_smallDish->stopAllActions();
    const float width = m_smallDish->getContentSize().width;
    // Set outright before the relative slide, so an interrupted slide cannot shift the dish. At
    // width 200 and origin 0 it goes from -100 to 100.
    m_smallDish->setPositionX(m_visibleOrigin.x - width * 0.5f);
    m_smallDish->runAction(moveBy(0.2f, {width, 0}));
    m_isDishIn = true;
    Common::sound.play("general:sfx_02_1");
}

void P005_Heal::moveOutSmallDish()
{
    m_isDishIn = false;
    m_smallDish->stopAllActions();
    const float width = m_smallDish->getContentSize().width;
    // Starts from the shown place, wherever the last slide was stopped.
    m_smallDish->setPositionX(m_visibleOrigin.x + width * 0.5f);
    m_smallDish->runAction(moveBy(0.2f, {-width, 0}));
}
