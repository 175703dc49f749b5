/*
 * Builds the hub's ground and entities from the level's panels, and keeps the camera on a target.
 * The ground comes first, then the entities, and both steps read the console's reload flag to
 * choose between a fresh start and the state that was left. Afterwards mapFollow shifts all the
 * layers by one delta, measured on the near layer, and tells Steering whether the camera has
 * settled.
 */
#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "hub/MainScene.h"
#include "hub/Steering.h"
#include "hub/entities/Avatar.h"
#include "hub/map/SeamlessMap.h"

#include <algorithm>

using namespace engine;

namespace {

/// Nearer to its target than this, the camera eases in.
constexpr float kEasingDistance = 100.f;
/// The share of the way that it still moves when almost there, so that it arrives.
constexpr float kClosingShare = 0.1f;

bool contains(std::string_view name, std::string_view part)
{
    return name.find(part) != std::string_view::npos;
}

} // namespace

void MainScene::createGameScene()
{
    createSeamLessMap();
    loadEntities();
}

std::vector<ZQLayer*> MainScene::panelsNamed(std::string_view part) const
{
    std::vector<ZQLayer*> panels;
    for (Node* child : m_level->getChildren()) {
        auto* panel = dynamic_cast<ZQLayer*>(child);
        if (panel && contains(m_level->getSubKeyByNode(panel), part))
            panels.push_back(panel);
    }
    return panels;
}

void MainScene::createSeamLessMap()
{
    const GameConsole& console = *GameConsole::shared();
    m_mapLayers.clear();
    for (ZQLayer* panel : panelsNamed("layer_")) {
        // The entities count down from the top of what is visible. So must the ground, on a screen that crops it.
        SeamlessMap* layer = SeamlessMap::create(kDesignSize.width, m_visibleSize.height);
        const std::string name = m_level->getSubKeyByNode(panel);
        // mapFollow measures from this layer without a test, so the level needs a panel with both
        // "layer_" and "_near" in its name. Of several, the last one counts.
        if (contains(name, "_near"))
            m_nearLayer = layer;
        if (contains(name, "_sunshine"))
            layer->runAction(forever(sequence(fadeTo(1.f, 255), fadeTo(1.f, 0), fadeTo(1.f, 255))));
        // The panel's tag is in hundredths: a tag of 50 is passed on as 0.5.
        layer->setTile(panel, static_cast<float>(panel->getTag()) / 100, 1.f);
        layer->scheduleUpdate();
        if (!console.getneedReload())
            layer->setMapPosition(console.getcurMapPos());
        // So that the first frame is drawn with its tiles in place.
        layer->update(0);
        m_background->addChild(layer, panel->getZOrder());
        m_mapLayers.push_back(layer);
    }
}

void MainScene::loadEntities()
{
    GameConsole& console = *GameConsole::shared();
    if (!console.getneedReload())
        return console.createEntitiesByInstances(m_background);

    // The old entities go first, and the instances are saved once all the panels are read, since
    // the branch above rebuilds the entities from instances.
    console.clearEntities();
    for (ZQLayer* panel : panelsNamed("_entity"))
        console.reloadEntitiesByNode(panel, m_background);
    console.saveInstances();
}

void MainScene::moveMap(Vec2 delta)
{
    for (SeamlessMap* layer : m_mapLayers)
        layer->moveMap(delta);
}

bool MainScene::mapFollow(Vec2 target, float factor)
{
    const Vec2 way = target - GameConsole::querySeamlessSize().center() - m_nearLayer->getMapPosition();
    const float farness = std::min(way.length() / kEasingDistance, 1.f);
    // The share blends from factor, at kEasingDistance or farther, to kClosingShare at the target.
    // With a factor of 0.5 and 50 to go it is 0.5 * 0.5 + 0.5 * 0.1 = 0.3, a move of 15. The cap
    // of 1 keeps a large factor from overshooting.
    moveMap(way * std::min(farness * factor + (1 - farness) * kClosingShare, 1.f));

    const bool settled = distance(GameConsole::shared()->getcurMapPos(), m_nearLayer->getMapPosition()) < 1;
    Steering::shared().followCamera(settled);
    return settled;
}

bool MainScene::mapFollowAvatar(float factor)
{
    return mapFollow(GameConsole::shared()->queryAvatar()->getOffset(), factor);
}

void MainScene::moveAvatarToEntity(int entityId)
{
    const Entity* target = Entity::findFirst(entityId);
    if (!target)
        return;
    const Vec2 half = target->getContentSize().center();
    // The car's y runs the opposite way to the target's offset. On a map 2000 high, a target of
    // 100 x 80 at {500, 300} puts the car at {450, 1740}.
    const Vec2 beside{target->getOffset().x - half.x, kMapSize.height - target->getOffset().y + half.y};

    Avatar& car = *GameConsole::shared()->queryAvatar<Avatar>();
    car.setOffset(beside);
    // The same point as the offset, so that the car has no way left to drive.
    car.setDestPosition(beside);
    car.setIsForward(true);
    car.setState(kAvatarState::Idle);
    mapFollowAvatar(1.f);
}
