#pragma once

#include "hub/entities/Entity.h"

class ZQSprite;

enum class kMiniGameState { Locked = 0, Open = 1, Done = 2, Start = 3 };

/// The site of a timed game, locked until three medals have been paid for it. When the car is near, a board shows the
/// medals paid so far or, once it is open, the stars won there.
class MiniGame : public Entity {
public:
    static MiniGame* create(int entityId, int instanceId);
    static MiniGame* create(const EntityInstance& saved);
    EntityInstance save() const override;
    void tick(float seconds) override;

    kMiniGameState getState() const { return m_state; }
    /// `Start` ends in `MainScene::enterMiniGame`.
    void setState(kMiniGameState state);
    /// What the saved progress says.
    bool isUnLock() const;
    /// Opens it with a sparkle. Saving that is the unlock dialog's job.
    void unLock();

    /// Each builds its board afresh from the saved progress, faded out.
    void updateStarNum();
    void updateArchivePayNum();
    /// These act on the board of the present state.
    void fadeInTips(float seconds);
    void fadeOutTips(float seconds);
    /// The star board.
    ZQSprite* queryTips() const { return m_starBoard; }
    /// While its unlock dialog is open, no board comes back by itself.
    virtual bool getIsUnlockLayerShow() const { return m_isUnlockLayerShow; }
    virtual void setIsUnlockLayerShow(bool shown) { m_isUnlockLayerShow = shown; }

protected:
    void onNotifyAnimationCompleted(kAnimation role) override;
    void onAfterReset() override;

private:
    int siteIndex() const { return entity::siteIndex(m_entityId); }
    ZQSprite* replaceBoard(ZQSprite* old, std::string_view picture, float scale);
    void fadeBoard(float seconds, std::uint8_t opacity);

    kMiniGameState m_state = kMiniGameState::Open;
    ZQSprite* m_starBoard = nullptr;
    ZQSprite* m_payBoard = nullptr;
    bool m_boardIsShown = false;
    engine::ParticleSystem* m_sparkle = nullptr;
    bool m_isUnlockLayerShow = false;
};
