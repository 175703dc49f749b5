#pragma once

#include "hub/entities/Entity.h"

enum class kOrnamentalState { NotBought = 0, Bought = 1 };

/// A still picture on the map. Those that the shop sells are unseen until bought; the others are always there.
class Ornamental : public Entity {
public:
    static Ornamental* create(int entityId, int instanceId);
    /// The saved progress decides whether it is bought, not the instance.
    static Ornamental* create(const EntityInstance& saved);
    bool reset(int entityId) override;
    EntityInstance save() const override;

    kOrnamentalState getState() const { return m_state; }
    void setState(kOrnamentalState state);
    /// What the saved progress says.
    bool isUnLock() const;
    /// Fades it in with a sparkle, and then looks for a new achievement. Saving the purchase is the shop's job.
    void unLock();

private:
    bool isForSale() const;
    engine::Node* replacePicture(engine::Node* old, const std::string& name, int zOrder);

    kOrnamentalState m_state = kOrnamentalState::NotBought;
    engine::Node* m_picture = nullptr;
    engine::Node* m_basePicture = nullptr;
    engine::ParticleSystem* m_sparkle = nullptr;
};
