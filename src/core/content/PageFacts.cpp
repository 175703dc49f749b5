#include "core/content/PageFacts.h"

#include "core/content/EntityTemplate.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr PageFacts::Music kForest{1};
constexpr PageFacts::Music kSurgery{2, 2};
constexpr PageFacts::Music kRace{4};

constexpr PageFacts kPages[] = {
    {1001, kSurgery, 7, "The lion never brushes his teeth so now he has some problems. Please help him."},
    {1002, kSurgery, 4, "The hippo always lies around in the mud, she needs to be cleaned up."},
    {1003, kSurgery, 6, "Oh, the poor bear got stung when he was stealing honey. He really needs you."},
    {1004, kSurgery, 4, "There is something wrong with the squirrel's ears. Check her please."},
    {1005, kSurgery, 5, "Emergency! The monkey fell into the water. Do something, doctor!"},
    {1006, kSurgery, 7, "Oh, no! Something got into the elephant's nose. Do him a favor and help him please."},
    {1007, kSurgery, 6, "Oh, my! The egg looks like it's about to hatch soon! Please hurry so you can help it."},
    {1008, kSurgery, 5, "Help! The panda is trapped in the cage. Let's get him out."},
    {1009, kSurgery, 5, "Oops, the crocodile is caught in the net. Please saw off the net."},
    {1010, kSurgery, 4, "Oops, the zebra is injured. Please cure him."},
    {1011, kSurgery, 5, "Help, doctor! The giraffe has hurt his neck trying to reach for the leaves."},
    {1012, kSurgery, 5, "Emergency! The parrot is injured. She really needs you."},
    {1013, kRace, 5, "The car always needs maintenance. You'd better get it serviced with the tools here.",
     TimeLimits{60, 80, 100}},
    {1014, kRace, 5, "Oh, no! The jungle is on fire. We need to put it out.", TimeLimits{50, 80, 100}},
    {1015, kRace, 3, "Come on. Let's feed the animals something delicious.", TimeLimits{10, 15, 25}},
    {1016, kRace, 4, "It's time to put up the tent. Oh, thanks so much for the parrot's help.",
     TimeLimits{30, 60, 120}},
    {1017, kRace, 5, "Oh, no! The bridge is washed away again. Please rebuild it.", TimeLimits{20, 40, 60}},
    {kDressUpPage, {}, 4},
    {kHubPage, kForest},
};

} // namespace

PageFacts PageFacts::of(int number)
{
    const auto* row = std::ranges::find(kPages, number, &PageFacts::number);
    return row != std::end(kPages) ? *row : PageFacts{number};
}

std::string PageFacts::soundGroup() const
{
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
    return number >= entity::kFirstPatient && number < entity::kFirstSite ? std::to_string(number) : std::string();
}
