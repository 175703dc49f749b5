#pragma once

#include "hub/entities/Entity.h"

/// A bobbing shop sign. The entity table has no kind for it, so no layout can place one.
class Shop : public Entity {
public:
    static Shop* create(int entityId, int instanceId) { return build<Shop>(entityId, instanceId); }
    static Shop* create(const EntityInstance& saved) { return rebuild<Shop>(saved); }
    bool reset(int entityId) override;

private:
    engine::Node* m_sign = nullptr;
};
