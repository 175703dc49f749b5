/*
 * Runs the ointment in two stages that share m_pInflammations. Dragging the tube over a spot shows
 * its blob and counts it in m_nPaintCount, and rubbing the blob shrinks it until the spot leaves
 * the list. Releasing a blob once the list is empty finishes the tube. The count and the size of
 * the list together tell isOintmentWaiting whether painted cream is still to be rubbed in, which
 * decides whether the bubble may show.
 */
#include "engine/actions/Actions.h"
#include "games/P002_Heal/P002_Heal.h"
#include "games/common/Pointing.h"
#include "services/Common.h"
#include "utils/ZQTexts.h"
#include "utils/ZQUtils.h"

using namespace engine;

// The tube paints a blob of cream on each sore spot, which the child then rubs in with a finger.

namespace {

constexpr int kPictureTag = 50405;
constexpr float kSpotTarget = 25;
constexpr float kRubbedScale = 0.975f;
constexpr float kSpotFade = 0.8f;
constexpr float kHealedBelow = 0.35f;
constexpr std::int64_t kMillisecondsBetweenSparkles = 499;

// May return null for a spot without a blob. initInflammation leaves such spots out of the list,
// so the loops over the list use the result unchecked.
ZQSprite* blobOf(const Node* spot)
{
    return spot->getChildByTag<ZQSprite>(P002_Heal::kBlobTag);
}

} // namespace

void P002_Heal::initInflammation()
{
    m_tube = addTool("unguentLayer", "rightMarkUnguent",
                     {.pickUp = [this](Tool&, const Touch&) { unguentOnTouchAble(); },
                      .drag = [this](Tool&, ZQTouchEvent& event) { return unguentOnWillMoveTo(event); },
                      .release = [this](Tool&, ZQTouchEvent&) { unguentOnMoveEnded(); }});

    for (int index = 0; index < m_jsonLayer->getSubNodeCount(); ++index) {
        const std::string key = m_jsonLayer->getSubKeyByIndex(index);
        if (key.empty())
            break;
        auto* spot = dynamic_cast<ZQSprite*>(m_jsonLayer->getSubNodeByIndex(index));
        ZQSprite* blob = spot ? blobOf(spot) : nullptr;
        if (!key.starts_with("inflammation") || !blob)
            continue;
        m_pInflammations.add(spot);
        blob->setOnTouchAble(this, [this] { drugOnTouchAble(); });
        blob->setOnWillMoveTo(this, &P002_Heal::drugOnWillMoveTo);
        blob->setOnTouchEnded(this, [this] { drugOnMoveEnded(); });
        // The blob itself takes the touches, so rubbing works without the tube in hand.
        blob->moveAble = true;
    }
}

void P002_Heal::unguentOnTouchAble()
{
    if (!sprite("injector")->isVisible())
        return;
    m_bBubbleAllowed = false;
    ZQSprite* tube = &m_tube->sprite();
    tube->setZOrder(100);
    Common::sound.play("general:sfx_03");
    stopToolSpriteGuide();
    for (ZQSprite* spot : m_pInflammations.all()) {
        // Points only at spots that have no cream yet.
        if (spot->isVisible() && !blobOf(spot)->isVisible())
            pointAtMiddleOf(spot);
    }
    auto* picture = tube->getChildByTag<ZQSprite>(kPictureTag);
    picture->loadSpriteTexture(ZQTexts::replace(picture->getSpriteFileName(), "icon", ""), false);
}

bool P002_Heal::unguentOnWillMoveTo(ZQTouchEvent& event)
{
    if (m_bSyringeDocked || m_bLaserBurning || m_bBatteryOn)
        return false;
    ZQSprite* tube = &m_tube->sprite();
    const Rect nozzle = sprite("touchLayer_unguent")->getContentRectInWorld();
    // The loop goes on after a hit, so one move can paint several spots if the nozzle touches them
    // together.
    for (ZQSprite* spot : m_pInflammations.all()) {
        m_pCurNode = spot;
        const Rect target = Rect::from(spot->getContentRectInWorld().center(), {kSpotTarget, kSpotTarget});
        ZQSprite* blob = blobOf(spot);
        // The test for a visible blob also keeps the count right: a spot is painted, and counted,
        // once, however long the nozzle rests on it.
        if (spot->getOpacity() == 0 || !nozzle.intersects(target) || blob->isVisible())
            continue;
        stopPointing();
        Common::sound.play("P002:paint");
        tube->runAction(sequence({scaleTo(0.5f, 1.1f, 1.0f), scaleTo(0.5f, 1.0f, 1.0f)}));
        blob->setVisible(true);
        ++m_nPaintCount;
    }
    tube->setPosition(tube->getParent()->convertToNodeSpace(event.touch.location));
    return true;
}

void P002_Heal::unguentOnMoveEnded()
{
    if (!sprite("injector")->isVisible())
        return;
    // Until the tool has its tick, the bubble may point out painted spots again. showBubble
    // withdraws the permission when the list is empty.
    if (!sprite("rightMarkUnguent")->isVisible())
        m_bBubbleAllowed = true;
    stopPointing();
    ZQSprite* tube = &m_tube->sprite();
    tube->restoreSavedZOrder();
    if (m_pInflammations.empty())
        resetToolSpriteGuide();
    tube->getChildByTag<ZQSprite>(kPictureTag)->loadSpriteTextureAddSuffix("_", "icon");
    m_tools.sendHome(*m_tube, kSecondsToTray);
    Common::sound.play("general:sfx_04");
}

void P002_Heal::drugOnTouchAble()
{
    m_pBubble->setVisible(false);
}

// Each move inside the spot rubs the cream once and returns false, as does a move outside it. From
// a scale of 1, the blob falls below 0.35 on the 42nd move, since 0.975 to the power of 42 is
// about 0.345.
bool P002_Heal::drugOnWillMoveTo(ZQSprite* blob, ZQTouchEvent& event)
{
    auto* spot = dynamic_cast<ZQSprite*>(blob->getParent());
    if (!spot || !spot->getContentRectInWorld().contains(event.touch.location))
        return false;
    blob->setScale(blob->getScaleX() * kRubbedScale);
    // The cast drops the fraction, so the opacity runs 255, 204, 163, 130 and does reach 0 in the
    // end.
    spot->setOpacity(static_cast<std::uint8_t>(spot->getOpacity() * kSpotFade));
    if (ZQUtils::millisecond() - m_nEffectTime > kMillisecondsBetweenSparkles && blob->getOpacity() != 0) {
        Common::sound.play("P002:paint");
        m_nEffectTime = ZQUtils::millisecond();
        addParticleEffect(spot->getWorldPosition(), "particles/magic6.plist");
    }
    // Opacity 0 marks a blob as rubbed in. It keeps the healing from happening twice, and
    // showBubble reads it as no longer painted.
    if (blob->getOpacity() != 0 && blob->getScaleX() < kHealedBelow) {
        addParticleEffect(spot->getWorldPosition(), "particles/magic.plist");
        m_pInflammations.remove(spot);
        spot->setVisible(false);
        blob->setOpacity(0);
        Common::sound.play("general:correct01");
        // Tested after the spot has left the list, so the answer already counts it as healed.
        if (!isOintmentWaiting())
            m_bBubbleAllowed = false;
        stopPointing();
    }
    return false;
}

void P002_Heal::drugOnMoveEnded()
{
    // The tick waits for the finger to lift, though the last spot is healed during the move.
    if (m_pInflammations.empty())
        m_tools.finish(*m_tube);
}
