#pragma once

#include "sound/Studio.h"

namespace bake::sound {

/// The finished sound, at the loudness of its role. Throws, with the layer's line, if a layer cannot be made.
Samples render(const Recipe& recipe, const Studio& studio);

} // namespace bake::sound
