/*
 * Parses the keys of a track into a `Curve` and lays a motion's curve over the time of the
 * animation that plays it. `parseCurve` reads each text with `parseKey` and `parseValue` and
 * captures the sorted keys in the curve's `at`, which samples them through `sampleAt`. `played`
 * wraps that function in another that maps the outer time to a time inside a cycle, and maps the
 * key times the opposite way. The two mappings must agree, or the key times would miss the places
 * where the curve jumps.
 */
#include "motion/Curves.h"

#include "svg/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace bake {
namespace {

using Ease = double (*)(double);
using std::numbers::pi;

double bounce(double t)
{
    // The fall and three rebounds, each a parabola.
    const double x = 2.75 * t;
    const auto arc = [x](double middle, double top) { return (x - middle) * (x - middle) + top; };
    return x < 1 ? x * x : x < 2 ? arc(1.5, 0.75) : x < 2.5 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

// Each maps the way from one key to the next, 0 to 1, to how much of the change is done. "back"
// and "elastic" pass 1 on the way: "back" is at 1.0875 halfway. "step" stays at 0, so the value
// changes only when the next key is reached.
const std::map<std::string, Ease> kEases = {
    {"smooth", [](double t) { return (1 - std::cos(pi * t)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return 1 - std::cos(pi * t / 2); }},
    {"out", [](double t) { return std::sin(pi * t / 2); }},
    {"step", [](double) { return 0.0; }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"bounce", bounce},
    {"elastic", [](double t) { return 1 - std::pow(2, -10 * t) * std::cos(t * 20 * pi / 3); }},
};

/// A track's name, and which of the property's numbers its values are.
struct Kind {
    Property property;
    size_t first = 0;
    // How many words a key's value has. A color is one word, though it fills four numbers.
    size_t count = 1;
};

const std::map<std::string, Kind> kKinds = {
    {"rotate", {Property::Rotate}}, {"move", {Property::Move, 0, 2}},   {"x", {Property::Move}},
    {"y", {Property::Move, 1}},     {"scale", {Property::Scale, 0, 2}}, {"alpha", {Property::Tint, 3}},
    {"color", {Property::Tint}},    {"show", {Property::Show}},
};

struct Key {
    double time;
    Sample sample;
    // Shapes the stretch that ends at this key, not the one that starts here.
    Ease ease;
};

Sample parseValue(const std::string& track, const std::vector<std::string>& words)
{
    const Kind& kind = kKinds.at(track);
    if (words.size() != kind.count && !(track == "scale" && words.size() == 1))
        throw Error("a key of " + track + " is a time and " + (kind.count == 1 ? "one value" : "two values"));
    if (track == "show")
        return {.shown = words[0] == "-" ? std::nullopt : std::optional(words[0])};
    if (track == "color") {
        const Color color = toColor(words[0]);
        return {{color.red, color.green, color.blue, color.alpha}};
    }
    // Numbers that the track does not name stay neutral, so "x" leaves y alone.
    Sample sample{neutral(kind.property)};
    for (size_t i = 0; i < kind.count; ++i) {
        // A motion may put a minus before a parameter that is itself negative.
        const std::string& word = words[std::min(i, words.size() - 1)];
        sample.numbers[kind.first + i] = toNumber(word.substr(word.starts_with("--") ? 2 : 0));
    }
    return sample;
}

Key parseKey(const std::string& track, std::vector<std::string> words, bool isOnlyKey, double length)
{
    Key key{0, {}, kEases.at(track == "show" ? "step" : "smooth")};
    // Skipped for "show", where a last word such as "in" or "step" is the name of an alternative.
    if (track != "show" && !words.empty() && kEases.contains(words.back())) {
        key.ease = kEases.at(words.back());
        words.pop_back();
    }
    // An only key may leave out its time and then holds from 0. "8" is a value for "rotate", while
    // "0.5 8" has one word too many and so starts with a time. For "scale", "1 2" is x and y, but
    // "50% 2" is a time and one value.
    if (!words.empty() && (!isOnlyKey || words.size() > kKinds.at(track).count || words[0].ends_with('%'))) {
        key.time = toTime(words[0], length);
        words.erase(words.begin());
    }
    key.sample = parseValue(track, words);
    return key;
}

Sample sampleAt(const std::vector<Key>& keys, double time)
{
    // The first key is at 0 and the time is not let below 0, so there is always a previous key.
    // `next` is strictly later than `previous`, which keeps the division below from dividing by
    // zero. Of several keys at one time the last one wins, and after the last key its value holds.
    const auto next = std::ranges::upper_bound(keys, std::max(time, 0.0) + 1e-9, {}, &Key::time);
    const Key& previous = *std::prev(next);
    Sample sample = previous.sample;
    if (next != keys.end()) {
        const double along = next->ease((time - previous.time) / (next->time - previous.time));
        for (size_t i = 0; i < sample.numbers.size(); ++i)
            sample.numbers[i] = std::lerp(sample.numbers[i], next->sample.numbers[i], along);
    }
    return sample;
}

} // namespace

double toTime(const std::string& text, double length)
{
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * length / 100 : toNumber(text);
}

Curve parseCurve(const std::string& name, const std::vector<std::string>& texts, double length)
{
    const size_t dot = name.rfind('.');
    const std::string track = name.substr(dot + 1);
    if (dot == std::string::npos || !kKinds.contains(track))
        throw Error("a track is NAME.rotate, .move, .x, .y, .scale, .show, .alpha or .color");
    Curve curve{name.substr(0, dot), kKinds.at(track).property};
    // An unwritten neutral key at 0: "50% 8" eases up from neutral, and a first key written at 0
    // takes over from it. It also makes the order check below refuse negative times.
    std::vector<Key> keys{{0, {neutral(curve.property)}}};
    for (const std::string& text : texts) {
        const Key key = parseKey(track, split(text), texts.size() == 1, length);
        if (key.time < keys.back().time)
            throw Error("the key \"" + text + "\" is earlier than the one before");
        keys.push_back(key);
        curve.keyTimes.push_back(key.time);
        // For "show", a single "-" key makes the whole curve an interruption. The flag is set for
        // other properties too, as their samples show nothing.
        curve.interrupts |= !key.sample.shown;
    }
    curve.at = [keys](double time) { return sampleAt(keys, time); };
    return curve;
}

Curve played(Curve curve, double length, const Playing& playing)
{
    const Numbers rest = neutral(curve.property);
    curve.at = [=, inner = curve.at](double time) {
        if (time < playing.from)
            return Sample{rest};
        // With from=1, to=3, times=2 and lag=0.25, time 1 gives -0.25 cycles; its floor is -1, so
        // the motion starts three quarters through a cycle.
        const double cycles = (std::min(time, playing.to) - playing.from) / playing.cycle() - playing.lag;
        // The last cycle stays at its end, where the others start again.
        const double whole = time >= playing.to ? std::ceil(cycles - 1e-9) - 1 : std::floor(cycles);
        Sample sample = inner((cycles - whole) * length);
        if (playing.endsEarly && time >= playing.to)
            sample.shown.reset();
        // An amount of 0.5 goes halfway from neutral to the sampled value. What is shown is not
        // scaled.
        for (size_t i = 0; i < rest.size(); ++i)
            sample.numbers[i] = std::lerp(rest[i], sample.numbers[i], playing.amount);
        return sample;
    };

    std::vector<double> inner = std::exchange(curve.keyTimes, {});
    if (curve.property != Property::Event) {
        // Each cycle may jump back to its start, so the start counts as a key time even if no key
        // is there.
        inner.push_back(0);
        curve.keyTimes = {playing.from, playing.to};
    }
    // Whole cycles of lag change nothing. A fraction needs the cycle before the first, whose tail
    // is already playing at `from`: with lag 0.25 and times 2, a key at 0.9 of the length falls at
    // 0.15 and 1.15 cycles, and 2.15 is left out. The times are not in order.
    const double lag = playing.lag - std::floor(playing.lag);
    for (int cycle = lag > 0 ? -1 : 0; cycle < playing.times; ++cycle)
        for (const double time : inner)
            if (const double cycles = cycle + lag + time / length; cycles >= 0 && cycles <= playing.times)
                curve.keyTimes.push_back(playing.from + cycles * playing.cycle());
    return curve;
}

} // namespace bake
