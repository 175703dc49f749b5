/*
 * Cures the swelling in two parts: the icebag's touch starts a fixed run of actions, whose end
 * calls startBandaging, and the child then drags a bandage to and fro across the swelling. The
 * icebag's record serves both parts, with its state marking the cure as under way and its flag
 * choosing the pass. The zoom and the tray's slide made for bandaging are undone after the last
 * pass or by the back key.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "games/P003_Heal/P003_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPasses = 3;
/// How far the bandage may go either side of the swelling.
constexpr float kBandageReach = 100;
constexpr float kZoom = 1.5f;
/// Where the zoom moves the layout, at its starting scale: the swelling comes to the middle of the screen.
constexpr Vec2 kZoomMove{300, -80};
constexpr float kTraySlide = 300;

} // namespace

void P003_Heal::initLump()
{
    m_lump = m_sceneJson->find<ZQSprite>("lump");
    m_lumpBandage = m_sceneJson->find<ZQSprite>("lump_0");
    initBandage();
}

void P003_Heal::initBandage()
{
    m_sceneJson->find("layer_bandage")->setVisible(true);
    m_bandage = m_sceneJson->find<ZQSprite>("bandage0");
    m_sceneJson->find("bandage1")->setVisible(false);
    m_bandage->setVisible(false);
    m_bandage->loadSpriteTextureAddSuffix("_", "1");
    m_bandage->moveY = false;
    m_bandage->noClickMoveEffect();
    m_bandage->setOnTouchAble(this, &P003_Heal::bandageOnTouchAble);
    m_bandage->setOnMoving(this, &P003_Heal::bandageOnMoving);
    m_bandage->setOnMoveEnded(this, &P003_Heal::bandageOnMoveEnded);
    for (int number : {4, 3, 2}) {
        auto* spare = m_sceneJson->find<ZQSprite>(fmt::format("bandage{}", number));
        spare->setVisible(false);
        m_spareBandages.add(spare);
    }
}

void P003_Heal::moveIcebag(ZQSprite* icebag)
{
    MedicalRecord& record = *recordOf(icebag);
    // The state stops further moves from starting the run again while it is playing.
    if (record.finished || record.state == heal_state::UnderWay)
        return;
    if (!isOneCollideWithOne(icebag->getWorldPosition(), m_lump))
        return;

    stopTipArrow();
    record.state = heal_state::UnderWay;
    m_lump->runAction(scaleTo(2.f, 0.5f));
    // Takes 4.2 seconds up to startBandaging: 0.1 to settle, 0.1 to turn, 2 to flatten while the
    // swelling shrinks to half, 1 waiting and 1 sliding away.
    icebag->runAction(sequence(moveTo(0.1f, m_lump->getPosition() + Vec2{-10, 30}),
                               rotateTo(0.1f, m_lump->getRotation() + 15),
                               spawn(moveBy(2.f, {0, -30}), scaleTo(2.f, 1, 0.8f)), delay(1.f), moveBy(1.f, {1363, 0}),
                               call([this] { startBandaging(); })));
    Common::sound.play("P003:ice");
    setToolsEnabled(false);
}

void P003_Heal::startBandaging()
{
    // Needed on a second try, since leaveBandaging takes the movement away.
    m_bandage->moveAble = true;
    m_bandage->setVisible(true);
    // Starts 500 left of the swelling and slides in by 400, which ends exactly at the left limit
    // that bandageOnMoving allows.
    m_bandage->setPosition(m_lumpPosition - Vec2{kBandageReach + 400, 0});
    m_bandage->runAction(moveBy(0.2f, {400, 0}));
    zoomTo(kZoom, kZoomMove, 1.f);
    moveDishTool(-kTraySlide);
    Common::sound.stop("P003:ice");

    m_tipFrom = {346.03f, 513.7f};
    m_tipTo = {480.72f, 569.62f};
    m_tipRotation = -30;
    m_tipScale = 0.8f;
    startTipHand();
}

void P003_Heal::bandageOnTouchAble(ZQSprite* /*bandage*/, const Touch& /*touch*/)
{
    findMedicalRecord(steps::kReducingLump);
    stopTipHand();
}

void P003_Heal::bandageOnMoving(ZQSprite* bandage, ZQTouchEvent& /*event*/)
{
    const float middle = m_lumpPosition.x;
    // Beyond the limits the move is only clamped and cannot count as a pass. With the swelling at
    // 500, a bandage dragged to 620 is put at 600.
    if (bandage->getPosition().x < middle - kBandageReach || bandage->getPosition().x > middle + kBandageReach) {
        bandage->setPosition({std::clamp(bandage->getPosition().x, middle - kBandageReach, middle + kBandageReach),
                              bandage->getPosition().y});
        return;
    }
    MedicalRecord& record = *recordOf(tool(Kind::Icebag));
    if (record.flag <= kPasses) {
        const Rect box = ZQUtils::calculateAABBInWorld(bandage);
        const float lumpMiddle = ZQUtils::calculateAABBInWorld(m_lump).center().x;
        const bool isOdd = record.flag % 2 == 1;
        // An odd pass counts once the bandage's left edge is right of the swelling's middle, an
        // even one once its right edge is left of it. The child therefore has to change direction
        // for each pass.
        if (isOdd ? box.x <= lumpMiddle : box.right() >= lumpMiddle)
            return;
        Common::sound.play("P003:bandage");
        m_lumpBandage->setVisible(true);
        m_lumpBandage->loadSpriteTexture(fmt::format("game/P003/fascia_{}.png", record.flag + 1));
        // A flag of 1 shows fascia_2 and waits for the next pass; a flag of 3 shows fascia_4,
        // becomes 4 and falls through to the ending.
        if (++record.flag <= kPasses)
            return;
    }

    bandage->moveAble = false;
    m_lump->setVisible(false);
    bandage->runAction(sequence(moveBy(0.2f, {-681, 0}), delay(1.f), call([this] { endBandaging(); }), removeSelf()));
    // The bandage removes itself when its actions end, so the pointer is dropped now.
    // leaveBandaging reads the null as an ending already running.
    m_bandage = nullptr;
    tool(Kind::Icebag)->runAction(moveBy(0.4f, {-400, 0}));
    zoomBack(1.f);
    moveDishTool(kTraySlide);
}

void P003_Heal::bandageOnMoveEnded(ZQSprite* /*bandage*/, ZQTouchEvent& /*event*/) {}

void P003_Heal::endBandaging()
{
    setToolsEnabled(true);
    finishStep(Kind::Icebag);
    letGo(tool(Kind::Icebag));
}

void P003_Heal::zoomTo(float factor, Vec2 offset, float seconds)
{
    // Both targets are reckoned from the resting scale and place, so repeated calls do not add up.
    // At a starting scale of 0.5, an offset of (300, -80) moves the layout by (150, -40).
    m_sceneJson->runAction(
        spawn(scaleTo(seconds, m_startScale * factor), moveTo(seconds, m_restPosition + offset * m_startScale)));
}

void P003_Heal::zoomBack(float seconds)
{
    m_sceneJson->runAction(spawn(scaleTo(seconds, m_startScale), moveTo(seconds, m_restPosition)));
}

void P003_Heal::keyBackClicked()
{
    // Each of the two returns true when it has used the key, and the page handles the key only if
    // neither did.
    if (!leaveBandaging() && !leaveSuturing())
        TPBase::keyBackClicked();
}

bool P003_Heal::leaveBandaging()
{
    ZQSprite* icebag = tool(Kind::Icebag);
    MedicalRecord& record = *recordOf(icebag);
    if (record.finished || record.state != heal_state::UnderWay)
        return false;
    // During the ending the key is used up without effect, so that endBandaging still comes and
    // enables the tools.
    if (!m_bandage || !m_bandage->moveAble)
        return true;
    m_bandage->moveAble = false;
    m_bandage->stopAllActions();
    m_bandage->setVisible(false);
    stopTipHand();
    // Ends a zoom still in progress, which would otherwise run against zoomBack.
    m_sceneJson->stopAllActions();
    zoomBack(1.f);
    moveDishTool(kTraySlide);
    record.state = heal_state::NotBegun;
    icebag->stopAllActions();
    setToolsEnabled(true);
    letGo(icebag);
    return true;
}
