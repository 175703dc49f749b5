/*
 * Turns an instrument name from a recipe into its number, kind and cutoff by a linear search
 * through a fixed table.
 */
#include "sound/Instruments.h"

#include <algorithm>

namespace bake::sound {
namespace {

// Melodic entries hold a program and drums a key, so one number can stand in both groups: 70 is
// the bassoon and also the shaker, and isDrum tells them apart.
constexpr Instrument kInstruments[] = {
    {"celesta", 8},
    {"glockenspiel", 9, false, 2200},
    {"musicbox", 10},
    {"vibraphone", 11},
    {"marimba", 12},
    {"xylophone", 13},
    {"accordion", 21, false, 2500},
    {"harmonica", 22},
    {"guitar", 24},
    {"bass", 32},
    {"violin", 40},
    {"cello", 42},
    {"pizzicato", 45},
    {"harp", 46},
    {"timpani", 47},
    {"trumpet", 56, false, 3500},
    {"trombone", 57},
    {"tuba", 58},
    {"horn", 60},
    {"sax", 67},
    {"oboe", 68, false, 2500},
    {"bassoon", 70},
    {"clarinet", 71, false, 1600},
    {"piccolo", 72},
    {"flute", 73},
    {"whistle", 78},
    {"ocarina", 79},
    {"kalimba", 108},
    {"agogo", 113},
    {"woodblock", 115},
    {"tom", 117},
    {"birds", 123},
    {"applause", 126},
    {"tambourine", 54, true},
    {"conga", 63, true},
    {"cabasa", 69, true},
    {"shaker", 70, true},
    {"guiro", 74, true},
    {"claves", 75, true},
    {"cuica", 78, true},
    {"triangle", 81, true},
    {"stick", 37, true},
};

} // namespace

// The pointer leads into the static table, so a Layer can keep it without owning it. Names must
// match exactly, case included.
const Instrument* findInstrument(std::string_view name)
{
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

} // namespace bake::sound
