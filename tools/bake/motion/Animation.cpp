/*
 * Combines the curves of an animation and reduces them to keys that a player can use.
 * Animation::track picks the curves of one property, Track::at merges them at a moment, and
 * linearKeys and shownKeys sample that over time. Both work in whole ticks and convert back to
 * seconds only for their results.
 */
#include "motion/Animation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

namespace bake {
namespace {

using Key = std::pair<double, Numbers>;

/// Times are compared as whole ticks, so that rounding cannot make two keys of one.
constexpr double kTicksPerSecond = 1000;
constexpr long kTicksPerSample = 16;
/// Rotations are played the short way round.
constexpr double kLargestStep = 120;

// 0.2504 and 0.2496 seconds both become tick 250.
long ticksOf(double time)
{
    return std::lround(time * kTicksPerSecond);
}

/// A time that is past every key that rounds to this tick.
double endOfTick(long tick)
{
    return (tick + 0.501) / kTicksPerSecond;
}

bool isStraight(std::span<const Key> keys, double tolerance)
{
    const auto& [startTime, start] = keys.front();
    const auto& [endTime, end] = keys.back();
    // The limit holds for the first number of any property. A steady turn of 360 in one second
    // moves 5.76 per sample, so a key falls at tick 320 (115.2), because tick 336 would be 120.96
    // away.
    return std::abs(end[0] - start[0]) <= kLargestStep && std::ranges::all_of(keys, [&](const Key& key) {
               const double along = (key.first - startTime) / (endTime - startTime);
               for (size_t i = 0; i < key.second.size(); ++i)
                   if (std::abs(std::lerp(start[i], end[i], along) - key.second[i]) > tolerance)
                       return false;
               return true;
           });
}

} // namespace

Numbers neutral(Property property)
{
    return property == Property::Scale || property == Property::Tint ? Numbers{1, 1, 1, 1} : Numbers{};
}

Numbers Track::at(double time) const
{
    Numbers total = neutral(property);
    // The neutral value tells how curves combine: scales of 2 and 1.5 make 3, rotations of 30 and
    // 15 make 45.
    const bool multiplies = total[0] == 1;
    for (const Curve* curve : curves) {
        const Numbers numbers = curve->at(time).numbers;
        for (size_t i = 0; i < total.size(); ++i)
            total[i] = multiplies ? total[i] * numbers[i] : total[i] + numbers[i];
    }
    return total;
}

std::vector<Key> Track::linearKeys(double tolerance) const
{
    if (curves.empty())
        return {{0, neutral(property)}};
    const long last = ticksOf(length);
    std::set<long> ticks{last};
    for (long tick = 0; tick < last; tick += kTicksPerSample)
        ticks.insert(tick);
    // Sampling a tick to either side of each key catches jumps that the regular grid would blur.
    for (const Curve* curve : curves)
        for (const double time : curve->keyTimes)
            for (const long offset : {-1, 0, 1})
                ticks.insert(std::clamp(ticksOf(time) + offset, 0L, last));

    std::vector<Key> samples;
    // The last sample is taken at the exact length, which its tick may have rounded.
    for (const long tick : ticks)
        samples.emplace_back(tick / kTicksPerSecond, at(tick == last ? length : tick / kTicksPerSecond));
    std::vector<Key> keys{samples.front()};
    // Keeps a sample only when the line from the last key can no longer stretch to the next one.
    // The final sample is always kept.
    for (size_t start = 0, end = 1; end < samples.size(); ++end)
        if (end + 1 == samples.size() || !isStraight(std::span(samples).subspan(start, end + 2 - start), tolerance))
            keys.push_back(samples[start = end]);
    return keys;
}

std::vector<std::pair<double, std::string>> Track::shownKeys(const std::string& setup) const
{
    std::set<long> ticks{0};
    for (const Curve* curve : curves)
        for (const double time : curve->keyTimes)
            ticks.insert(std::clamp(ticksOf(time), 0L, ticksOf(length)));
    std::vector<std::pair<double, std::string>> keys;
    for (const long tick : ticks) {
        std::string shown = setup;
        // Interrupting curves go second so that they override the others; a curve that shows
        // nothing leaves the choice as it was.
        for (const bool interrupts : {false, true})
            for (const Curve* curve : curves)
                if (curve->interrupts == interrupts)
                    shown = curve->at(endOfTick(tick)).shown.value_or(shown);
        if (keys.empty() || keys.back().second != shown)
            keys.emplace_back(tick / kTicksPerSecond, shown);
    }
    return keys;
}

Track Animation::track(const std::vector<std::string>& targets, Property property) const
{
    Track track{property, length};
    // The track points into `curves`, so the animation must outlive it unchanged.
    for (const Curve& curve : curves)
        if (curve.property == property && std::ranges::count(targets, curve.target) > 0)
            track.curves.push_back(&curve);
    return track;
}

} // namespace bake
