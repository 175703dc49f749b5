#pragma once

#include "engine/scene/Application.h"

#include <memory>

/// Makes the game, not yet launched. This is all that a host knows of it.
std::unique_ptr<engine::Application> makeGame();
