#pragma once

#include "core/content/EntityTemplate.h"
#include "core/world/WorldEntity.h"

#include <optional>

namespace engine {
class ParticleSystem;
}

class ZQSkeletonAnimation;

/// The roles of an entity's animations; its row in the entity table has their names.
enum class kAnimation {
    Talk = 0,
    Start = 1,
    Idle = 2,
    Ill = 3,
    CarIdle = Talk,
    CarStart = 4,
    CarGo = 5,
    CarTurn = 6,
    CarOut = 7,
    CarIn = 8,
    Spare = 9,
};

/// Something that stands on the hub's map: a skeleton in a box that can be tapped. Its position is the middle of that
/// box's bottom edge.
///
/// Its offset has y counting up from the map's bottom, as in the layout. The car's alone counts down from the top.
class Entity : public WorldEntity {
public:
    /// Here and in the subclasses: autoreleased, and null when the entity's row or its skeleton is missing.
    static Entity* create(int entityId, int instanceId) { return build<Entity>(entityId, instanceId); }
    static Entity* create(const EntityInstance& saved) { return rebuild<Entity>(saved); }

    /// The live entities, by instance id.
    static std::vector<Entity*> all();
    /// Null when no live entity has that id.
    static Entity* findFirst(int entityId);

    /// Builds the entity from its row, again if need be.
    virtual bool reset(int entityId);
    /// Places it for the present camera.
    void tick(float seconds) override;
    EntityInstance save() const override;

    int getEntityID() const { return m_entityId; }
    int getInstanceID() const override { return m_instanceId; }
    void setInstanceID(int id) { m_instanceId = id; }
    engine::Vec2 getOffset() const override { return m_offset; }
    void setOffset(engine::Vec2 offset) override { m_offset = offset; }

    /// Where the car parks for a visit, from the box's bottom left corner.
    engine::Vec2 getEventLocation() const { return m_eventLocation; }
    void setEventLocation(engine::Vec2 location) override { m_eventLocation = location; }
    /// The same in the car's convention, and the point halfway from there to the entity.
    engine::Vec2 getEventLocationInMap() const;
    engine::Vec2 getEventLocationCenterInMap() const;

    /// Null for an entity that is a still picture, and for the car when its skeleton cannot be built.
    ZQSkeletonAnimation* querySkeleton() const { return m_skeleton; }
    virtual void playAnimation(kAnimation role, bool loop, int track = 0);
    /// "animation", or "animation;skin".
    std::string queryAnmationName(kAnimation role) const;
    /// Whether `rowName` names that animation, in the present skin if it names one.
    bool isEqualToAniName(std::string_view name, std::string_view rowName) const;
    /// Keeps empty pieces.
    static std::vector<std::string> splitStringArrayToVector(std::string_view text, char separator);

protected:
    template <class T>
    static T* build(int entityId, int instanceId)
    {
        T* entity = engine::create<T>();
        if (!entity)
            return nullptr;
        entity->setInstanceID(instanceId);
        return entity->reset(entityId) ? entity : nullptr;
    }

    /// Restores all but the state and the facing.
    template <class T>
    static T* rebuild(const EntityInstance& saved)
    {
        T* entity = build<T>(saved.entityId, saved.instanceId);
        if (entity) {
            entity->setOffset(saved.offset);
            entity->setZOrder(saved.zOrder);
            entity->setEventLocation(saved.eventLocation);
        }
        return entity;
    }

    /// From a path, perhaps followed by ";" and a scale; null when it cannot be built.
    static ZQSkeletonAnimation* createSkeleton(std::string_view resource);

    /// At the end of every pass.
    virtual void onNotifyAnimationCompleted(kAnimation /*role*/) {}
    virtual void onAfterReset() {}
    /// An entity whose skeleton cannot be built is left out of the map, unless this gives one to draw in its place
    /// or the entity can stand without one.
    virtual ZQSkeletonAnimation* createStandInSkeleton() const { return nullptr; }
    /// The box of an entity that stands without a skeleton; none for those that cannot.
    virtual std::optional<engine::Size> boxWithoutSkeleton() const { return std::nullopt; }

    /// Makes the position place the anchor, and the entity take touches without being moved by them.
    void standAt(engine::Vec2 anchor);
    void takeTouches();
    bool isOnScreen() const;
    bool isCarWithin(float reach) const;

    /// Has a hint swallow the touches that land on it, and bob around the box's middle.
    void makeTip(ZQBase& tip);
    void bob(engine::Node& tip) const;
    /// Puts a new sparkle, not yet burning, in the place of `old`. Null when its file is missing.
    engine::ParticleSystem* replaceSparkle(engine::ParticleSystem* old);

    int m_entityId = 0;
    ZQSkeletonAnimation* m_skeleton = nullptr;

private:
    void onAnimationCompleted(engine::Node* skeleton, int track);

    int m_instanceId = 0;
    engine::Vec2 m_offset;
    engine::Vec2 m_eventLocation;
    float m_parallaxFactor = 1.f;
    std::string m_currentSkin;
};
