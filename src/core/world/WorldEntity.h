#pragma once

#include "framework/touch/ZQLayer.h"

/// What is kept of a map entity while a game is played.
struct EntityInstance {
    /// The states that a page leaves its patient or site in.
    static constexpr int kWaiting = 1;
    static constexpr int kDone = 2;

    int instanceId = 0;
    int entityId = 0;
    int zOrder = 0;
    engine::Vec2 eventLocation; ///< Where the car drives to, relative to the entity's box.
    engine::Vec2 offset;        ///< On the map.
    int state = 0;              ///< Each kind has its own.
    bool isForward = false;     ///< The car's facing.
};

/// What the world state needs of the hub's entities. One that dies leaves the world state by itself.
class WorldEntity : public ZQLayer {
public:
    ~WorldEntity() override;

    virtual int getInstanceID() const = 0;
    virtual engine::Vec2 getOffset() const = 0;
    virtual void setOffset(engine::Vec2 offset) = 0;
    virtual void setEventLocation(engine::Vec2 location) = 0;
    virtual void tick(float seconds) = 0;
    virtual EntityInstance save() const = 0;
};

enum class EntityKind { Creature = 0, Avatar = 2, Ornamental = 3, MiniGame = 4 };

/// Builds the entities of one kind: autoreleased, or null on failure.
struct EntityFactory {
    std::function<WorldEntity*(int entityId, int instanceId)> create;
    std::function<WorldEntity*(const EntityInstance&)> restore;

    /// For a class with `create(entityId, instanceId)` and `create(instance)`.
    template <class T>
    static EntityFactory of()
    {
        return {[](int entityId, int instanceId) { return T::create(entityId, instanceId); },
                [](const EntityInstance& instance) { return T::create(instance); }};
    }
};
