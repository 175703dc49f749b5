/*
 * Looks a page up in the roster and derives its sound keys and picture name from its number alone.
 */
#include "core/content/PageFacts.h"

#include "core/content/EntityTemplate.h"

#include <fmt/core.h>

PageFacts PageFacts::of(int number)
{
    const roster::Row* row = roster::find(number);
    return row ? PageFacts{number, row->music, row->talkSeconds, row->sentence, row->limits} : PageFacts{number};
}

std::string PageFacts::soundGroup() const
{
    // Page 1013 gives "P013", and so the nurse's key "P013:P013_nurse".
    return number == kHubPage ? "MainScene" : fmt::format("P{:03}", number - 1000);
}

std::string PageFacts::nurseLine() const
{
    return fmt::format("{0}:{0}_nurse", soundGroup());
}

std::vector<std::string> PageFacts::greeting() const
{
    if (number == kHubPage)
        return {"MainScene:forest_2", "MainScene:map_nurse1"};
    return {nurseLine()};
}

std::string PageFacts::pictureName() const
{
    // Patients' pictures are named by number, such as "1001".
    return entity::isPatient(number) ? std::to_string(number) : std::string();
}
