#pragma once

#include "core/Job.h"

#include <array>
#include <optional>

namespace bake {

enum class Property { Move, Rotate, Scale, Tint, Show, Event };

/// Move: x y. Rotate: degrees. Scale: x y. Tint: red green blue alpha.
using Numbers = std::array<double, 4>;

/// The value that leaves the setup pose as it is.
Numbers neutral(Property property);

struct Sample {
    Numbers numbers{};
    /// For Show: the alternative, or none to leave the choice to the curves below.
    std::optional<std::string> shown;
};

/// How one line of an animation file changes one property over time.
struct Curve {
    /// A bone, slot or node; for an Event, the event's name.
    std::string target;
    Property property;
    std::function<Sample(double time)> at;
    /// Where it may jump or turn a corner; for an Event, when that happens.
    std::vector<double> keyTimes;
    /// A Show curve that interrupts the others for a while, as a blink does. It wins over those that do not.
    bool interrupts = false;
    /// From another figure's animation, so that its target may be missing here.
    bool borrowed = false;
    /// The file and line, for messages.
    std::string place;
};

/// All the curves of an animation that change one property of one thing.
struct Track {
    Property property;
    double length;
    std::vector<const Curve*> curves;

    Numbers at(double time) const;
    /// As few keys as keep straight lines between them within `tolerance` of the curves.
    std::vector<std::pair<double, Numbers>> linearKeys(double tolerance) const;
    /// For Show: the start, and each change.
    std::vector<std::pair<double, std::string>> shownKeys(const std::string& setup) const;
};

struct Animation {
    std::string name;
    double length = 0;
    bool loop = false;
    /// Whether it also keys what only the other animations change.
    bool complete = true;
    std::vector<Curve> curves;

    /// Refers to this animation's curves.
    Track track(const std::vector<std::string>& targets, Property property) const;
};

/// The animations of a file; none if it does not exist.
std::vector<Animation> readAnimations(const fs::path& file, const fs::path& assets);

/// The files that `readAnimations` reads, each after those that it includes.
std::vector<fs::path> animationInputsOf(const fs::path& file, const fs::path& assets);

} // namespace bake
