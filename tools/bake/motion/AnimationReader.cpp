/*
 * Turns YAML animation files into `Animation` objects whose curves all run in the animation's own
 * time. `animationInputsOf` puts the files in order, and the reader's constructor gathers the
 * definitions of them all before `read` expands the animations of the last file. Expansion is
 * recursive: `curvesOf` walks the lines of a definition, and a "do" line goes to `play`, which
 * finds the motion, binds its words, calls `curvesOf` on it and maps the result with `played`.
 * `m_open` holds the definitions being walked, so that `find` can pass over them.
 */
#include "motion/Curves.h"
#include "plist/Yaml.h"
#include "svg/Text.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace bake {
namespace {

using Arguments = std::map<std::string, std::string>;

// Keys of a body that are not tracks. `forEachLine` skips them; a setting missing from this list
// would reach `parseCurve` and fail as a badly named track.
const std::vector<std::string> kSettings = {"length", "takes", "loop", "overlay"};
constexpr double kDefaultLength = 1;

/// An animation or a motion, as written.
struct Definition {
    std::string name;
    YAML::Node body;
    // An index into `m_files`. `find` compares it to decide which definitions can see each other,
    // and the highest one marks the file being read.
    size_t file;
    bool isAnimation;
};

// The search goes on after the inserted value, so a value that contains its own parameter's name
// is not expanded again without end.
std::string substituted(std::string text, const Arguments& arguments)
{
    // Backwards, so that "$bone2" is tried before "$bone".
    for (const auto& [name, value] : arguments | std::views::reverse)
        for (size_t at = 0; (at = text.find("$" + name, at)) != std::string::npos; at += value.size())
            text.replace(at, name.size() + 1, value);
    return text;
}

std::pair<std::string, std::string> nameAndValue(const std::string& word)
{
    // "times=2" gives "times" and "2"; a plain word gives an empty value, which `bind` takes as a
    // word to be placed by position.
    const size_t equals = word.find('=');
    return {word.substr(0, equals), equals == std::string::npos ? "" : word.substr(equals + 1)};
}

/// Gives the words after a motion's name to its parameters; the options are left beside them.
Arguments bind(const Definition& motion, const std::vector<std::string>& words)
{
    // The options are there from the start, so `playingOf` can use `at` for each of them, and a
    // word such as "lag=0.5" passes the check for known names.
    Arguments arguments{{"times", "1"}, {"from", "0"}, {"to", "100%"}, {"for", "0"}, {"lag", "0"}, {"amount", "1"}};
    const auto parameters = split(motion.body["takes"].as<std::string>(""));
    for (const std::string& parameter : parameters)
        arguments.insert_or_assign(nameAndValue(parameter).first, nameAndValue(parameter).second);
    size_t next = 0;
    // For a motion that takes "bone angle=5", the words "nod head times=2" give bone=head, angle=5
    // and times=2. Words without "=" fill the parameters in their order; a named word uses up no
    // place in that order.
    for (const std::string& word : words | std::views::drop(1)) {
        const auto [name, value] = nameAndValue(word);
        if (value.empty() ? next == parameters.size() : !arguments.contains(name))
            throw Error(motion.name + " does not take \"" + word + "\"");
        arguments[value.empty() ? nameAndValue(parameters[next++]).first : name] = value.empty() ? word : value;
    }
    // Only a parameter that has no default and was given no word is still empty here.
    for (const auto& [name, value] : arguments)
        if (value.empty())
            throw Error(motion.name + " needs a " + name);
    return arguments;
}

Playing playingOf(const Arguments& options, double length)
{
    const double from = toTime(options.at("from"), length);
    const double span = toTime(options.at("for"), length);
    // "for" wins over "to" when it is positive. In an animation of 4 seconds, from=25% with
    // for=50% plays from 1 to 3, and times=2 then makes each cycle last 1 second.
    Playing playing{from, span > 0 ? from + span : toTime(options.at("to"), length), toNumber(options.at("times")),
                    toNumber(options.at("lag")), toNumber(options.at("amount"))};
    if (playing.times <= 0 || playing.to <= playing.from)
        throw Error("the motion has no time to play in");
    playing.endsEarly = playing.to < length - 1e-6;
    return playing;
}

class AnimationReader {
public:
    explicit AnimationReader(std::vector<fs::path> files) : m_files(std::move(files))
    {
        // The order of the files matters: definitions are stored in it, and `m_complete` is
        // overwritten each time so that the last file's setting remains.
        for (size_t file = 0; file < m_files.size(); ++file) {
            const YAML::Node root = readYaml(m_files[file]);
            m_complete = root["complete"].as<bool>(true);
            for (const auto& section : root)
                addSection(section.first, section.second, file);
        }
    }

    std::vector<Animation> read()
    {
        std::vector<Animation> animations;
        for (const Definition& definition : m_definitions) {
            // Definitions from included files serve only to be played; they are not animations of
            // this file.
            if (!definition.isAnimation || definition.file + 1 != m_files.size())
                continue;
            const YAML::Node& body = definition.body;
            const double length = lengthOf(definition).value_or(kDefaultLength);
            animations.push_back({definition.name, length, body["loop"].as<bool>(false),
                                  m_complete && !body["overlay"].as<bool>(false), curvesOf(definition, {}, length)});
        }
        return animations;
    }

private:
    void addSection(const YAML::Node& key, const YAML::Node& section, size_t file)
    {
        const std::string& name = key.Scalar();
        if (name == "include" || name == "complete")
            return;
        if ((name != "animations" && name != "motions") || !section.IsMap())
            throw Error(placeOf(m_files[file], key) +
                        ": expected include, complete, or a map of animations or motions");
        for (const auto& entry : section) {
            // An entry that is not a map is short for a map with a single "do" line, and an entry
            // without a value becomes an empty definition.
            YAML::Node body(YAML::NodeType::Map);
            if (entry.second.IsMap())
                body = entry.second;
            else if (!entry.second.IsNull())
                body["do"] = entry.second;
            m_definitions.push_back({entry.first.Scalar(), body, file, name == "animations"});
        }
    }

    /// The nearest definition that `user` can see, passing over those that it is itself part of.
    const Definition* find(const std::string& name, const Definition& user) const
    {
        // Backwards, so that a later definition hides an earlier one of the same name. The file
        // check keeps an included file from picking up names of the files that include it. Passing
        // over open definitions lets an animation "walk" play an included "walk" that it replaces,
        // and keeps a definition from playing itself without end.
        for (const Definition& definition : m_definitions | std::views::reverse)
            if (definition.name == name && definition.file <= user.file && std::ranges::count(m_open, &definition) == 0)
                return &definition;
        return nullptr;
    }

    /// As stated; for an animation otherwise as long as its last key in seconds, and as the animations that it plays.
    std::optional<double> lengthOf(const Definition& definition)
    {
        // A motion without a stated length has none of its own; `play` then gives it the length of
        // one cycle.
        if (const double stated = definition.body["length"].as<double>(0); stated > 0 || !definition.isAnimation)
            return stated > 0 ? std::optional(stated) : std::nullopt;
        double length = 0;
        forEachLine(definition, {}, [&](const std::string& name, const std::vector<std::string>& items, const auto&) {
            if (name == "do") {
                // An unknown name is passed over here, as `play` reports it when the curves are
                // made.
                for (const std::string& item : items)
                    if (const Definition* motion = find(split(item).at(0), definition))
                        length = std::max(length, lengthOf(*motion).value_or(0));
            } else if (name != "events") {
                // Percentages count as 0, because the length that they refer to is what is being
                // worked out. A single item may have no time at all, so it is left out too.
                for (const std::string& item : items)
                    length = std::max(length, items.size() > 1 ? toTime(split(item).at(0), 0) : 0);
            }
        });
        return length > 0 ? length : kDefaultLength;
    }

    using LineReader = std::function<void(const std::string&, const std::vector<std::string>&, const std::string&)>;

    void forEachLine(const Definition& definition, const Arguments& arguments, const LineReader& readLine)
    {
        // Must stay on the stack while the lines are read, as `readLine` may come back here
        // through `play` or `lengthOf`.
        m_open.push_back(&definition);
        for (const auto& line : definition.body) {
            const std::string name = substituted(line.first.Scalar(), arguments);
            const std::string place = placeOf(m_files[definition.file], line.second) + " " + definition.name;
            if (std::ranges::count(kSettings, name) > 0)
                continue;
            try {
                std::vector<std::string> items = itemsOf(line.second);
                for (std::string& item : items)
                    item = substituted(item, arguments);
                readLine(name, items, place);
            } catch (const std::exception& error) {
                // Each level of nesting adds its own place, so a mistake inside a motion is
                // reported with the line that plays it in front.
                throw Error(place + ", " + name + ": " + error.what());
            }
        }
        m_open.pop_back();
    }

    std::vector<Curve> curvesOf(const Definition& definition, const Arguments& arguments, double length)
    {
        std::vector<Curve> curves;
        forEachLine(definition, arguments, [&](const auto& name, const auto& items, const auto& place) {
            // Marks where this line's curves begin, so that the loop below leaves those of earlier
            // lines alone.
            const size_t first = curves.size();
            if (name == "do") {
                for (const std::string& item : items)
                    play(split(item), definition, length, curves);
            } else if (name == "events") {
                for (const std::string& item : items)
                    curves.push_back(eventOf(split(item), length));
            } else {
                curves.push_back(parseCurve(name, items, length));
            }
            for (Curve& curve : curves | std::views::drop(first)) {
                // Replaces the place that a played motion's curves got further in: messages name
                // the outermost line, the one in the animation.
                curve.place = place;
                // Only ever switched on, so curves taken from another file's animation stay
                // borrowed through every level that plays them.
                curve.borrowed |= definition.isAnimation && definition.file + 1 != m_files.size();
            }
        });
        return curves;
    }

    static Curve eventOf(const std::vector<std::string>& words, double length)
    {
        if (words.size() != 2)
            throw Error("an event is a time and a name");
        // An event has no value over time: `at` stays empty and must not be called.
        return {words[1], Property::Event, {}, {toTime(words[0], length)}};
    }

    void play(const std::vector<std::string>& words, const Definition& user, double length, std::vector<Curve>& curves)
    {
        const Definition* motion = find(words.at(0), user);
        if (!motion)
            throw Error("there is no motion \"" + words[0] + "\"");
        const Arguments arguments = bind(*motion, words);
        const Playing playing = playingOf(arguments, length);
        // A stated length is stretched or squeezed to fit the cycle: in a motion of length 2
        // played in cycles of 1 second, a key at 1 lands 0.5 into the cycle. Without one, the
        // motion's seconds are the animation's seconds.
        const double ownLength = lengthOf(*motion).value_or(playing.cycle());
        for (const Curve& curve : curvesOf(*motion, arguments, ownLength))
            curves.push_back(played(curve, ownLength, playing));
    }

    std::vector<fs::path> m_files;
    // `find` and `m_open` point into this vector, so it must not grow once the constructor is
    // done.
    std::vector<Definition> m_definitions;
    std::vector<const Definition*> m_open;
    /// The setting of the last file, which is the one being read.
    bool m_complete = true;
};

void collectInputs(const fs::path& file, std::vector<fs::path>& seen, std::vector<fs::path>& inputs)
{
    if (std::ranges::count(seen, file) > 0)
        return;
    // Noted before its includes are followed, so that files including each other come to an end
    // and a file included twice is listed once.
    seen.push_back(file);
    const YAML::Node root = readYaml(file);
    for (const std::string& included : itemsOf(root["include"]))
        collectInputs((file.parent_path() / included).lexically_normal(), seen, inputs);
    // After its includes, which gives them lower indices and so lets this file see and replace
    // their definitions.
    inputs.push_back(file);
}

} // namespace

std::vector<fs::path> animationInputsOf(const fs::path& file, const fs::path& assets)
{
    std::vector<fs::path> seen;
    std::vector<fs::path> inputs;
    if (!fs::exists(file))
        return inputs;
    // Collected first, so the shared motions can be used without an include, and replaced by the
    // files that follow.
    if (const fs::path common = assets / "shared/motions.yaml"; fs::exists(common))
        collectInputs(common, seen, inputs);
    collectInputs(file, seen, inputs);
    return inputs;
}

std::vector<Animation> readAnimations(const fs::path& file, const fs::path& assets)
{
    return AnimationReader(animationInputsOf(file, assets)).read();
}

} // namespace bake
