/*
 * Dragging the soap over the body layer scatters bubbles that cover the muddy blots, and pressing
 * the elephant then shrinks them away, one per tick from the top down. Both halves share
 * m_bubbles, kept sorted by height, and m_coveredBlots, which decides whether the rinse counts.
 * The drag also sets m_shrinkSeconds, so the bubbles of a bigger lather vanish faster. When the
 * last bubble has shrunk, washedAway finishes the soap step if all blots were covered; otherwise
 * the soap can be used again.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/touch/ZQActions.h"
#include "games/P010_Heal/P010_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBubblesABatch = 8;
constexpr int kBubbleTag = 101;
constexpr int kBubbleZOrder = 8;
constexpr float kCoveringDistance = 30;

} // namespace

bool P010_Heal::moveSoap(Tool& soap)
{
    addZebraBodyBubble(soap, kBubblesABatch);
    return true;
}

void P010_Heal::releaseSoap(Tool& soap)
{
    // Lowered together with the sound, so that the next stroke starts the loop again through the
    // exchange in addZebraBodyBubble.
    m_isLoopingSound = false;
    Common::sound.stop("P010:clean");
    m_tools.sendHome(soap);
    if (!m_bubbles.empty()) {
        // On to the elephant, to wash the lather off.
        m_healGloveFlag = true;
        beginHealGuideLisiteningWithPosition(m_showerArea->getPosition() + Vec2{-250, 250});
    }
}

void P010_Heal::addZebraBodyBubble(Tool& soap, int count)
{
    // Batches come at least 100 ms apart, so the lather does not grow with the rate of touch
    // events.
    if (ZQUtils::millisecond() - m_lastBatchMillis <= 99)
        return;
    m_lastBatchMillis = ZQUtils::millisecond();

    const std::size_t bubbles = m_bubbles.size();
    if (bubbles < 50)
        m_shrinkSeconds = 0.2f;
    else if (bubbles > 50 && bubbles < 100)
        m_shrinkSeconds = 0.1f;
    else if (bubbles > 100 && bubbles < 150)
        m_shrinkSeconds = 0.07f;
    else if (bubbles > 150 && bubbles < 200)
        m_shrinkSeconds = 0.05f;
    else if (bubbles > 200 && bubbles < 300)
        m_shrinkSeconds = 0.025f;

    // Both conditions are needed: an unrinsed lather first passes 300 at 304 bubbles, after 38
    // batches of 8, but goes on growing while a blot is bare. Since all three blots are covered by
    // then, the next full rinse can finish the step without more soap.
    if (bubbles > kLatherFull && m_coveredBlots > 2) {
        m_isLatherFull = true;
        m_tools.sendHome(soap);
        return;
    }

    // The soap lathers from its lower left corner, while that lies on the coat.
    const Vec2 world = soap.sprite().convertToWorldSpace({0, 0});
    const Vec2 local = m_bodyLayer->convertToNodeSpace(world);
    const Size size = m_bodyLayer->getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
        if (!std::exchange(m_isLoopingSound, true))
            Common::sound.play("P010:clean");
        for (int bubble = 0; bubble < count; ++bubble)
            m_bubbles.push_back(addBubbleIntoZebra(*m_bodyLayer, world, kBubbleTag));
    }
    // The rinse takes the front element, so the highest bubble must come first. Heights are
    // compared as whole numbers, and equal ones keep their order.
    std::ranges::stable_sort(m_bubbles, [](const ZQSprite* higher, const ZQSprite* lower) {
        return static_cast<int>(higher->getPosition().y) > static_cast<int>(lower->getPosition().y);
    });
}

ZQSprite* P010_Heal::addBubbleIntoZebra(Node& layer, Vec2 worldPoint, int tag)
{
    const Vec2 point = layer.convertToNodeSpace(worldPoint);
    const float dx = static_cast<float>(ZQUtils::randomInt(50) - ZQUtils::randomInt(20));
    const float dy = static_cast<float>(ZQUtils::randomInt(100) - ZQUtils::randomInt(50));
    ZQSprite* bubble = ZQSprite::create("game/P010/lather.png");
    bubble->setPosition(point + Vec2{dx, dy});
    const Vec2 world = layer.convertToWorldSpace(bubble->getPosition());

    // The user tag makes a blot count once, however many bubbles land within 30 of it.
    for (const Ref<ZQSprite>& blot : m_latherBlots) {
        if (blot->getUserTag() == kTreatedTag || !isOneCollideWithOne(blot->getPosition(), world, kCoveringDistance))
            continue;
        ++m_coveredBlots;
        blot->setUserTag(kTreatedTag);
        runAction(
            sequence(call([this] { stopHealGlove(); }), call([this] { getHealPosAndBeginListen(steps::kSoap); })));
    }

    bubble->setScale(0.05f);
    bubble->setRotation(static_cast<float>(ZQUtils::randomInt(360)));
    bubble->setVisible(false);
    bubble->setUserTag(static_cast<float>(tag));
    layer.addChild(bubble, kBubbleZOrder);
    // A fade without a wait leaves a hidden sprite hidden, so it is shown first.
    bubble->setVisible(true);
    bubble->runActionFadeIn(0.3f, 0, true, 0, false);
    bubble->runActionScaleTo(0.3f, 0.6f);
    return bubble;
}

void P010_Heal::onTouchSkeletonBegin()
{
    if (m_shower.elephant()->getPlayingAnimationName() != "aniIdle")
        return;
    stopHealGlove();
    stopToolSpriteGuide();
    m_shower.press([this] { tick(); });
}

void P010_Heal::onTouchSkeletonEnd()
{
    m_shower.release();
}

void P010_Heal::tick()
{
    if (!m_bubbles.empty())
        removeLayerVectorBubble();
    // The tag stays on a hidden blot, so it still counts as covered and is not counted again by
    // later soaping.
    for (const Ref<ZQSprite>& blot : m_latherBlots)
        if (blot->getUserTag() == kTreatedTag && blot->isVisible())
            blot->setVisible(false);
}

void P010_Heal::removeLayerVectorBubble()
{
    // The last bubble goes its own way because washedAway has to wait until it has shrunk.
    if (m_bubbles.size() == 1) {
        onRemoveFinalOneBubbleInVector();
        return;
    }
    ZQSprite* highest = m_bubbles.front();
    // Taken out before it shrinks, so the list holds no pointer to a node that removeSelf has
    // already dropped.
    m_bubbles.erase(m_bubbles.begin());
    highest->runAction(sequence(scaleTo(m_shrinkSeconds, 0), removeSelf()));
}

void P010_Heal::onRemoveFinalOneBubbleInVector()
{
    ZQSprite* last = m_bubbles.front();
    m_bubbles.clear();
    last->runAction(sequence(scaleTo(0.2f, 0), call([this] { washedAway(); }), removeSelf()));
}

/// The last bubble is gone. With every blot lathered, the mud is washed off.
void P010_Heal::washedAway()
{
    if (m_coveredBlots < kBlots || isDone(steps::kSoap))
        return;
    m_toolInHand = steps::kSoap;
    m_healState = HealZebraState::Washing;
    setToolSpriteShakeEnableTrue(steps::kBrushStripes);
    removeSpriteAndPlayParticleEffect(m_stripeBlots[1].get(), steps::kSoap);
    cureIsOK(steps::kSoap);
}
