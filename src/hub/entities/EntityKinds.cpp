#include "hub/entities/EntityKinds.h"

#include "core/world/GameConsole.h"
#include "hub/entities/Avatar.h"
#include "hub/entities/Creature.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"

void registerEntityKinds()
{
    GameConsole& console = *GameConsole::shared();
    console.registerKind(EntityKind::Avatar, EntityFactory::of<Avatar>());
    console.registerKind(EntityKind::Creature, EntityFactory::of<Creature>());
    console.registerKind(EntityKind::MiniGame, EntityFactory::of<MiniGame>());
    console.registerKind(EntityKind::Ornamental, EntityFactory::of<Ornamental>());
}
