#pragma once

#include "hub/entities/Entity.h"

class ZQSprite;

enum class kCreatureState { None = 0, Ill = 1, Cured = 2, TalkStart = 3 };

/// A patient, or one of the three places that are visited like one: the tent, the chest and the signboard. Until it is
/// cured it shows a bubble when the car is near; once out of sight it is ill again.
class Creature : public Entity {
public:
    static Creature* create(int entityId, int instanceId);
    static Creature* create(const EntityInstance& saved);
    EntityInstance save() const override;
    void tick(float seconds) override;

    bool isPatient() const { return entity::isPatient(m_entityId); }
    kCreatureState getState() const { return m_state; }
    /// `TalkStart` ends in `MainScene::enterMiniGame`.
    void setState(kCreatureState state);
    /// Whether a visit has been started.
    virtual bool getIsGetInGame() const { return m_isGetInGame; }
    virtual void setIsGetInGame(bool started) { m_isGetInGame = started; }

    ZQSprite* queryTips() const { return m_tip; }
    void fadeInTips(float seconds);
    void fadeOutTips(float seconds);

protected:
    void onNotifyAnimationCompleted(kAnimation role) override;
    void onAfterReset() override;

private:
    bool m_isGetInGame = false;
    kCreatureState m_state = kCreatureState::Ill;
    ZQSprite* m_tip = nullptr;
    bool m_tipIsShown = false;
};
