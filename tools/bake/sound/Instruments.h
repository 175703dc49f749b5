#pragma once

#include <string_view>

namespace bake::sound {

/// A sound of the General MIDI set.
struct Instrument {
    std::string_view name;
    /// The program, counted from 0; for a drum, its key in the kit.
    int number = 0;
    /// A drum has no pitch, and its notes are all written "c".
    bool isDrum = false;
    /// Overtones above this many hertz are softened: some are shrill close to a small ear.
    int cutoff = 7000;
};

/// Null if there is none of that name.
const Instrument* findInstrument(std::string_view name);

} // namespace bake::sound
