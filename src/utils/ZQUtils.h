#pragma once

#include "engine/actions/Action.h"
#include "utils/ZQBridge.h"
#include "utils/ZQFiles.h"
#include "utils/ZQGeometry.h"
#include "utils/ZQHostServices.h"
#include "utils/ZQOffers.h"
#include "utils/ZQScreenshots.h"
#include "utils/ZQSound.h"
#include "utils/ZQTexts.h"

#include <cstdint>

namespace engine {
class Scene;
}

/// The toolbox that every screen uses: static functions, for the main thread. Each base holds one subject.
class ZQUtils : public ZQBridge,
                public ZQFiles,
                public ZQGeometry,
                public ZQHostServices,
                public ZQOffers,
                public ZQScreenshots,
                public ZQSound,
                public ZQTexts {
public:
    ZQUtils() = delete;

    /// Since 1970.
    static std::int64_t millisecond();
    /// The local date as "20240131", and with the time as "20240131235959".
    static std::string getSystemYMD();
    static std::string getSystemYMDHMS();

    /// Has nothing to do: the engine's one source of chance has seeded itself, or a test has seeded it.
    static void randomize() {}
    /// From 0 to `count` - 1; 0 for 0.
    static int randomInt(int count);

    /// Accepts a click unless one with the same key was accepted within the last `interval` milliseconds.
    static bool canClick(std::string_view key, std::int64_t interval);
    /// The same, with one key that all callers share.
    static bool canClick(std::int64_t interval);

    /// Replaces the running scene by a scene or a transition; with a duration, through a fade.
    static void showScene(engine::Scene* scene, float duration = 0.f);

    /// Reads a property list of flight paths. Each curve is a jump to its first point, then a move of `duration`
    /// seconds to each further one: run it as a `sequence`. A closed curve ends at point 0. Empty for a bad file.
    static std::vector<std::vector<engine::Ref<engine::Action>>> readBezierActionPlist(std::string_view path,
                                                                                       float duration, bool closed);

    /// Set while a screenshot draws a node into its texture.
    static bool isCaptureScreen();
    static void setCaptureScreen(bool capturing);

    /// A debug line tagged "ZQUtils": "function: message", or "function: message number".
    static void log(std::string_view function, std::string_view message);
    static void log(std::string_view function, std::string_view message, int number);
};
