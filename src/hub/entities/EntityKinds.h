#pragma once

/// Tells the world state which class builds each kind of entity.
void registerEntityKinds();
