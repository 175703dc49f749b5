#pragma once

#include "motion/Animation.h"

namespace bake {

/// Reads seconds, or a percentage of `length`.
double toTime(const std::string& text, double length);

/// Reads a line such as "head.rotate" with its keys, "0 0" and "50% 8 back".
Curve parseCurve(const std::string& name, const std::vector<std::string>& texts, double length);

/// How a motion is laid over the animation that plays it.
struct Playing {
    double from = 0;
    double to = 0;
    double times = 1;
    double lag = 0;
    double amount = 1;
    /// Whether the animation goes on after `to`. The motion then lets go of the slots that it shows.
    bool endsEarly = false;

    double cycle() const { return (to - from) / times; }
};

/// A curve of a motion that is `length` long, in the time of the animation that plays it.
Curve played(Curve curve, double length, const Playing& playing);

} // namespace bake
