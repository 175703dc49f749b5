/*
 * Plans the jobs that turn a YAML file into property lists, one for each entry of its top-level
 * map. planLists() chooses by the file's ending: `.plists.yaml` is carried over as it stands by
 * valueOf(), while `.particles.yaml` goes through particleList(), which expands presets and short
 * settings into the keys of a particle system. The YAML is read only when a job runs, by
 * writeLists(), which also adds the place to an error. particleList() relies on take() removing
 * the settings it uses, since whatever remains is treated as a raw key or refused.
 */
#include "core/Files.h"
#include "plist/Lists.h"
#include "plist/Yaml.h"

#include <algorithm>

namespace bake {
namespace {

using Settings = std::map<std::string, std::string>;

/// The settings of one or two numbers, and the keys that they go to.
const std::map<std::string, std::vector<std::string>> kNumberKeys = {
    {"count", {"maxParticles"}},
    {"duration", {"duration"}},
    {"life", {"particleLifespan", "particleLifespanVariance"}},
    {"speed", {"speed", "speedVariance"}},
    {"angle", {"angle", "angleVariance"}},
    {"gravity", {"gravityx", "gravityy"}},
    {"area", {"sourcePositionVariancex", "sourcePositionVariancey"}},
    {"size", {"startParticleSize", "startParticleSizeVariance"}},
    {"endSize", {"finishParticleSize", "finishParticleSizeVariance"}},
    {"spin", {"rotationStart", "rotationStartVariance"}},
    {"endSpin", {"rotationEnd", "rotationEndVariance"}},
    {"radial", {"radialAcceleration", "radialAccelVariance"}},
    {"tangential", {"tangentialAcceleration", "tangentialAccelVariance"}},
};

// Keys without a short setting: 0 unless an entry names them directly.
const std::vector<std::string> kOtherKeys =
    split("emitterType sourcePositionx sourcePositiony maxRadius maxRadiusVariance minRadius rotatePerSecond "
          "rotatePerSecondVariance");

constexpr int kGlOne = 1;
constexpr int kGlOneMinusSourceAlpha = 771;

/// Takes a setting out, so that those left over are the ones not understood.
std::string take(Settings& settings, const std::string& name, const std::string& fallback)
{
    const auto entry = settings.extract(name);
    return entry ? entry.mapped() : fallback;
}

void addColor(Value& list, const std::string& prefix, const Color& color)
{
    list[prefix + "Red"] = color.red;
    list[prefix + "Green"] = color.green;
    list[prefix + "Blue"] = color.blue;
    list[prefix + "Alpha"] = color.alpha;
}

void addColors(Value& list, Settings& settings)
{
    Color color = toColor(take(settings, "color", "fff"));
    addColor(list, "startColor", color);
    // Without an endColor, particles keep their colour and fade out.
    color.alpha = 0;
    addColor(list, "finishColor", settings.contains("endColor") ? toColor(take(settings, "endColor", "")) : color);
    const std::string text = take(settings, "colorVariance", "000");
    Color variance = toColor(text);
    // A text of fewer than eight characters states no alpha, so its alpha variance is 0; the
    // default "000" is such a text.
    variance.alpha = text.size() < 8 ? 0 : variance.alpha;
    addColor(list, "startColorVariance", variance);
    addColor(list, "finishColorVariance", variance);
}

Value particleList(const YAML::Node& entry, const YAML::Node& presets)
{
    auto settings = entry.as<Settings>();
    if (const std::string preset = take(settings, "preset", ""); !preset.empty()) {
        if (!presets[preset])
            throw Error("there is no preset \"" + preset + "\"");
        // merge() keeps the keys that are already there, so the entry wins over its preset. A
        // preset that names another preset ends as an unknown setting, since "preset" was taken
        // out before this.
        settings.merge(presets[preset].as<Settings>());
    }
    // This has to follow the merge, so that an endSize from the preset counts. With `size: 30`
    // alone, particles end at 30 as well.
    settings.emplace("endSize", settings["size"]);

    Value list;
    for (const std::string& key : kOtherKeys)
        list[key] = 0;
    for (const auto& [name, keys] : kNumberKeys) {
        std::vector<double> numbers = toNumbers(take(settings, name, ""));
        if (numbers.size() > keys.size())
            throw Error(name + " has too many numbers");
        // Numbers left out are 0: `speed: 100` gives a speedVariance of 0.
        numbers.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            list[keys[i]] = numbers[i];
    }
    addColors(list, settings);
    list["textureFileName"] = take(settings, "texture", "dot.png");
    list["blendFuncSource"] = kGlOne;
    list["blendFuncDestination"] = take(settings, "additive", "") == "true" ? kGlOne : kGlOneMinusSourceAlpha;

    for (const auto& [key, value] : settings) {
        // Looking up an unknown key adds it as null, and no key set above is null, so this tells
        // the two apart. A known key overrides what was set: `speedVariance: 20` wins over the
        // second number of `speed`.
        if (std::holds_alternative<std::monostate>(list[key].data))
            throw Error("unknown setting \"" + key + "\"");
        list[key] = toNumber(value);
    }
    return list;
}

/// Every scalar stays a text: the game's reader converts them as it needs.
Value valueOf(const YAML::Node& node)
{
    if (!node.IsSequence() && !node.IsMap())
        return node.Scalar();
    // Typed from the start, so that an empty map or list isn't left null, which would be written
    // as an empty text.
    Value value = node.IsMap() ? Value(Value::Object()) : Value(Value::Array());
    for (const auto& item : node) {
        if (node.IsMap())
            value[item.first.Scalar()] = valueOf(item.second);
        else
            value.add(valueOf(item));
    }
    return value;
}

void writeLists(const fs::path& source, const fs::path& folder, const std::function<Value(const YAML::Node&)>& make)
{
    for (const auto& entry : readYaml(source)) {
        try {
            writeOutput(folder, entry.first.Scalar(), make(entry.second).plist());
        } catch (const std::exception& error) {
            throw Error(placeOf(source, entry.first) + " " + entry.first.Scalar() + ": " + error.what());
        }
    }
}

} // namespace

std::vector<Job> planLists(const fs::path& source, const fs::path& assets)
{
    Job job{.source = source, .recipe = kArtCodeVersion, .inputs = {source}};
    if (source.string().ends_with(".plists.yaml")) {
        job.run = [=](const fs::path& folder) { writeLists(source, folder, valueOf); };
    } else if (source.string().ends_with(".particles.yaml")) {
        // An input too, because the output depends on it. The lambda keeps its own copy of the
        // path, as `job` is gone by the time it runs.
        const fs::path presetFile = job.inputs.emplace_back(assets / "shared/particle-presets.yaml");
        job.run = [=](const fs::path& folder) {
            const YAML::Node presets = readYaml(presetFile);
            writeLists(source, folder, [&](const YAML::Node& entry) { return particleList(entry, presets); });
        };
    } else {
        return {};
    }
    return {job};
}

} // namespace bake
