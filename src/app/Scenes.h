#pragma once

/// Tells the router which scenes there are, and the world state how to build each kind of entity.
void registerScenes();
