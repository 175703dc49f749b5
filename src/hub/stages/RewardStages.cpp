/*
 * Runs the two short stages that follow a purchase: each waits half a second, sends the car to the
 * unlocked entity, requests roaming, and unlocks the entity in onExit. Since StagePerformer
 * switches at its next update, the unlocking comes one update after that request, just before
 * roaming is entered. The shop stage also covers the hub with a touch blocker and a white flash
 * that outlive it.
 */
#include "hub/stages/RewardStages.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"
#include "services/ui/NodeUtils.h"

using namespace engine;

namespace {

constexpr float kSecondsToJump = 0.5f;
constexpr int kBlockerPriority = -200000;
constexpr int kFlashZOrder = 1000;

template <class Reward>
void unlockEvery(int entityId)
{
    // Does not stop at the first match, so all entities of the type Reward that carry the ID are
    // unlocked.
    for (Entity* entity : Entity::all()) {
        auto* reward = dynamic_cast<Reward*>(entity);
        if (reward && reward->getEntityID() == entityId)
            reward->unLock();
    }
}

} // namespace

void StageShopPurchaseSucceeded::onEnter()
{
    Stage::onEnter();
    ZQLayer* blocker = ZQLayer::create();
    blocker->blockTouches(kBlockerPriority);
    m_blocker = blocker;
    hub().addChild(m_blocker);

    m_flash = ColorLayer::create({255, 255, 255, 0}, {9999, 9999});
    utils::centerAt(m_flash, {});
    m_flash->runAction(fadeTo(kSecondsToJump, 255));
    hub().addChild(m_flash, kFlashZOrder);
}

void StageShopPurchaseSucceeded::onUpdate(float seconds)
{
    Stage::onUpdate(seconds);
    if (queryExistenceTime() < kSecondsToJump)
        return;
    hub().setNextStage(stage::kRoam);
    hub().moveAvatarToEntity(console().getunlockOrnamentalID());
}

void StageShopPurchaseSucceeded::onExit()
{
    Stage::onExit();
    // Both nodes go after one second: the flash stays for 0.5 s and fades for 0.5 s, which equals
    // the blocker's delay, so touches stay blocked until the hub is in full view again.
    std::exchange(m_blocker, nullptr)->runAction(sequence(delay(1.f), removeSelf()));
    std::exchange(m_flash, nullptr)->runAction(sequence(delay(0.5f), fadeTo(0.5f, 0), removeSelf()));
    unlockEvery<Ornamental>(console().getunlockOrnamentalID());
}

void StageUnlockMiniGame::onUpdate(float seconds)
{
    Stage::onUpdate(seconds);
    if (queryExistenceTime() < kSecondsToJump)
        return;
    hub().moveAvatarToEntity(console().getunlockMiniGameID());
    hub().closeShop();
    hub().setNextStage(stage::kRoam);
}

void StageUnlockMiniGame::onExit()
{
    Stage::onExit();
    unlockEvery<MiniGame>(console().getunlockMiniGameID());
}
