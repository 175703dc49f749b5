/*
 * Turns the YAML of one sound into a Recipe and refuses faulty input with the line it stands on.
 * The settings are read first and the layers after them, since a layer's rules depend on whether
 * the recipe loops. Within a layer, a key that is not a known field is taken as its source: an
 * instrument, speech, a tone or noise. Checks that involve several fields wait until the whole
 * layer is read, so the order of keys does not matter.
 */
#include "sound/Recipe.h"

#include "core/Job.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <yaml-cpp/yaml.h>

namespace bake::sound {
namespace {

const std::map<std::string, Role> kRoles = {
    {"effect", Role::Effect}, {"speech", Role::Speech}, {"music", Role::Music}, {"ambience", Role::Ambience}};

// Gain contours, spread evenly over the layer whatever its length. Each ends in 0, so a shaped
// sound dies away by itself; strike and fall also begin at full gain.
const std::map<std::string, std::vector<float>> kShapes = {
    {"strike", {1, 0.45f, 0.2f, 0.09f, 0.04f, 0}},
    {"puff", {0, 1, 0.8f, 0.6f, 0.4f, 0.25f, 0.15f, 0.07f, 0}},
    {"swell", {0, 0.7f, 1, 0.7f, 0}},
    {"hold", {0, 1, 1, 1, 1, 1, 1, 0.9f, 0.5f, 0}},
    {"fall", {1, 0}},
};

// YAML marks count lines from 0, hence the 1 added for the message.
void require(bool condition, const YAML::Node& node, const std::string& reason)
{
    if (!condition)
        throw Error(fmt::format("line {}: {}", node.Mark().line + 1, reason));
}

template <class T>
T lookUp(const std::map<std::string, T>& table, const YAML::Node& name)
{
    const auto found = table.find(name.as<std::string>());
    require(found != table.end(), name, "unknown name " + name.Scalar());
    return found->second;
}

float readSeconds(const YAML::Node& node)
{
    const auto seconds = node.as<float>();
    require(seconds >= 0, node, "a time cannot be negative");
    return seconds;
}

// A single time becomes a list of one, so "at: 2" and "at: [2]" mean the same. An empty list
// passes here and is refused by readLayer.
std::vector<float> readTimes(const YAML::Node& node)
{
    if (!node.IsSequence())
        return {readSeconds(node)};
    std::vector<float> times;
    for (const YAML::Node& time : node)
        times.push_back(readSeconds(time));
    return times;
}

// The result follows "synth" and a duration on sox's command line, so the filters run as effects
// after the noise. [200, 800] gives "pinknoise highpass 200 lowpass 800 lowpass 800"; the second
// lowpass makes the upper edge steeper.
std::string noiseIn(const YAML::Node& band)
{
    require(band.IsSequence() && band.size() == 2, band, "noise takes its lowest and highest frequency");
    return fmt::format("pinknoise highpass {0} lowpass {1} lowpass {1}", band[0].as<int>(), band[1].as<int>());
}

void readSource(Layer& layer, const std::string& key, const YAML::Node& value)
{
    layer.instrument = findInstrument(key);
    require(layer.instrument || key == "say" || key == "tone" || key == "noise", value,
            "unknown key or instrument " + key);
    // Text that is already filled marks an earlier source in the same layer. A source with empty
    // text leaves no such mark, but then readLayer finds that the layer plays nothing.
    require(layer.text.empty(), value, "a layer has only one source");
    layer.source = layer.instrument ? Source::Notes : key == "say" ? Source::Speech : Source::Synth;
    layer.text = key == "noise" ? noiseIn(value) : value.as<std::string>();
}

Layer readLayer(const YAML::Node& node, bool isInLoop)
{
    require(node.IsMap(), node, "a layer is a map");
    Layer layer{.line = node.Mark().line + 1};
    for (const auto& entry : node) {
        const auto key = entry.first.as<std::string>();
        const YAML::Node& value = entry.second;
        if (key == "at")
            layer.at = readTimes(value);
        else if (key == "length")
            layer.length = readSeconds(value);
        else if (key == "within")
            layer.within = readSeconds(value);
        else if (key == "slide")
            layer.slide = value.as<std::vector<float>>();
        else if (key == "shape")
            layer.shape = lookUp(kShapes, value);
        else if (key == "effects")
            layer.effects = value.as<std::string>();
        else if (key == "level")
            layer.level = value.as<float>();
        else
            readSource(layer, key, value);
    }
    require(!layer.text.empty() && !layer.at.empty(), node, "the layer plays nothing");
    require(layer.length > 0 || layer.slide.empty(), node, "a slide needs a length");
    // In a loop, a tone or noise without a length becomes a bed that lasts the whole round.
    // Elsewhere there is nothing to take its duration from, whereas notes and speech bring their
    // own.
    require(layer.length > 0 || layer.source != Source::Synth || isInLoop, node,
            "outside a loop, a tone or noise needs a length");
    return layer;
}

// The layers key is let through without being read; readRecipe fetches it once the settings are
// complete.
void readSetting(Recipe& recipe, const std::string& key, const YAML::Node& value)
{
    if (key == "role")
        recipe.role = lookUp(kRoles, value);
    else if (key == "key")
        recipe.notation.key = value.as<std::string>();
    else if (key == "meter")
        recipe.notation.meter = value.as<std::string>();
    else if (key == "tempo")
        recipe.notation.tempo = value.as<int>();
    else if (key == "loop")
        recipe.loop = readSeconds(value);
    else if (key == "level")
        recipe.level = value.as<float>();
    else
        require(key == "layers", value, "unknown key " + key);
}

} // namespace

Recipe readRecipe(const YAML::Node& node)
{
    Recipe recipe;
    if (node.IsMap())
        for (const auto& entry : node)
            readSetting(recipe, entry.first.as<std::string>(), entry.second);

    // A bare list is the short form of a recipe that keeps every default setting.
    const YAML::Node layers = node.IsMap() ? node["layers"] : node;
    require(layers && layers.IsSequence() && layers.size() > 0, node, "a recipe needs a list of layers");
    for (const YAML::Node& layer : layers)
        recipe.layers.push_back(readLayer(layer, recipe.loop > 0));
    // One spoken layer is enough to raise an effect to the loudness of speech, even if the role
    // was written out as effect. Music and ambience keep their role.
    if (recipe.role == Role::Effect && std::ranges::count(recipe.layers, Source::Speech, &Layer::source) > 0)
        recipe.role = Role::Speech;
    return recipe;
}

} // namespace bake::sound
