#pragma once

#include "engine/math/Geometry.h"

/// Every layout is made for this window.
constexpr engine::Size kDesignSize{1363, 768};
/// One circuit of the hub's map.
constexpr engine::Size kMapSize{4096, 1024};

/// The visible height over the design height, set once at launch. It scales layouts and corner buttons.
inline float TO_SCALE_HEIGHT = 1.f;
