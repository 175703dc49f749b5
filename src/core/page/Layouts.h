#pragma once

#include "framework/layout/ZQLayerJson.h"

/// Loads a layout that was made for the whole window, scaled to the visible height and centred. Null for a bad file,
/// and for one that holds a value of the wrong kind.
ZQLayerJson* createWindowLayout(const std::string& path);
