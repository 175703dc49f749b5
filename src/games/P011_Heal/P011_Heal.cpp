/*
 * Builds the giraffe page and leads the child from one ailment to the next. init loads the scene,
 * picks a bad and a slipped vertebra at random, lists them with the swallowed matter and the bent
 * neck in m_problems, and puts the x-ray giraffe under a stencil. showCure opens a close-up or,
 * for the neck, brings in the tools; each cure comes back through cureIsOK, which finishes a step
 * and sends the x-ray in again until four are cured. onAnimationCompleted receives the ends of
 * "aniCure", which moves the neck cure on, and of "aniHappy", which completes the game.
 */
#include "games/P011_Heal/P011_Heal.h"

#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Polygon.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P011_Heal/P011_BoneCureLayer.h"
#include "games/P011_Heal/P011_Stomach.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "services/ui/QVJoyStick.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kStencil = "game/P011/Xray_2.png";
constexpr const char* kRotationHint = "game/P011/Rotation.png";
constexpr int kVertebrae = 5;
/// The bad and the slipped vertebra are drawn among the first four.
constexpr int kChoosableVertebrae = 4;
constexpr int kClippingZOrder = 10;
constexpr int kJoyStickZOrder = 30;
constexpr int kStomachPriority = -100000;
constexpr float kAlphaThreshold = 0.05f;

/// The step of each cure, by its `GiraffeCureState` less one.
constexpr const char* kCureSteps[] = {steps::kVertebra, steps::kMatchingBone, steps::kStomach, steps::kResetBone};

// Each lies on a veil of its own, which its pieces come before, and fades away once it has reported.
constexpr CloseUp::Own kBoneCureLook{.zOrder = 101, .closing = CloseUp::Closing::FadesAway, .closeSeconds = 0.5f};
constexpr CloseUp::Own kStomachLook{
    .zOrder = 102, .veilPriority = -99999, .closing = CloseUp::Closing::FadesAway, .closeSeconds = 0.5f};

} // namespace

P011_Heal::~P011_Heal()
{
    // The joystick's handlers capture this page, so they are unbound before it goes.
    if (m_joyStick)
        m_joyStick->unBindingControl();
}

bool P011_Heal::init()
{
    // The page number comes first: the page base preloads the page's own sounds by it.
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kSkeleton});
    // The order matters: the scene gives m_jsonLayer, from which the ailments are then taken.
    if (!PBase::init() || !loadSceneJsonFile() || !initDiseasePosAndType())
        return false;
    initClippingZone();
    if (!initJoyStick())
        return false;
    initXray();
    for (const char* step : kCureSteps)
        m_steps.add(step, 1);
    // Two vertebrae, the matter and the neck; cureIsOK compares with the same four.
    setHealCount(4);
    initNeckTools();
    scheduleUpdate();
    runAction(after(1, [this] { xRayMoveIn(); }));
    return true;
}

bool P011_Heal::loadSceneJsonFile()
{
    if (!initSceneWithJson(kLayout))
        return false;
    LayoutParts parts(*m_jsonLayer);
    m_background = parts.node("layer_BG");
    m_xrayGiraffe = parts.node("layer_giraffe");
    ZQSprite* below = parts.sprite("img_BG2");
    Node* machine = parts.node("layer_xmachine");
    m_giraffe = parts.made(
        ZQSkeletonAnimation::createWithFile(fmt::format("{}.json", kSkeleton), fmt::format("{}.atlas", kSkeleton), 1));
    m_rotationHint = parts.made(ZQSprite::create(kRotationHint));
    // One check covers everything asked of parts so far. The placeholder is looked up apart, as
    // the skeleton takes its place below.
    if (!parts.areAllThere() || !parts.node("img_giraffe"))
        return false;

    m_xrayGiraffe->setIgnoreAnchorPointForPosition(false);
    m_xrayGiraffe->setPosition(m_visibleSize.at({0.5f, 0.5f}));
    m_backgroundHome = m_background->getPosition();
    m_scrollRange = below->getContentSize().height;
    machine->setVisible(false);

    m_jsonLayer->replaceSubNode("img_giraffe", m_giraffe, true);
    m_giraffe->playAnimation("aniIll", true, 0);
    m_giraffe->setOnSkeletonCompleted(this, &P011_Heal::onAnimationCompleted);

    m_rotationHint->setAnchorPoint({0.5f, 0.5f});
    m_rotationHint->setPosition(m_offscreenPoint);
    m_rotationHint->setVisible(false);
    // This makes 30, above the clipped x-ray at 10 and the neck markers at 25.
    m_jsonLayer->addChild(m_rotationHint, kClippingZOrder + 20);
    return true;
}

bool P011_Heal::initDiseasePosAndType()
{
    LayoutParts parts(*m_jsonLayer);
    for (int number = 1; number <= kVertebrae; ++number) {
        ZQSprite* bad = parts.sprite(ZQUtils::stringAddInt("img_boneBad", number, 1));
        ZQSprite* slipped = parts.sprite(ZQUtils::stringAddInt("img_boneLose", number, 1));
        ZQSprite* normal = parts.sprite(ZQUtils::stringAddInt("img_boneNormal", number, 1));
        // An incomplete set is skipped whole, which keeps the three lists parallel: one index
        // stands for the same vertebra in each. The check after the loop then fails the page if a
        // part was missing.
        if (!bad || !slipped || !normal)
            continue;
        bad->setVisible(false);
        slipped->setVisible(false);
        m_badVertebrae.emplace_back(bad);
        m_slippedVertebrae.emplace_back(slipped);
        m_normalVertebrae.emplace_back(normal);
    }
    m_matter = parts.sprite("img_matter");
    // The stomach's point comes first and the three of the matter after it; P011_Stomach is handed
    // the list in this order.
    for (const char* name : {"img_stomach", "img_matter1", "img_matter2", "img_matter3"})
        if (Node* point = parts.node(name))
            m_stomachPoints.push_back(point->getPosition());
    m_headBent = parts.sprite("img_frmHead_0");
    m_head = parts.sprite("img_frmHead");
    m_neckBent = parts.sprite("img_frmNeck2");
    m_neck = parts.sprite("img_frmNeck1");
    m_haul = parts.sprite("img_haul");
    m_turnPlate = parts.sprite("img_turnplate");
    m_plaster = parts.sprite("img_plaster");
    if (!parts.areAllThere())
        return false;

    ZQUtils::randomize();
    m_badIndex = ZQUtils::randomInt(kChoosableVertebrae);
    // Draws again until the two differ: with the bad one at 2, a 2 is thrown away and a 0 kept.
    do
        m_slippedIndex = ZQUtils::randomInt(kChoosableVertebrae);
    while (m_slippedIndex == m_badIndex);

    // Indexes count from 0 and the pictures from 1, so index 2 is img_boneBad3. The tag holds the
    // ailment's GiraffeCureState.
    ZQSprite* bad = m_badVertebrae[m_badIndex].get();
    bad->setVisible(true);
    bad->setTag(kBadVertebra);
    m_problems.emplace_back(bad);
    ZQSprite* slipped = m_slippedVertebrae[m_slippedIndex].get();
    slipped->setTag(kSlippedVertebra);
    slipped->setVisible(true);
    m_problems.emplace_back(slipped);
    // The normal vertebrae at both places stay hidden until cureIsOK shows them.
    m_normalVertebrae[m_badIndex]->setVisible(false);
    m_normalVertebrae[m_slippedIndex]->setVisible(false);
    m_matter->setTag(kSwallowedMatter);
    m_problems.emplace_back(m_matter);

    m_haul->setTag(kHaulTag);
    m_turnPlate->setTag(kTurnPlateTag);
    m_plaster->setAnchorPoint({0.65f, 0.6f});
    m_plaster->setTag(kPlasterTag);
    // The straight neck and head wait hidden; onPlasterMoving still measures its distance to this
    // neck.
    m_neck->setVisible(false);
    m_head->setVisible(false);
    m_neckBent->setVisible(true);
    m_neckBent->setTag(kTwistedNeck);
    m_problems.emplace_back(m_neckBent);
    return true;
}

void P011_Heal::initClippingZone()
{
    m_clipping = ClippingNode::create();
    m_jsonLayer->addChild(m_clipping.get(), kClippingZOrder);
    const Size size = m_jsonLayer->getContentSize();
    // An opaque black sheet the size of the layer lies behind the x-ray giraffe, so the ordinary
    // picture doesn't show through inside the stencil.
    m_clipping->addChild(
        Polygon::create({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}, Color4{0, 0, 0, 255}));

    // The x-ray picture moves in, keeping its place on the screen.
    const Ref<Node> xray(m_xrayGiraffe);
    // Read before the node leaves its parent, on which its world position depends. The reference
    // above keeps the node alive until the clipping node takes it.
    const Vec2 world = xray->getWorldPosition();
    xray->removeFromParent(false);
    m_clipping->addChild(xray.get());
    xray->setPosition(m_clipping->convertToNodeSpace(world) + m_visibleOrigin);

    m_stencil = Sprite::create(kStencil);
    // Without its picture the page goes on with no stencil, so the screenshot handlers test
    // m_stencil first.
    if (!m_stencil)
        return;
    // Two screens out in both directions, so it starts out of sight.
    m_stencil->setPosition(m_visibleSize.at({2, 2}));
    m_stencil->setVisible(false);
    m_clipping->setStencil(m_stencil.get());
    m_clipping->setAlphaThreshold(kAlphaThreshold);
}

bool P011_Heal::initJoyStick()
{
    LayoutParts parts(*m_jsonLayer);
    m_rock = parts.sprite("img_rock");
    m_rocker = parts.sprite("img_rocker");
    if (!parts.areAllThere())
        return false;
    m_rock->setVisible(false);
    m_rocker->setVisible(false);
    m_rockerWorldPosition = m_rocker->getWorldPosition();
    m_joyStick = QVJoyStick::createWithSprite(m_rock, m_rocker);
    if (!m_joyStick)
        return false;
    m_joyStick->bindingControl([this](Vec2 direction) { joyStickControl(direction); },
                               [this](Vec2 direction) { joyStickControlEnd(direction); });
    // Starts 200 beyond the right edge of the visible area.
    m_joyStick->setPosition({m_visibleSize.width + m_visibleOrigin.x + 200, m_rockerWorldPosition.y});
    m_jsonLayer->addChild(m_joyStick.get(), kJoyStickZOrder);
    return true;
}

void P011_Heal::initXray()
{
    m_xray = m_jsonLayer->find<ZQSprite>("img_xray");
    m_hint = m_jsonLayer->find<ZQSprite>("img_hint1");
    if (m_hint)
        m_hint->setVisible(false);
}

void P011_Heal::update(float /*seconds*/)
{
    // stateCheck runs on a frame just while the x-ray is being steered.
    if (m_isSteering)
        stateCheck();
}

void P011_Heal::showCure(int state)
{
    // Kept because showBoneCureLayer hands it on to the close-up.
    m_cureState = state;
    switch (state) {
    case kBadVertebra:
    case kSlippedVertebra:
        showBoneCureLayer();
        break;
    case kSwallowedMatter:
        showStomachCureLayer();
        break;
    case kTwistedNeck:
        initResetNeck();
        break;
    default:
        break;
    }
}

void P011_Heal::showBoneCureLayer()
{
    // Cleared first, so a failed create leaves no pointer to the close-up before.
    m_boneCureLayer = nullptr;
    P011_BoneCureLayer* closeUp = P011_BoneCureLayer::create();
    if (!closeUp)
        return;
    m_closeUp.adopt(*this, *closeUp, kBoneCureLook);
    m_closeUp.show(*this);
    // The game is set before the state, which brings in the pieces: a finished cure needs
    // somewhere to report.
    closeUp->setParent(this);
    closeUp->setCureStateType(m_cureState);
    m_boneCureLayer = closeUp;
}

void P011_Heal::showStomachCureLayer()
{
    // A stomach already held isn't opened twice; leaveCloseUp lets go of it so that it can be
    // opened again.
    if (m_stomach)
        return;
    P011_Stomach* stomach = P011_Stomach::create();
    if (!stomach)
        return;
    stomach->setAnchorPoint({0.5f, 0.5f});
    stomach->setNewTouchPriority(kStomachPriority);
    stomach->swallowTouches = true;
    stomach->setPosition(kDesignSize.at({0.5f, 0.5f}));
    m_closeUp.adopt(*this, *stomach, kStomachLook);
    m_closeUp.show(*this);
    stomach->setParent(this);
    stomach->setPositionByParent(m_stomachPoints);
    m_stomach = stomach;
}

void P011_Heal::cureIsOK(GiraffeCureState state)
{
    switch (state) {
    case kBadVertebra:
        cureVertebra(m_badVertebrae[m_badIndex].get());
        m_normalVertebrae[m_badIndex]->setVisible(true);
        break;
    case kSlippedVertebra:
        cureVertebra(m_slippedVertebrae[m_slippedIndex].get());
        m_normalVertebrae[m_slippedIndex]->setVisible(true);
        break;
    case kSwallowedMatter:
        m_matter->setVisible(false);
        forgetProblem(m_matter);
        break;
    case kTwistedNeck:
        m_neckBent->setVisible(false);
        m_headBent->setVisible(false);
        forgetProblem(m_neckBent);
        m_neck->setVisible(true);
        m_head->setVisible(true);
        m_giraffe->playAnimation(m_isNeckDone ? "aniIdle" : "aniIll", true, 0);
        break;
    }
    // The range check guards the table index: kBadVertebra gives entry 0, and a state outside the
    // four finishes no step.
    if (state >= kBadVertebra && state <= kTwistedNeck)
        m_steps.finish(kCureSteps[state - kBadVertebra]);

    // The neck tools may have left the animation frozen at 0.
    m_giraffe->setTimeScale(1);
    // The mark lies in the scrolled x-ray; the sparkle goes where it is seen.
    if (m_hint) {
        addParticleEffect("particles/magic.plist", m_jsonLayer->convertToNodeSpace(m_hint->getWorldPosition()));
        m_hint->setVisible(false);
    }
    m_joyStick->reBindingControl();
    if (getCuredCount() != 4)
        runAction(after(1.5f, [this] { xRayMoveIn(); }));
    m_closeUp.close();
}

void P011_Heal::keyBackClicked()
{
    if (!leaveCloseUp())
        PBase::keyBackClicked();
}

// Closes an open close-up unfinished and tells whether there was one. The tidying is like that of
// cureIsOK, but no step is finished and the problem stays in the list, so it can still be cured
// when the x-ray returns.
bool P011_Heal::leaveCloseUp()
{
    // A close-up that has reported is already on its way out after a cure, so it doesn't count as
    // open and the back key goes to the page base.
    const auto isOpen = [](const auto& closeUp) { return closeUp && closeUp->getParent() && !closeUp->hasReported(); };
    if (isOpen(m_boneCureLayer)) {
        m_boneCureLayer->leave();
        m_boneCureLayer = nullptr;
    } else if (isOpen(m_stomach)) {
        m_stomach->leave();
        m_stomach = nullptr;
    } else {
        return false;
    }
    m_closeUp.close();
    if (m_hint)
        m_hint->setVisible(false);
    m_giraffe->setTimeScale(1);
    m_joyStick->reBindingControl();
    runAction(after(1.5f, [this] { xRayMoveIn(); }));
    return true;
}

void P011_Heal::cureVertebra(ZQSprite* chosen)
{
    chosen->setVisible(false);
    forgetProblem(chosen);
}

/// The sprite stays alive as one of the vertebrae, and leaves the screen.
void P011_Heal::forgetProblem(const ZQSprite* problem)
{
    const auto found = std::ranges::find(m_problems, problem, [](const Ref<ZQSprite>& each) { return each.get(); });
    // A problem that is no longer listed is left alone, so a second call changes nothing.
    if (found == m_problems.end())
        return;
    // Erasing drops the list's reference; this one holds the sprite until it has left its parent.
    const Ref<ZQSprite> kept = *found;
    m_problems.erase(found);
    kept->removeFromParent();
}

void P011_Heal::allCureIsOK()
{
    m_giraffe->clearAllAnimation();
    // Played once and not looped, since its end is what completes the game.
    m_giraffe->playAnimation("aniHappy", false, 0);
}

void P011_Heal::onAnimationCompleted(Node* /*skeleton*/, int track)
{
    const std::string name = m_giraffe->getAnimationName(track);
    // At time scale 0 "aniCure" stands still, so it completes when the child has turned the plate
    // for long enough.
    if (name == "aniCure" && track == 0)
        neckTurned();
    if (name != "aniHappy")
        return;
    xRayMoveOut();
    m_giraffe->playAnimation("aniIdle", true, 0);
    completeGame();
}

void P011_Heal::onNotifyScreenShotBegin()
{
    // The stencil is hidden before the base class begins and shown after the base class ends, so
    // it is out of the picture for all that the base does in between.
    if (m_stencil)
        m_stencil->setVisible(false);
    PBase::onNotifyScreenShotBegin();
}

void P011_Heal::onNotifyScreenShotEnd()
{
    PBase::onNotifyScreenShotEnd();
    if (m_stencil)
        m_stencil->setVisible(true);
}
