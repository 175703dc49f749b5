/*
 * Offers clock times, random numbers, click limiting, scene changes and debug lines on top of the
 * engine's services. The click times and the capture flag live in one shared state, and the clicks
 * are timed by the same Clock that gives the dates.
 */
#include "utils/ZQUtils.h"

#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"

#include <iomanip>
#include <map>
#include <sstream>

using namespace engine;

namespace {

struct UtilsState {
    std::map<std::string, std::int64_t> lastClicks;
    bool isCapturingScreen = false;
};

std::string localTimeAs(const char* form)
{
    const std::time_t now = shared<Clock>().calendarTime();
    std::tm local{};
    localtime_r(&now, &local);
    return (std::ostringstream() << std::put_time(&local, form)).str();
}

} // namespace

std::int64_t ZQUtils::millisecond()
{
    return shared<Clock>().milliseconds();
}

std::string ZQUtils::getSystemYMD()
{
    return localTimeAs("%Y%m%d");
}

std::string ZQUtils::getSystemYMDHMS()
{
    return localTimeAs("%Y%m%d%H%M%S");
}

int ZQUtils::randomInt(int count)
{
    // A negative count gives the same range as its positive counterpart.
    return engine::randomInt(std::abs(count));
}

bool ZQUtils::canClick(std::string_view key, std::int64_t interval)
{
    const std::int64_t now = millisecond();
    // Stores `now` only for a new key, whose first click is accepted at once whatever the
    // interval.
    const auto [last, isFirst] = shared<UtilsState>().lastClicks.try_emplace(std::string(key), now);
    // A refused click leaves the stored time alone, so rapid clicking does not prolong the wait.
    // With an interval of 500 and a click accepted at 1000, 1500 is still refused and 1501
    // accepted.
    if (!isFirst && now - last->second <= interval)
        return false;
    last->second = now;
    return true;
}

bool ZQUtils::canClick(std::int64_t interval)
{
    return canClick("_default_", interval);
}

void ZQUtils::showScene(Scene* scene, float duration)
{
    // Only a duration of exactly 0 skips the fade.
    if (duration == 0.f)
        director().replaceScene(scene);
    else
        director().replaceScene(FadeTransition::create(duration, scene));
}

bool ZQUtils::isCaptureScreen()
{
    return shared<UtilsState>().isCapturingScreen;
}

void ZQUtils::setCaptureScreen(bool capturing)
{
    shared<UtilsState>().isCapturingScreen = capturing;
}

void ZQUtils::log(std::string_view function, std::string_view message)
{
    engine::log::write(engine::log::Level::Debug, "ZQUtils", fmt::format("{}: {}", function, message));
}

void ZQUtils::log(std::string_view function, std::string_view message, int number)
{
    log(function, fmt::format("{} {}", message, number));
}
