/*
 * Handles the laser from pick-up to release. Pick-up decides once whether the laser is too early:
 * if so it shows the way to the syringe, otherwise it lights the beam and points at wounds under
 * drained bladders. Each move then burns the wounds under the tip a little, and the tool is
 * finished when m_pRedWounds is empty. m_bLaserBurning is set by the first burn and cleared on
 * release, and meanwhile it holds back the battery and the ointment.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P002_Heal/P002_Heal.h"
#include "games/common/Pointing.h"
#include "services/Common.h"
#include "utils/ZQTexts.h"

using namespace engine;

// The laser burns away the sore that a drained blister leaves. Taken before any blister is drained, it sends the child
// to the syringe.

namespace {

constexpr int kPictureTag = 50403;
constexpr int kBurnPerMove = 5;
constexpr int kBurnedAt = 29;
// In seconds, short enough for the puffs of successive moves to follow one another.
constexpr float kPuffSeconds = 0.15f;

ZQSprite* pictureOf(const Tool& laser)
{
    return laser.sprite().getChildByTag<ZQSprite>(kPictureTag);
}

} // namespace

void P002_Heal::initLaser()
{
    m_laser = addTool("laserLayer", "rightMarkLaser",
                      {.pickUp = [this](Tool&, const Touch&) { laserOnTouchAble(); },
                       .drag = [this](Tool&, ZQTouchEvent& event) { return laserOnWillMoveTo(event); },
                       .release = [this](Tool&, ZQTouchEvent&) { laserOnMoveEnded(); },
                       .landed = [this](Tool& laser) { onNotifyOverToolRestored(&laser.sprite()); }});
    sprite("laser02")->setVisible(false);
}

void P002_Heal::sendLaserHome()
{
    // Unlike the other tools, the laser keeps the page still while it flies, and the tray sounds as it lands.
    setEnabled(false, true);
    m_tools.sendHome(*m_laser, kLaserSecondsHome);
}

// Compares what is left in the two lists. With 3 bladders and 3 wounds it is true. Once a bladder
// leaves its list, 2 against 3 makes it false, and burning that wound gives 2 against 2, so the
// laser is too early again until another bladder goes.
bool P002_Heal::isLaserTooEarly() const
{
    return m_pBladders.size() == m_pRedWounds.size();
}

void P002_Heal::laserOnTouchAble()
{
    if (layer("syringe")->isVisible())
        return;
    if (m_pBubble->isVisible()) {
        m_bBubbleAllowed = false;
        m_pBubble->setVisible(false);
    }
    // Arms the burning sound, which burn plays once and then disarms, so one hold starts it at
    // most once.
    m_bSoundReady = true;
    m_laser->sprite().setZOrder(100);
    // Kept for the whole hold, because burning a wound changes the lists and a fresh comparison
    // could turn true halfway through.
    m_bLaserTooEarly = isLaserTooEarly();
    if (m_bLaserTooEarly) {
        startInjectorBob();
        m_pLaserGlove->setVisible(true);
        stopToolSpriteGuide();
        return;
    }
    ZQSprite* picture = pictureOf(*m_laser);
    // Swaps the tray picture for the one in use by changing "icon" to "01" in its file name. The
    // release makes the opposite change.
    picture->loadSpriteTexture(ZQTexts::replace(picture->getSpriteFileName(), "icon", "01"), false);
    m_bLaserBurning = false;
    ZQSprite* beam = sprite("laser02");
    beam->setVisible(true);
    beam->runActionFadeIn(0.1f, 0, false, 0, false);
    Common::sound.play("general:sfx_03");
    stopToolSpriteGuide();
    for (ZQSprite* wound : m_pRedWounds.all()) {
        for (ZQSprite* drained : m_pDoneBladders.all()) {
            // Of the wounds, only a visible one that overlaps a drained bladder is worth pointing
            // at, as the others are still covered.
            if (wound->isVisible() && wound->getContentRectInWorld().intersects(drained->getContentRectInWorld()))
                pointAtMiddleOf(wound);
        }
    }
}

bool P002_Heal::laserOnWillMoveTo(ZQTouchEvent& event)
{
    if (m_bSyringeDocked || m_bBatteryOn || m_laser->isDone())
        return false;
    ZQSprite* laser = &m_laser->sprite();
    // A laser taken too early goes home on its first move, before it can reach a wound.
    if (m_bLaserTooEarly) {
        Common::sound.stop("P002:laser_2");
        sprite("laser02")->setVisible(false);
        sendLaserHome();
        return false;
    }
    for (ZQSprite* wound : m_pRedWounds.all()) {
        m_pCurWound = wound;
        const Rect tip = sprite("touchLayer")->getContentRectInWorld();
        if (!m_bBladderDone || !tip.contains(wound->getWorldPosition()) || !isUsable(*m_laser))
            continue;
        stopPointing();
        const Rect sore = wound->getContentRectInWorld();
        // A bladder whose centre lies inside the wound's rectangle still covers it, so this move
        // ends without burning.
        const bool isCovered = m_pBladders.firstWhere(
            [&](ZQSprite& bladder) { return sore.contains(bladder.getContentRectInWorld().center()); });
        if (isCovered)
            return true;
        burn(wound);
        // That was the last wound, so the tool is finished in the middle of the drag, without
        // waiting for the finger to lift.
        if (m_pRedWounds.empty()) {
            sendLaserHome();
            sprite("laser02")->setVisible(false);
            m_tools.finish(*m_laser);
            Common::sound.stop("P002:laser_2");
            return false;
        }
    }
    laser->setPosition(laser->getParent()->convertToNodeSpace(event.touch.location));
    sprite("laser02")->setVisible(true);
    return true;
}

// Fades the wound by one step and removes it once it is faint enough. Starting from an opacity of
// 255, 45 moves leave 30, which is still above 29, and the 46th leaves 25 and ends it.
void P002_Heal::burn(ZQSprite* wound)
{
    m_bLaserBurning = true;
    if (m_bSoundReady) {
        Common::sound.play("P002:laser_2");
        m_bSoundReady = false;
    }
    if (ParticleSystem* smoke = ParticleSystem::create("particles/smoke1.plist")) {
        // One short puff a move, which clears itself away.
        smoke->setDuration(kPuffSeconds);
        smoke->setAutoRemove(true);
        smoke->setPosition(convertToNodeSpace(sprite("touchLayer")->getContentRectInWorld().center()));
        addChild(smoke, 500);
    }
    // The subtraction is done in int and held at 0, because a negative value would wrap round to a
    // high opacity in the cast.
    wound->setOpacity(static_cast<std::uint8_t>(std::max(wound->getOpacity() - kBurnPerMove, 0)));
    if (wound->getOpacity() > kBurnedAt)
        return;
    addParticleEffect(wound->getWorldPosition(), "particles/magic.plist");
    m_pRedWounds.remove(wound);
    wound->setVisible(false);
}

void P002_Heal::laserOnMoveEnded()
{
    // Comes before the syringe test, so the bubble may return even when the rest of the release is
    // skipped.
    if (isOintmentWaiting() && !m_pBubble->isVisible() && sprite("injector")->isVisible())
        m_bBubbleAllowed = true;
    if (layer("syringe")->isVisible())
        return;
    stopPointing();
    m_bSoundReady = false;
    Common::sound.stop("P002:laser_2");
    m_laser->sprite().restoreSavedZOrder();
    stopToolSpriteGuide();
    m_pLaserGlove->setVisible(false);
    settleInjector();
    ZQSprite* picture = pictureOf(*m_laser);
    picture->loadSpriteTexture(ZQTexts::replace(picture->getSpriteFileName(), "01", "icon"), false);
    // A laser that was too early is sent home from the drag instead.
    if (!m_bLaserTooEarly)
        sendLaserHome();
    if (!sprite("rightMarkLaser")->isVisible())
        Common::sound.play("general:sfx_04");
    sprite("laser02")->setVisible(false);
    m_bLaserBurning = false;
    resetToolSpriteGuide();
}
