/*
 * Runs the pop-up in which medals are dragged onto a board to pay for a locked site. A drop near
 * the board is saved at once, and the token then flies to the next empty slot; m_medalsPaid rises
 * only when it lands. After a landing or a miss, offerMedal puts the token up for another drag,
 * until the last medal closes the pop-up and sends the hub to its unlocking stage. Closing earlier
 * goes through closeUnfinished, and both ways out share returnToHub.
 */
#include "hub/dialogs/GameGetLock.h"

#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "framework/touch/ZQSprite.h"
#include "hub/MainScene.h"
#include "hub/entities/MiniGame.h"
#include "services/Common.h"
#include "services/ui/NodeUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kZOrder = 9999;
constexpr int kDragPriority = -10005;
constexpr float kBoardReach = 200.f;
constexpr float kTapTolerance = 5.f;
constexpr float kFlightSeconds = 0.2f;

} // namespace

bool GameGetLock::init(Node* parent, int siteId)
{
    m_siteId = siteId;
    m_site = getCurrentMiniGame();
    if (!m_site || !initFromJsonFile("game/json/GetLock_Main.json") || !findNodes())
        return false;
    initLayerJson();
    initTouchLayer();
    initEntity();

    m_site->setIsUnlockLayerShow(true);
    m_site->fadeOutTips(0);
    show(parent, kZOrder);
    return true;
}

// Goes through all the entities, so the last one with the id decides. If that one is not a
// MiniGame, the result is null and init fails.
MiniGame* GameGetLock::getCurrentMiniGame() const
{
    MiniGame* found = nullptr;
    for (Entity* each : Entity::all()) {
        if (each->getEntityID() == m_siteId)
            found = dynamic_cast<MiniGame*>(each);
    }
    return found;
}

bool GameGetLock::findNodes()
{
    m_touchLayer = find<ZQLayer>("touchlayer");
    m_board = find<ZQSprite>("bg");
    m_hand = find<ZQSprite>("hand");
    m_token = find<ZQSprite>("medal");
    m_countLabel = find<Label>("price");
    for (int i = 0; i < kPrice; ++i)
        m_slots[i] = find<ZQSprite>(numbered("medal_", i + 1));
    return m_touchLayer && m_board && m_hand && m_token && m_countLabel && std::ranges::count(m_slots, nullptr) == 0;
}

void GameGetLock::initTouchLayer()
{
    watchTouches(*m_touchLayer, kDragPriority);
    m_touchLayer->setOnTouchAble(this, &GameGetLock::onThisTouchAble);
    m_touchLayer->setOnWillMoveTo(this, &GameGetLock::onThisWillMoveTo);
    m_touchLayer->setOnTouchEnded(this, &GameGetLock::onThisTouchEnd);
}

void GameGetLock::initEntity()
{
    m_hand->saveCurrentPosition();
    m_hand->setOpacity(0);
    // A medal still seems to lie on the pile while the token is dragged.
    if (ZQSprite* pile = m_token->clone(true, true))
        addChild(pile, m_token->getZOrder() - 1);

    watchTouches(*m_token, kDragPriority);
    m_token->setRelativeMove(true);
    m_token->saveCurrentPosition();
    m_token->saveCurrentScale();
    m_token->setOnTouchAble(this, &GameGetLock::onMedalTouchAble);
    m_token->setOnWillMoveTo([this] { return onMedalWillMoveTo(); });
    m_token->setOnTouchEnded(this, &GameGetLock::onMedalTouchEnd);

    m_medalCount = userDefaults().getInt(progress::kMedalCount, -1);
    restoreMedalCount();
    m_medalsPaid = getMedalPay();
    // Slots are filled from the left end of the array: with one medal paid, slot 0 keeps its
    // colour and slots 1 and 2 turn gray.
    for (int i = m_medalsPaid; i < kPrice; ++i)
        utils::changeNodeToGray(m_slots[i]);
}

int GameGetLock::siteIndex() const
{
    return entity::siteIndex(m_siteId);
}

int GameGetLock::getMedalPay() const
{
    progress::kSiteMedalsPaid.ensureStored();
    // A negative entry counts as nothing paid, which keeps the result usable as a slot index.
    return std::max(progress::kSiteMedalsPaid.at(siteIndex()), 0);
}

void GameGetLock::showMedalCount(int count)
{
    m_countLabel->setText("X " + std::to_string(count));
}

void GameGetLock::onEnterTransitionDidFinish()
{
    HubDialog::onEnterTransitionDidFinish();
    if (canPay())
        tipsAction();
}

void GameGetLock::tipsAction()
{
    // The hint returns after a miss, but not once a medal has been dropped on the board.
    if (m_isHintOver || m_medalsPaid >= kPrice)
        return;
    // With y at 0 the hand lands at the height it started from, after an arc of 105. Each round
    // first puts it back in place, because the jump leaves it at the board.
    const Vec2 way{m_board->getPosition().x - m_token->getPosition().x, 0};
    m_hand->runAction(forever(sequence(delay(1.f), place(m_hand->getSavedPosition()), fadeIn(0.5f), delay(0.5f),
                                       jumpBy(1.f, way, 105, 1), delay(0.5f), fadeOut(0.5f), delay(1.f))));
}

void GameGetLock::onMedalTouchAble(const Touch& touch)
{
    if (!canPay())
        return;
    m_isDragging = true;
    m_hand->stopAllActions();
    m_hand->restoreSavedPosition();
    m_hand->setOpacity(0);
    // Only the label counts the dragged medal as gone. With 5 medals it reads "X 4", and after a
    // miss offerMedal brings back "X 5".
    showMedalCount(m_medalCount - 1);
    m_token->runAction(moveTo(0.1f, m_token->locationInParent(touch)));
}

void GameGetLock::onMedalTouchEnd()
{
    if (!canPay())
        return;
    m_token->stopAllActions();
    // The token cannot be grabbed again in flight. offerMedal enables it afterwards.
    m_token->setEnabled(false, true);
    m_isDragging = false;

    const Vec2 miss = m_token->getPosition() - m_board->getPosition();
    // The reach is inclusive: a miss of {120, 160} is exactly 200 long and still pays, while {150,
    // 160}, about 219, sends the token home.
    if (std::hypot(miss.x, miss.y) > kBoardReach) {
        m_token->runAction(
            sequence(moveTo(kFlightSeconds, m_token->getSavedPosition()), call([this] { offerMedal(); })));
        return;
    }
    m_isHintOver = true;
    // Taken off and saved before the flight, so that the payment does not depend on the animation
    // reaching its end.
    --m_medalCount;
    updateDataByKey();
    m_site->updateArchivePayNum();
    restoreMedalCount();
    m_token->runAction(
        sequence(spawn(moveTo(kFlightSeconds, m_slots[m_medalsPaid]->getPosition()), scaleTo(kFlightSeconds, 1.f)),
                 call([this] { onMovedDone(); })));
}

// In one flush, so that no moment of quitting gives a medal away, or leaves a site paid for but locked.
void GameGetLock::updateDataByKey()
{
    // The medal is still in the air and m_medalsPaid does not include it yet. The third medal is
    // therefore saved as 2 + 1 = 3, which also unlocks the site.
    const int paid = m_medalsPaid + 1;
    userDefaults().setInt(progress::kMedalCount, m_medalCount);
    if (paid == kPrice)
        progress::kSitesUnlocked.setWithoutFlush(siteIndex(), 1);
    // Has to stay last: its flush also writes out the values set above.
    progress::kSiteMedalsPaid.set(siteIndex(), paid);
}

void GameGetLock::onMovedDone()
{
    Common::sound.play("MainScene:coin");
    // The last medal ends the dialog here, and the token is not made ready again.
    if (++m_medalsPaid == kPrice) {
        returnToHub();
        setHubStage(stage::kUnlockMiniGame);
        GameConsole::shared()->setunlockMiniGameID(m_siteId);
        GameConsole::shared()->setIsAlreadyPopLayer(false);
        return;
    }
    // The count has just gone up, so the slot that was hit is one below it. Removing the shader
    // gives it back its colour.
    m_slots[m_medalsPaid - 1]->setShader(nullptr);
    // The token goes home unseen and fades in there as the next medal.
    m_token->setOpacity(0);
    m_token->restoreSavedPosition();
    m_token->restoreSavedScale();
    m_token->runAction(sequence(fadeIn(0.05f), call([this] { offerMedal(); })));
}

void GameGetLock::offerMedal()
{
    // The pop-up may have been closed while the token was on its way, and then it stays disabled.
    m_token->setEnabled(isOpen(), true);
    restoreMedalCount();
    tipsAction();
}

void GameGetLock::onThisTouchAble(const Touch& touch)
{
    const Vec2 point = convertToNodeSpace(touch.location);
    // The token may lie outside the board, so a press on it must not count as a tap beside the
    // board.
    m_isOutsideTap = !m_board->getBoundingBox().contains(point) && !m_token->getBoundingBox().contains(point);
}

bool GameGetLock::onThisWillMoveTo(ZQTouchEvent& drag)
{
    // A finger that moves farther than the tolerance is dragging, and its release closes nothing.
    // The result is false in either case, so that the layer itself stays where it is.
    if (hasMoved(drag, kTapTolerance))
        m_isOutsideTap = false;
    return false;
}

void GameGetLock::onThisTouchEnd()
{
    // The exchange uses up the press, so one press closes the pop-up at most once.
    if (!std::exchange(m_isOutsideTap, false) || !isOpen())
        return;
    closeUnfinished();
}

void GameGetLock::onBackKey()
{
    // A medal on its way to the board is seen through first.
    if (!m_isDragging)
        closeUnfinished();
}

void GameGetLock::closeUnfinished()
{
    returnToHub();
    m_site->fadeInTips(0);
    // For this half second the flag stays up, and openMedalUnlockMiniGame opens no new pop-up.
    // After the last medal onMovedDone lowers it at once instead.
    runAction(after(0.5f, [] { GameConsole::shared()->setIsAlreadyPopLayer(false); }));
}

// Leaves the console's pop-up flag to the callers, which lower it at different times.
void GameGetLock::returnToHub()
{
    closeDialog();
    GameConsole::shared()->queryGameWorld()->setMedalCountVisible(true);
    m_site->setIsUnlockLayerShow(false);
}
