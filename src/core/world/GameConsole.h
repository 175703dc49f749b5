#pragma once

#include "core/content/Design.h"
#include "core/world/WorldEntity.h"

#include <map>
#include <set>

class MainScene;

/// Where the router leads.
enum class JumpType {
    None = 0,
    HubFromTitle = 1,
    Title = 2,
    Game = 3, ///< The one with the world state's game number.
    HubFromGame = 4,
    HubFromDressUp = 5,
};

/// The hub's record of the finger on the map.
struct ControlTouch {
    bool touching = false;
    bool tapped = false;
    engine::Vec2 dragOffset; ///< From the screen's centre, in map units.
    engine::Vec2 worldPoint;
    /// Where a tap went down, and the stored map position then: the map may move on before a stage looks at it.
    engine::Vec2 tapPoint;
    engine::Vec2 mapPosAtTap;
};

/// The world state: all that outlives a scene. It builds the hub's entities and keeps their saved instances; the live
/// entities belong to the hub.
class GameConsole {
public:
    using Entities = std::map<int, WorldEntity*>;

    static GameConsole* shared();

    /// Whether a site's unlock dialog is open.
    bool getIsAlreadyPopLayer() const { return m_isAlreadyPopLayer; }
    void setIsAlreadyPopLayer(bool open) { m_isAlreadyPopLayer = open; }
    /// Whether the next hub is built from its layout, not from the saved instances.
    bool getneedReload() const { return m_needReload; }
    void setneedReload(bool reload) { m_needReload = reload; }
    /// The position of the near map layer.
    engine::Vec2 getcurMapPos() const { return m_mapPosition; }
    void setcurMapPos(engine::Vec2 position) { m_mapPosition = position; }
    /// Whether a medal award is pending.
    bool getisTakeMedal() const { return m_isTakeMedal; }
    /// Whether medals are pending or not, none has been counted yet.
    void setisTakeMedal(bool pending)
    {
        m_isTakeMedal = pending;
        m_areMedalsCounted = false;
    }
    /// The pending medals are in the saved count already: a site's game saves them with its stars, and the hub then
    /// only shows them arrive.
    bool arePendingMedalsCounted() const { return m_areMedalsCounted; }
    void setPendingMedalsCounted() { m_areMedalsCounted = m_isTakeMedal; }
    /// The saved count. Setting it flushes.
    int getmedalCount() const;
    void setmedalCount(int count);
    /// The entity ids of the decoration just bought and of the site just unlocked.
    int getunlockOrnamentalID() const { return m_unlockedDecoration; }
    void setunlockOrnamentalID(int id) { m_unlockedDecoration = id; }
    int getunlockMiniGameID() const { return m_unlockedSite; }
    void setunlockMiniGameID(int id) { m_unlockedSite = id; }
    /// The milliseconds of the last tap on the dress-up screen, and of the nurse's last idle line there.
    std::int64_t getSceneClickStartTime() const { return m_sceneClickStartTime; }
    void setSceneClickStartTime(std::int64_t time) { m_sceneClickStartTime = time; }
    std::int64_t getLastIdleSoundTime() const { return m_lastIdleSoundTime; }
    void setLastIdleSoundTime(std::int64_t time) { m_lastIdleSoundTime = time; }
    JumpType getJumpType() const { return m_jumpType; }
    void setJumpType(JumpType jump) { m_jumpType = jump; }
    int getGameNo() const { return m_gameNo; }
    void setGameNo(int number) { m_gameNo = number; }

    /// The hub sets itself here, and clears it as it dies.
    MainScene* queryGameWorld() const { return m_gameWorld; }
    void setGameWorld(MainScene* hub) { m_gameWorld = hub; }
    ControlTouch& queryControlTouch() { return m_controlTouch; }
    static engine::Size queryMaxTileSize() { return kMapSize; }
    static engine::Size querySeamlessSize();

    // Live entities, by instance id. A query gives null for one that is not there, or is no `T`.

    Entities& queryEntities() { return m_entities; }
    template <class T = WorldEntity>
    T* queryEntity(int instanceId) const
    {
        const auto found = m_entities.find(instanceId);
        return found != m_entities.end() ? dynamic_cast<T*>(found->second) : nullptr;
    }
    template <class T = WorldEntity>
    T* queryAvatar() const
    {
        return dynamic_cast<T*>(m_avatar);
    }
    template <class T = WorldEntity>
    T* getCurrentEntity() const
    {
        return m_instances.contains(m_currentInstance) ? queryEntity<T>(m_currentInstance) : nullptr;
    }
    /// With y counted down from the map's top; (0, 0) for an entity that is not there.
    engine::Vec2 queryEntityPosInMap(int instanceId) const;
    void update(float seconds);
    void clearEntities() { m_entities.clear(); }

    // Saved instances.

    /// Names the entity that is being visited.
    void setCurrentGameInstance(int instanceId) { m_currentInstance = instanceId; }
    /// Null when none is saved under that id. Good until the instances are saved or cleared again.
    EntityInstance* getCurrentGameInstance();
    bool hasInstances() const { return !m_instances.empty(); }
    void saveInstances();
    void clearInstances();

    // The factory. An entity that cannot be built is passed over.

    static EntityKind convertToType(std::string_view kind);
    void registerKind(EntityKind kind, EntityFactory factory) { m_factories[kind] = std::move(factory); }
    /// Adds to `parent` an entity for each child of `layer`, whose tag is the entity id, and hides that placeholder.
    void reloadEntitiesByNode(engine::Node* layer, engine::Node* parent);
    void createEntitiesByInstances(engine::Node* parent);

private:
    friend class WorldEntity;

    template <class Build>
    WorldEntity* buildEntity(int entityId, Build build);
    void forget(const WorldEntity* entity);

    bool m_isAlreadyPopLayer = false;
    bool m_needReload = true;
    bool m_isTakeMedal = false;
    bool m_areMedalsCounted = false;
    engine::Vec2 m_mapPosition;
    int m_unlockedDecoration = 0;
    int m_unlockedSite = 0;
    std::int64_t m_sceneClickStartTime = 0;
    std::int64_t m_lastIdleSoundTime = 0;
    JumpType m_jumpType = JumpType::None;
    int m_gameNo = 0;

    MainScene* m_gameWorld = nullptr;
    ControlTouch m_controlTouch;
    Entities m_entities;
    WorldEntity* m_avatar = nullptr;
    std::map<int, EntityInstance> m_instances;
    int m_currentInstance = 0;
    int m_lastInstanceId = 0;
    std::map<EntityKind, EntityFactory> m_factories;
    /// The entities that the map had to go without, each told once.
    std::set<int> m_leftOut;
};
