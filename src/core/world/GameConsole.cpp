/*
 * Keeps the books on the hub's entities: live ones in m_entities as pointers it does not own,
 * saved ones in m_instances under the same ids. Entities take themselves off the list as they are
 * destroyed, while saveInstances turns the live ones into records for a later rebuild. The medal
 * count is not held here but read from and written to the user defaults.
 */
#include "core/world/GameConsole.h"

#include "core/world/Progress.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefaults.h"

using namespace engine;

WorldEntity::~WorldEntity()
{
    // At shutdown the console may be gone before the last entity.
    if (auto* console = sharedIfAlive<GameConsole>())
        console->forget(this);
}

GameConsole* GameConsole::shared()
{
    return &engine::shared<GameConsole>();
}

int GameConsole::getmedalCount() const
{
    return userDefaults().getInt(progress::kMedalCount);
}

void GameConsole::setmedalCount(int count)
{
    userDefaults().setInt(progress::kMedalCount, count);
    userDefaults().flush();
}

Size GameConsole::querySeamlessSize()
{
    return director().getVisibleSize();
}

Vec2 GameConsole::queryEntityPosInMap(int instanceId) const
{
    const WorldEntity* entity = queryEntity(instanceId);
    if (!entity)
        return {};
    // Entities count y upwards: at a map height of 2000, an offset of 500 becomes 1500.
    return {entity->getPosition().x + m_mapPosition.x, kMapSize.height - entity->getOffset().y};
}

void GameConsole::update(float seconds)
{
    // Loops over a copy, so that a tick may add or remove entries without upsetting the iteration.
    for (const auto& [instanceId, entity] : Entities(m_entities))
        entity->tick(seconds);
}

void GameConsole::forget(const WorldEntity* entity)
{
    std::erase_if(m_entities, [&](const auto& entry) { return entry.second == entity; });
    if (m_avatar == entity)
        m_avatar = nullptr;
}

EntityInstance* GameConsole::getCurrentGameInstance()
{
    const auto found = m_instances.find(m_currentInstance);
    return found != m_instances.end() ? &found->second : nullptr;
}

void GameConsole::saveInstances()
{
    clearInstances();
    for (const auto& [instanceId, entity] : m_entities)
        m_instances[entity->getInstanceID()] = entity->save();
}

void GameConsole::clearInstances()
{
    m_instances.clear();
    // The next load from a layout numbers its entities from 1 again.
    m_lastInstanceId = 0;
}
