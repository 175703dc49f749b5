#pragma once

#include "framework/layout/ZQLayerJson.h"

/// Loads a layout that was made for the whole window, scaled to the visible height and centred. Null for a bad file.
ZQLayerJson* createWindowLayout(const std::string& path);
