#pragma once

#include "engine/math/Geometry.h"

#include <string>

class ZQSprite;

enum class heal_state { NotBegun = 0, UnderWay = 1, Done = 2 };

/// One step of a treatment. The game keeps it up to date; the hints read `finished`.
struct MedicalRecord {
    std::string name;
    heal_state state = heal_state::NotBegun;
    int flag = 1;  ///< Free for the game: some keep the step's total here.
    int count = 0; ///< Units of work left.
    bool finished = false;
};

/// A tool that the idle hint may point out while its step is unfinished.
struct GuideRecord {
    std::string name; ///< The step's.
    ZQSprite* tool = nullptr;
    bool mayShake = false;
    engine::Vec2 healGlovePoint; ///< Where the tool is to be used, in the layout.
};
