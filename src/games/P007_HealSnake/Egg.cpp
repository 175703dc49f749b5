/*
 * Runs the opening of the page: an egg that wobbles until touched, then is tapped to pieces. Each
 * tap on a crack swings the hammer, raises dust and goes through revealCrack; when all cracks are
 * shown, breakEgg drops the pieces and brings in the bar, the tools and the boa. s_crackShown,
 * m_cracks and a crack's user tag share one index, starting at 0, and m_crackIndex is the number
 * of cracks shown in a row from the front.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kEggTouchPriority = -127;
constexpr int kEggZOrder = 4;
constexpr int kTouchedEggZOrder = 3;
constexpr int kCrackZOrder = 4;
constexpr int kHammerZOrder = 4;
constexpr int kBarZOrder = 5;
/// The hammer's head lies this far left of its middle.
constexpr float kHammerHead = 72;
constexpr float kTapDustScale = 2.3f;
constexpr float kTapDustSeconds = 0.8f;
/// The pieces land in a strip under the tray.
constexpr Vec2 kPiecesLand{500, 150};
constexpr int kPiecesSpread = 400;
constexpr Vec2 kBelowTheScreen{0, -200};

/// The first child of a node is the box that takes its touches.
void touchByFirstChild(ZQSprite* node)
{
    if (!node->getChildren().empty())
        node->setCustomizeTouchRect(node->getChildren().front()->getBoundingBox(), true);
}

} // namespace

void P007_HealSnake::initEgg(LayoutParts& parts)
{
    m_egg = parts.sprite("egg");
    m_hammer = parts.sprite("hammer");
    if (!parts.areAllThere())
        return;
    m_egg->setVisible(true);
    m_egg->saveCurrentPosition();
    // Saved before the wobble starts, so that onEggTouchable can straighten the egg in mid-swing.
    m_egg->saveCurrentRotate();
    m_egg->setZOrder(kEggZOrder);
    // Ten degrees to each side and back, so the turns add up to zero and the egg does not drift;
    // with the pause a round takes 2.4 seconds.
    m_egg->runAction(
        forever(sequence(rotateBy(0.1f, -10), rotateBy(0.1f, 10), rotateBy(0.1f, 10), rotateBy(0.1f, -10), delay(2))));
    touchByFirstChild(m_egg);
    m_egg->clickAble = true;
    m_egg->setNewTouchPriority(kEggTouchPriority);
    m_egg->swallowTouches = false;
    m_egg->noClickMoveEffect();
    m_egg->setOnTouchEnded(this, &P007_HealSnake::onEggTouchable);
}

void P007_HealSnake::initCracks(LayoutParts& parts)
{
    for (int number = 1; number <= kCracks; ++number) {
        ZQSprite* crack = parts.sprite(fmt::format("e{}", number));
        if (!crack)
            continue;
        touchByFirstChild(crack);
        // Crack e1 gets 0. The tag matches the place in m_cracks as long as no number is skipped.
        crack->setUserTag(static_cast<float>(number - 1));
        crack->setVisible(true);
        crack->clickAble = true;
        crack->moveAble = false;
        crack->swallowTouches = true;
        crack->noClickMoveEffect();
        crack->saveCurrentPosition();
        crack->saveCurrentRotate();
        m_cracks.emplace_back(crack);
        // Opacity rather than visibility hides the crack, since an unseen crack must still take
        // taps.
        crack->setOpacity(0);
        crack->setZOrder(kCrackZOrder);
        crack->setOnTouchEnded(this, &P007_HealSnake::onShowBrokenEgg);
    }
}

void P007_HealSnake::onEggTouchable(Node* /*egg*/)
{
    ZQUtils::log("onEggTouchable", "tttttttttt");
    m_egg->stopAllActions();
    m_egg->restoreSavedRotate();
    m_egg->clickAble = false;
    m_egg->setZOrder(kTouchedEggZOrder);
    m_egg->swallowTouches = true;
}

void P007_HealSnake::onShowBrokenEgg(Node* crack, ZQTouchEvent& event)
{
    strike(event.touch.location);
    Common::sound.play("P007:egg");

    auto* dust = ParticleSystem::create("particles/DanKe.plist");
    if (dust) {
        dust->setScale(kTapDustScale);
        dust->setPosition({50, crack->getContentSize().height - 60});
        crack->addChild(dust);
    }
    m_tapParticles = dust;
    // Stops the dust of the latest tap, whichever that is by then.
    runAction(after(kTapDustSeconds, [this] {
        if (m_tapParticles)
            m_tapParticles->stop();
    }));

    revealCrack(static_cast<int>(ZQBase::convertToZQBase(crack)->getUserTag()));
    // With cracks 0, 1 and 3 shown it stops at 2; it reaches kCracks only when all are shown, in
    // whatever order they were tapped.
    while (m_crackIndex < kCracks && s_crackShown[m_crackIndex])
        ++m_crackIndex;
    if (m_crackIndex == kCracks)
        breakEgg();
}

// The hammer is shown at every strike, so that the child sees each blow.
void P007_HealSnake::strike(Vec2 worldPoint)
{
    // A quick second tap may come in mid-swing; without the stop and the reset the hammer would
    // keep its tilt.
    m_hammer->stopAllActions();
    m_hammer->setRotation(0);
    m_hammer->setZOrder(kHammerZOrder);
    m_hammer->setAnchorPoint({0.5f, 0.5f});
    // Puts the head, not the middle, on the tap: for a tap at x 300 the middle goes to 372.
    m_hammer->setPosition(m_jsonLayer->convertToNodeSpace(worldPoint) + Vec2{kHammerHead, 0});
    m_hammer->setVisible(true);
    m_hammer->runAction(sequence(rotateBy(0.1f, -20), rotateBy(0.1f, 20), call(&P007_HealSnake::spriteInvisible)));
}

/// Each tap shows one more crack: the tapped one, or else the first that is still hidden.
void P007_HealSnake::revealCrack(int tapped)
{
    if (tapped < 0 || tapped >= kCracks)
        return;
    if (!s_crackShown[tapped]) {
        s_crackShown[tapped] = true;
        m_cracks[tapped]->setOpacity(255);
        return;
    }
    ZQUtils::log("onShowBrokenEgg", "+++++++++++++++++++++++++++++++++++");
    // A tap on a shown crack still counts: with 0 and 1 shown, another tap on 0 shows 2.
    const auto hidden = std::ranges::find(s_crackShown, false);
    if (hidden == s_crackShown.end())
        return;
    *hidden = true;
    ZQSprite* crack = m_cracks[hidden - s_crackShown.begin()];
    crack->setZOrder(kCrackZOrder);
    crack->setOpacity(255);
}

void P007_HealSnake::breakEgg()
{
    Common::sound.play("P007:broken", 0, 1.1f, false);
    for (const Ref<ZQSprite>& crack : m_cracks) {
        const Vec2 landing = kPiecesLand + Vec2{static_cast<float>(ZQUtils::randomInt(kPiecesSpread)), 0};
        crack->runAction(sequence(delay(1), moveTo(1, landing)));
        m_brokenCracks.push_back(crack);
        // No more taps, so breakEgg is not started a second time.
        crack->clickAble = false;
    }
    m_egg->setVisible(false);

    m_bottomBar->setVisible(true);
    // The bar's place is saved before it is moved down, for it is where the bar slides back to.
    m_bottomBar->saveCurrentPosition();
    m_bottomBar->setPosition(m_bottomBar->getSavedPosition() + kBelowTheScreen);
    m_bottomBar->setZOrder(kBarZOrder);
    m_bottomBar->runAction(moveTo(1, m_bottomBar->getSavedPosition()));
    for (ZQSprite* tool : {m_syringe, m_tweezers, m_drier, m_nozzle})
        tool->runAction(moveTo(1, tool->getSavedPosition()));
    m_boa->setVisible(true);
}
