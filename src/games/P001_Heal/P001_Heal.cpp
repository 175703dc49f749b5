/*
 * Sets the page up and leads the lion from one animation to the next. An upward swipe on the
 * muzzle starts the opening animation; when that completes, the face goes on to aniUp, and the
 * name of this animation is what isMouthOpen, and through it the tools, go by. The rinse and the
 * happy ending are likewise carried on in onlionSkeletonCompleted when their animations complete.
 */
#include "games/P001_Heal/P001_Heal.h"

#include "core/content/StepNames.h"
#include "core/page/Glove.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr float kSwipeToOpen = 80;
constexpr float kTrayOutOfSight = -200;
constexpr int kMillisecondsBetweenOuches = 500;

constexpr std::string_view kFace = "game/skeleton/lionface/lionface";

ZQSkeletonAnimation* createLionSkeleton()
{
    return ZQSkeletonAnimation::createWithFile(std::string(kFace) + ".json", std::string(kFace) + ".atlas");
}

void addAtCentre(Node& host, Node* child)
{
    child->setPosition(host.getContentSize().center());
    host.addChild(child);
}

} // namespace

bool P001_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kFace, "game/skeleton/toothbrushb/toothbrushb"});
    if (!PBase::init() || !initScene())
        return false;
    initRecords();
    // The lion comes first: his setup finds m_toolLayer and m_face, which the tools rely on.
    if (!initAniAndLion() || !initTools())
        return false;
    // One for each step that initRecords adds.
    setHealCount(5);
    return true;
}

void P001_Heal::initRecords()
{
    m_steps.add(steps::kToothForceps, 2);
    m_steps.add(steps::kFillingTool, 2);
    m_steps.add(steps::kToothbrushB, 5);
    m_steps.add(steps::kToothbrush, 8);
    m_steps.add(steps::kTweezers, 3);
}

bool P001_Heal::initAniAndLion()
{
    LayoutParts parts(*m_jsonLayer);
    Node* placeholder = parts.node("lion");
    Node* jawHost = parts.node("aniDown");
    m_faceHost = parts.sprite("ani");
    m_toolLayer = parts.node<ZQLayer>("toolLayer");
    m_face = parts.made(createLionSkeleton());
    m_jaw = parts.made(createLionSkeleton());
    // A lookup above may have failed, so the nodes are not used before this check.
    if (!parts.areAllThere())
        return false;

    placeholder->setVisible(false);
    m_face->playAnimation("aniToothache", true);
    m_face->setOnSkeletonCompleted(this, &P001_Heal::onlionSkeletonCompleted);
    m_jaw->setVisible(false);
    addAtCentre(*m_faceHost, m_face);
    addAtCentre(*jawHost, m_jaw);
    m_faceHost->runAction(after(3.f, lionSound));
    addSwipeGlove();

    // Saved before the tray is lowered, because openMouth brings it back to this place.
    m_toolLayer->saveCurrentPosition();
    m_toolLayer->setPositionY(kTrayOutOfSight);
    setLeftEye(m_face, 10);
    setRightEye(m_face, 15);
    return true;
}

void P001_Heal::addSwipeGlove()
{
    constexpr Vec2 kSwipe{0, 200};
    m_swipeGlove = ZQSprite::createOrBlank(glove::kPicture);
    // The glove starts 200 below the height of the muzzle's centre and rises to it. The last
    // moveBy takes it down again while it is hidden; without that, each round would begin 200
    // higher.
    m_swipeGlove->setPosition(m_faceHost->getContentSize().center() + Vec2{50, 0} - kSwipe);
    m_swipeGlove->setVisible(false);
    m_swipeGlove->runAction(
        forever(sequence(hide(), delay(3.f), show(), moveBy(1.f, kSwipe), delay(0.2f), hide(), moveBy(0, -kSwipe))));
    m_faceHost->addChild(m_swipeGlove);
}

void P001_Heal::lionSound()
{
    Common::sound.play("P001:toothache");
}

bool P001_Heal::handleTouchBegan(const Touch& touch)
{
    m_touchStart = touch.location;
    return true;
}

void P001_Heal::handleTouchMoved(const Touch& touch)
{
    const Rect muzzle = m_faceHost->getContentRectInWorld();
    // Both the start of the touch and its present point must lie on the muzzle.
    if (!muzzle.contains(m_touchStart) || !muzzle.contains(touch.location))
        return;
    if (m_effects.allows(kMillisecondsBetweenOuches))
        Common::sound.play("P001:lion_auch");
    // Measured from the start of the touch, and upwards only: from y 300 the finger must get past
    // 380.
    if (touch.location.y - m_touchStart.y > kSwipeToOpen)
        openMouth();
}

void P001_Heal::openMouth()
{
    m_face->playAnimation("aniMouth67", false);
    Common::sound.play("P001:lion_ah");
    // The swipe has done its work and must not start the opening again.
    setTouchEnabled(false);
    glove::putAway(*m_swipeGlove);
    m_toolLayer->restoreSavedPosition(0.2f);
}

void P001_Heal::onlionSkeletonCompleted(int track)
{
    const std::string animation = m_face->getAnimationName(track);
    if (animation == "aniMouth67") {
        m_jaw->setVisible(true);
        m_jaw->playAnimation("aniDown", true);
        m_jaw->update(0);
        // From here on isMouthOpen is true, so the tools wait for the end of the opening animation
        // and not just for the swipe.
        m_face->playAnimation("aniUp", true);
    } else if (animation == "aniWash") {
        washOver();
    } else if (animation == "aniHappy") {
        completeGame();
    }
}

// False before the swipe, while the mouth opens, during the rinse and at the happy ending, so the
// tools rest at those times.
bool P001_Heal::isMouthOpen() const
{
    return m_face->getPlayingAnimationName() == "aniUp";
}

void P001_Heal::allCureIsOK()
{
    stopToolSpriteGuide();
    m_face->playAnimation("aniHappy", true);
    m_jaw->setVisible(false);
}
