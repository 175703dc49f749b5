/*
 * Builds the hub's map entities, either afresh from the placeholders of a layout or from the saved
 * instances. Both ways pass through buildEntity, which finds the template row, picks the factory
 * registered for its kind and enters the result among the live entities. The callers then place
 * the entity under a parent with a drawing order taken from its height on the map. Factories must
 * be registered beforehand.
 */
#include "core/content/EntityTemplate.h"
#include "core/world/GameConsole.h"
#include "engine/system/Log.h"

using namespace engine;

namespace {

/// Shrinks the patients and sites that stand far back; their skeletons are built that much larger.
float depthScale(int entityId)
{
    const roster::Row* row = roster::find(entityId);
    return row ? row->depthScale : 1.f;
}

/// What stands lower on the map is drawn in front. The bridge, and the camp until its tent stands, lie on the ground.
int zOrderOf(int entityId, Vec2 offset, bool done)
{
    constexpr int kOnTheGround = 100;
    const bool flat = entityId == entity::kBridgeSite || (entityId == entity::kCampSite && !done);
    // On a map 2000 high, an entity at y 300 gets order 1700 and one at y 900 gets 1100, so the
    // lower one covers the other.
    return flat ? kOnTheGround : static_cast<int>(kMapSize.height - offset.y);
}

/// A placeholder's first child marks where the car stops.
void takeEventLocation(WorldEntity& entity, const Node& placeholder)
{
    const Node* marker = placeholder.getChildAt(0);
    const Size size = placeholder.getContentSize();
    if (!marker || size.width == 0 || size.height == 0)
        return;
    // The marker's place is kept as a share of the placeholder, because the entity may have
    // another size. A marker at x 50 in a placeholder 200 wide gives 0.25, a quarter of the
    // entity's width. The check above keeps a zero size out of the division.
    const Vec2 shares{marker->getPosition().x / size.width, marker->getPosition().y / size.height};
    entity.setEventLocation(entity.getContentSize().at(shares));
}

} // namespace

EntityKind GameConsole::convertToType(std::string_view kind)
{
    if (kind == "creature")
        return EntityKind::Creature;
    if (kind == "ornamental")
        return EntityKind::Ornamental;
    if (kind == "minigame")
        return EntityKind::MiniGame;
    // Any other word, a misspelt one included, counts as an avatar.
    return EntityKind::Avatar;
}

// The caller's `build` decides between creating and restoring; lookup, logging and registration
// are shared. Null means that nothing was registered, and the callers pass over it.
template <class Build>
WorldEntity* GameConsole::buildEntity(int entityId, Build build)
{
    const EntityTemplate* row = EntityTemplate::findById(entityId);
    const auto factory = row ? m_factories.find(convertToType(row->kind)) : m_factories.end();
    if (factory == m_factories.end()) {
        log::error("the map has no entity {}", entityId);
        return nullptr;
    }
    WorldEntity* entity = build(factory->second);
    if (!entity) {
        // insert reports true only for a new id, so a failing entity is logged once, however often
        // the map is rebuilt.
        if (m_leftOut.insert(entityId).second)
            log::error("the map goes without entity {} ({}): it cannot be built", entityId, row->resource);
        return nullptr;
    }

    const EntityKind kind = factory->first;
    if (kind == EntityKind::Avatar)
        m_avatar = entity;
    if (kind == EntityKind::Creature || kind == EntityKind::MiniGame)
        entity->setScale(depthScale(entityId));
    m_entities[entity->getInstanceID()] = entity;
    return entity;
}

void GameConsole::reloadEntitiesByNode(Node* layer, Node* parent)
{
    for (Node* placeholder : layer->getChildren()) {
        // The number is used up even when the entity fails. If the second of three placeholders
        // cannot be built, a first load gives the ids 1 and 3.
        const int instanceId = ++m_lastInstanceId;
        const int entityId = placeholder->getTag();
        placeholder->setVisible(false);
        WorldEntity* entity =
            buildEntity(entityId, [&](const EntityFactory& factory) { return factory.create(entityId, instanceId); });
        if (!entity)
            continue;
        entity->setOffset(placeholder->getPosition());
        takeEventLocation(*entity, *placeholder);
        parent->addChild(entity, zOrderOf(entityId, placeholder->getPosition(), false));
    }
}

void GameConsole::createEntitiesByInstances(Node* parent)
{
    // Drops only the pointers to live entities; the saved instances read below stay.
    clearEntities();
    for (const auto& saved : m_instances) {
        const EntityInstance& instance = saved.second;
        // No placeholder is at hand here, so the offset that the drawing order needs must come
        // from the factory's restore.
        WorldEntity* entity =
            buildEntity(instance.entityId, [&](const EntityFactory& factory) { return factory.restore(instance); });
        if (entity)
            parent->addChild(entity,
                             zOrderOf(instance.entityId, entity->getOffset(), instance.state == EntityInstance::kDone));
    }
}
