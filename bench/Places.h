#pragma once

#include "engine/math/Geometry.h"

class MainScene;
class ZQLayerJson;

// Where a child would look and tap, for the programs that drive the game as a child does.

/// The nurse's introduction to a game while it is on the screen; null otherwise.
ZQLayerJson* introduction();
/// The hub while it is running, and not in a transition; null otherwise.
MainScene* hub();
/// A point on the road ahead of the car, where a finger held makes it drive on.
engine::Vec2 aheadOfTheCar();
