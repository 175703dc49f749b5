#pragma once

#include "sound/Instruments.h"

#include <string>
#include <vector>

namespace YAML {
class Node;
}

namespace bake::sound {

enum class Role { Effect, Speech, Music, Ambience };
enum class Source { Notes, Synth, Speech };

/// One voice of a sound. docs/assets.md explains the fields; times are in seconds, and 0 means "not given".
struct Layer {
    Source source = Source::Notes;
    /// The notes in ABC, the arguments of sox's synth, or the sentence.
    std::string text;
    const Instrument* instrument = nullptr;
    std::vector<float> at = {0};
    float length = 0;
    float within = 0;
    std::vector<float> slide;
    std::vector<float> shape;
    std::string effects;
    float level = 0;
    int line = 0;
};

/// How the notes of a recipe are read.
struct Notation {
    std::string key = "C";
    std::string meter = "none";
    /// Notes of length 1 a minute.
    int tempo = 600;
};

struct Recipe {
    Role role = Role::Effect;
    Notation notation;
    float loop = 0;
    float level = 0;
    std::vector<Layer> layers;
};

/// Throws, with the line and the reason, if the recipe is faulty.
Recipe readRecipe(const YAML::Node& node);

} // namespace bake::sound
