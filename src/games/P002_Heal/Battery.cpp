/*
 * Carries the battery tool from its first drag to its finish. Dragging it onto the parasite opens
 * the close-up, disables the tools and flies in a second battery, whose drags zap the bugs kept in
 * m_pParasites. When that list runs empty, the second battery flies back to the tray and the tool
 * is finished. The back key can leave earlier, after which the battery can open the close-up again
 * with the bugs that remain. The parasite's user tag and m_bBatteryOn carry this state from one
 * handler to the next.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P002_Heal/P002_Heal.h"
#include "games/common/Pointing.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

// The battery, held to the bug on the hippo's cheek, opens a close-up of it where a second battery zaps the small bugs.
// All other tools wait meanwhile.

namespace {

constexpr float kParasiteTarget = 75;
constexpr float kOffScreen = -200;
constexpr Vec2 kParasiteHint{400, 430};
// The timestamp compared with this, m_nEffectTime, is also the one that paces the sparkles of the
// ointment.
constexpr std::int64_t kMillisecondsBetweenLightnings = 400;

} // namespace

void P002_Heal::initBattery()
{
    m_battery = addTool("batteryLayer", "rightMarkBattery",
                        {.pickUp = [this](Tool&, const Touch&) { batteryOntouchAble(); },
                         .drag = [this](Tool&, ZQTouchEvent&) { return batteryOnWillMoveTo(); },
                         .release = [this](Tool&, ZQTouchEvent&) { batteryOnMoveEnded(); }});

    // Tag 1 means the close-up may be opened. openCloseUp sets it to 0, and leaveCloseUp sets it
    // back to 1.
    sprite("parasite")->setUserTag(1);
    sprite("s01")->setVisible(false);

    ZQLayer* second = layer("batteryLayer2");
    second->setVisible(false);
    second->setEnabled(false, true);
    // The layout's position has to be saved before the layer is dropped out of sight, because
    // openCloseUp and battery2OnMoveEnded both fly the layer to the saved position.
    second->saveCurrentPosition();
    second->setPositionY(kOffScreen);
    second->setOnTouchAble(this, [this] { battery2OntouchAble(); });
    second->setOnWillMoveTo(this, [this] { return battery2OnWillMoveTo(); });
    second->setOnMoveEnded(this, [this] { battery2OnMoveEnded(); });
    initparasite();
}

// Collects the sprites whose key starts with "parasite_" and gives each a skeleton. The plain
// "parasite" sprite lacks the underscore and so stays out of the list.
void P002_Heal::initparasite()
{
    for (int index = 0; index < m_jsonLayer->getSubNodeCount(); ++index) {
        const std::string key = m_jsonLayer->getSubKeyByIndex(index);
        if (key.empty())
            break;
        auto* parasite = dynamic_cast<ZQSprite*>(m_jsonLayer->getSubNodeByIndex(index));
        if (!parasite || !key.starts_with("parasite_"))
            continue;
        const Vec2 wander{static_cast<float>(ZQUtils::randomInt(30) - 10),
                          static_cast<float>(ZQUtils::randomInt(60) - 10)};
        // The second move is the exact reverse of the first, so a bug wanders without drifting
        // from its place however long it runs.
        parasite->runAction(forever(sequence({moveBy(1.0f, wander), moveBy(1.0f, -wander)})));
        ZQSkeletonAnimation* bug = ZQSkeletonAnimation::createWithFile("game/skeleton/parasite/parasite.json",
                                                                       "game/skeleton/parasite/parasite.atlas");
        if (bug) {
            const Size size = parasite->getContentSize();
            bug->setPosition({size.width / 2, size.height / 2 - 15});
            bug->setSkin("blue");
            bug->playAnimation("aniIdle", true);
            parasite->addChild(bug, 1, kParasiteSkeletonTag);
        }
        parasite->setOpacity(0);
        // A sprite joins the list even if its skeleton failed to load, so it still has to be
        // zapped before the close-up can end.
        m_pParasites.add(parasite);
    }
}

void P002_Heal::batteryOntouchAble()
{
    if (!sprite("injector")->isVisible())
        return;
    if (m_pBubble->isVisible()) {
        m_bBubbleAllowed = false;
        m_pBubble->setVisible(false);
    }
    m_battery->sprite().setZOrder(100);
    Common::sound.play("general:sfx_03");
    stopToolSpriteGuide();
    pointAt(kParasiteHint);
    // Each hold starts with the close-up unopened, so the release knows whether the battery still
    // has to be sent home.
    m_bBatteryOn = false;
    sprite("battery")->loadSpriteTexture("game/P002/battery_off.png", false);
}

bool P002_Heal::batteryOnWillMoveTo()
{
    if (m_bSyringeDocked || m_bLaserBurning)
        return false;
    // The close-up has already opened during this hold, so the test against the parasite must not
    // run again.
    if (m_bBatteryOn)
        return true;
    ZQSprite* parasite = sprite("parasite");
    if (!parasite->isVisible() || parasite->getUserTag() != 1)
        return true;
    // The target has a fixed size of 75 by 75, whatever the size of the parasite's picture.
    const Rect target = Rect::from(parasite->getContentRectInWorld().center(), {kParasiteTarget, kParasiteTarget});
    if (!m_battery->sprite().getContentRectInWorld().intersects(target))
        return true;
    openCloseUp();
    return false;
}

void P002_Heal::openCloseUp()
{
    stopPointing();
    m_bBatteryOn = true;
    ZQSprite* parasite = sprite("parasite");
    parasite->setUserTag(0);
    ZQSprite* closeUp = sprite("s01");
    closeUp->setVisible(true);
    closeUp->runActionFadeIn(0.2f, 0, false, 0, false);
    m_bBubbleAllowed = false;
    Common::sound.play("general:open");
    m_pMask->setVisible(true);

    // Both must lie below the mask to be dimmed with the page. With the mask at 29, the dish goes
    // to 28 and the elephant to 27.
    layer("dishLayer")->setZOrder(m_pMask->getZOrder() - 1);
    sprite("elephant")->setZOrder(m_pMask->getZOrder() - 2);

    for (ZQSprite* each : m_pParasites.all())
        each->setVisible(true);
    parasite->setVisible(false);
    ZQSprite& battery = m_battery->sprite();
    battery.setVisible(false);
    // The hidden battery is put home at once, because batteryOnMoveEnded skips the flight home
    // when the close-up was opened.
    battery.setPosition(m_battery->home());

    ZQLayer* second = layer("batteryLayer2");
    second->setEnabled(true, true);
    second->setVisible(true);
    second->runAction(sequence({moveTo(1.0f, second->getSavedPosition()), call([this] { battery2move(); })}));

    m_tools.setToolsEnabled(false);
}

void P002_Heal::batteryOnMoveEnded()
{
    stopPointing();
    m_battery->sprite().restoreSavedZOrder();
    // With the close-up open, neither the tool guide nor the bubble may come back, as the other
    // tools are disabled.
    if (!sprite("s01")->isVisible()) {
        resetToolSpriteGuide();
        if (isOintmentWaiting() && !m_pBubble->isVisible() && sprite("injector")->isVisible())
            m_bBubbleAllowed = true;
    }
    sprite("battery")->loadSpriteTexture("game/P002/battery.png", false);
    if (!m_bBatteryOn) {
        m_tools.sendHome(*m_battery, kSecondsToTray);
        Common::sound.play("general:sfx_04");
    }
    // Cleared last, since the test above needs it. While it is set, the laser and the ointment
    // refuse to be dragged.
    m_bBatteryOn = false;
}

void P002_Heal::battery2OntouchAble()
{
    // Stops the bobbing, or the flight in, so that it doesn't pull against the finger. Once the
    // list is empty the layer is on its way home, and stopping it would lose the closing call to
    // backToBattery, leaving the tools disabled.
    if (!m_pParasites.empty())
        layer("batteryLayer2")->stopAllActions();
}

// Zaps at most one bug per move: the first visible one whose zap point lies inside the spark's
// rectangle. A hit returns false, and a move that hits nothing returns true.
bool P002_Heal::battery2OnWillMoveTo()
{
    if (!sprite("s01")->isVisible() || m_pParasites.empty())
        return false;
    const Rect spark = sprite("batteryOnRect2")->getContentRectInWorld();
    for (ZQSprite* parasite : m_pParasites.all()) {
        if (!parasite->isVisible())
            continue;
        m_pCurNode = parasite;
        if (!spark.contains(parasite->getContentRectInWorld().center() + kZapPointFromCentre))
            continue;
        ZQSprite* flash = sprite("batteryOn");
        flash->stopAllActions();
        flash->runAction(sequence({blink(0.2f, 5), hide()}));
        if (auto* bug = parasite->getChildByTag<ZQSkeletonAnimation>(kParasiteSkeletonTag))
            bug->playAnimation("aniDie", true);
        // The bug stays in the list for another second while it plays its death, so the list is
        // not empty until the last bug has been dismissed.
        parasite->runAction(sequence({delay(1.0f), call([this, parasite] { disMissParasite(parasite); })}));
        // Limits the sound, not the zapping. With hits at 1000, 1300 and 1450 ms, the first one
        // sounding, the second is silent after 300 ms and the third sounds after 450.
        if (ZQUtils::millisecond() - m_nEffectTime > kMillisecondsBetweenLightnings) {
            Common::sound.play("P002:lightning_2");
            m_nEffectTime = ZQUtils::millisecond();
        }
        ZQUtils::log("battery2OnWillMoveTo", "444");
        return false;
    }
    return true;
}

// Let go at the edge, it would be out of reach, and the bugs could never be zapped.
void P002_Heal::battery2OnMoveEnded()
{
    ZQLayer* second = layer("batteryLayer2");
    const Rect screen = Rect::from(m_visibleOrigin, m_visibleSize);
    const Rect battery = sprite("battery2")->getContentRectInWorld();
    // Two opposite corners are enough, because the rectangle is aligned with the screen.
    const bool isWhole =
        screen.contains(battery.origin()) && screen.contains(battery.origin() + Vec2{battery.width, battery.height});
    // An empty list means the flight home is running, and it must not be replaced by a return to
    // the middle.
    if (m_pParasites.empty() || isWhole)
        return;
    second->stopAllActions();
    second->runAction(sequence({moveTo(0.3f, second->getSavedPosition()), call([this] { battery2move(); })}));
}

void P002_Heal::battery2move()
{
    // Rises 50 and sinks back once a second, 200 times, so after the half-second pause the bobbing
    // lasts 200 seconds unless something stops it.
    layer("batteryLayer2")
        ->runAction(sequence({delay(0.5f), repeat(sequence({moveBy(0.5f, {0, 50}), moveBy(0.5f, {0, -50})}), 200)}));
}

// Takes one bug out of play, and starts closing the close-up if it was the last.
void P002_Heal::disMissParasite(ZQSprite* parasite)
{
    // Holds the sprite across the gap between leaving its old parent and joining the page, when no
    // parent owns it.
    const Ref<ZQSprite> keep = parasite;
    parasite->removeAllChildren();
    parasite->setVisible(false);
    parasite->removeFromParent();
    addChild(parasite);
    m_pParasites.remove(parasite);
    m_pCurNode = nullptr;
    ZQUtils::log("disMissParasite", "000");
    if (!m_pParasites.empty())
        return;
    ZQUtils::log("disMissParasite", "111");
    sprite("s01")->runActionFadeOut(0.2f, 0.5f, true, 0, false);
    m_pMask->runAction(sequence({delay(0.5f), hide()}));
    ZQUtils::log("disMissParasite", "222");

    const Node* tray = m_battery->sprite().getParent();
    ZQLayer* second = layer("batteryLayer2");
    // The two batteries have different parents, so the tray position goes through world space to
    // become a point the second layer can move to.
    const Vec2 home = second->getParent()->convertToNodeSpace(tray->convertToWorldSpace(m_battery->home()));
    second->stopAllActions();
    // The pauses and the flight add up to 0.2 + 0.3 + 0.5 = 1 second before backToBattery runs.
    // The shrinking and the move share the same 0.3 seconds.
    second->runAction(sequence({delay(0.2f), spawn({scaleTo(0.3f, 0.5f), moveTo(0.3f, home)}), delay(0.5f),
                                call([this] { backToBattery(); })}));
    ZQUtils::log("disMissParasite", "333");
}

void P002_Heal::backToBattery()
{
    layer("dishLayer")->restoreSavedZOrder();
    m_tools.setToolsEnabled(true);
    ZQLayer* second = layer("batteryLayer2");
    second->setEnabled(false, true);
    second->setVisible(false);
    // As with the bugs, the reference keeps the layer alive while it changes parents.
    const Ref<ZQLayer> keep = second;
    second->removeFromParent();
    addChild(second);
    ZQSprite& battery = m_battery->sprite();
    battery.setPosition(m_battery->home());
    Common::sound.play("general:sfx_04");
    battery.setVisible(true);
    m_tools.finish(*m_battery);
}

void P002_Heal::keyBackClicked()
{
    if (!leaveCloseUp())
        PBase::keyBackClicked();
}

// Returns true when the back key has been used up here, and false only when no close-up is
// showing, so that the page's own handling follows.
bool P002_Heal::leaveCloseUp()
{
    ZQSprite* closeUp = sprite("s01");
    // A visible close-up that is still fading swallows the key, so opening and closing can't
    // overlap.
    if (!closeUp->isVisible() || closeUp->numberOfRunningActions() > 0)
        return closeUp->isVisible();
    // The last bug is gone and the close-up is already ending by itself, so the key is swallowed
    // and nothing else is changed.
    if (m_pParasites.empty())
        return true;
    // Hidden bugs stay in the list. If two of five were dismissed, the next opening shows the
    // other three.
    for (ZQSprite* each : m_pParasites.all())
        each->setVisible(false);
    ZQSprite* parasite = sprite("parasite");
    parasite->setUserTag(1);
    parasite->setVisible(true);
    closeUp->runActionFadeOut(0.2f, 0, true, 0, false);
    m_pMask->setVisible(false);
    layer("dishLayer")->restoreSavedZOrder();

    ZQLayer* second = layer("batteryLayer2");
    second->stopAllActions();
    second->setEnabled(false, true);
    second->setVisible(false);
    // Only the height is reset, so the next opening flies the battery in from below again.
    second->setPositionY(kOffScreen);
    m_battery->sprite().setVisible(true);
    m_tools.setToolsEnabled(true);
    Common::sound.play("general:close");
    return true;
}
