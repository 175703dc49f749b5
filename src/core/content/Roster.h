#pragma once

#include "core/content/PageFacts.h"
#include "engine/math/Geometry.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

/// Every game, and every other figure that stands on the hub's map, one row a number: all that the core and the hub
/// know of it. The counts of patients and sites, and so the lengths of the save's lists, follow from the rows.
namespace roster {

enum class Kind {
    /// A patient on the map; its game's page bears its number.
    Patient,
    /// A site on the map, bought with medals; its game is timed.
    Site,
    /// The tent on the map, whose page is the dress-up.
    Tent,
    Chest,
    Signboard,
    Car,
    /// A page that does not stand on the map.
    Page,
};

struct Row {
    int number = 0;
    Kind kind = Kind::Page;

    // On the hub's map.
    /// Its skeleton under game/skeleton/: the `data-skeleton` of its drawing, a patient's in assets/hub/patients/, a
    /// site's in assets/hub/places/.
    std::string_view skeleton;
    /// The scale that the skeleton is built at.
    float scale = 1;
    /// Shrinks the one that stands far back; its skeleton is built that much larger.
    float depthScale = 1;
    /// The box that a tap finds, in shares of the skeleton's.
    engine::Vec2 boxShares{1, 1};
    /// The sound that it greets the car with.
    std::string_view voice;
    /// Makes up for the scale at which the whole creature stands on the map.
    float tipScale = 1;
    /// How near the car comes before its tip shows.
    float tipDistance = 150;

    // Its page.
    PageFacts::Music music;
    /// How long the nurse's mouth moves in the introduction.
    float talkSeconds = 0;
    std::string_view sentence;
    /// Only a timed game has them.
    std::optional<TimeLimits> limits;
};

inline constexpr PageFacts::Music kForest{1};
inline constexpr PageFacts::Music kSurgery{2, 2};
inline constexpr PageFacts::Music kRace{4};

using enum Kind;

/// The patients' and the sites' rows are in the order of the save's lists: a new one goes after the last of its kind.
inline constexpr Row kRows[] = {
    {.number = 1001,
     .kind = Patient,
     .skeleton = "zoo/lion",
     .boxShares = {0.8f, 1},
     .voice = "MainScene:lion",
     .music = kSurgery,
     .talkSeconds = 7,
     .sentence = "The lion never brushes his teeth so now he has some problems. Please help him."},
    {.number = 1002,
     .kind = Patient,
     .skeleton = "zoo/hippo",
     .boxShares = {1, 0.8f},
     .voice = "MainScene:hippo",
     .music = kSurgery,
     .talkSeconds = 4,
     .sentence = "The hippo always lies around in the mud, she needs to be cleaned up."},
    {.number = 1003,
     .kind = Patient,
     .skeleton = "zoo/bear",
     .scale = 2,
     .depthScale = 0.5f,
     .boxShares = {1, 0.6f},
     .voice = "MainScene:bear",
     .tipScale = 2,
     .music = kSurgery,
     .talkSeconds = 6,
     .sentence = "Oh, the poor bear got stung when he was stealing honey. He really needs you."},
    {.number = 1004,
     .kind = Patient,
     .skeleton = "zoo/squirrel",
     .scale = 4,
     .depthScale = 0.25f,
     .voice = "MainScene:squirrel",
     .tipScale = 4,
     .music = kSurgery,
     .talkSeconds = 4,
     .sentence = "There is something wrong with the squirrel's ears. Check her please."},
    {.number = 1005,
     .kind = Patient,
     .skeleton = "zoo/monkey",
     .voice = "MainScene:monkey",
     .music = kSurgery,
     .talkSeconds = 5,
     .sentence = "Emergency! The monkey fell into the water. Do something, doctor!"},
    {.number = 1006,
     .kind = Patient,
     .skeleton = "zoo/elephant",
     .scale = 1.5f,
     .boxShares = {0.7f, 0.8f},
     .voice = "MainScene:elephant",
     .tipDistance = 250,
     .music = kSurgery,
     .talkSeconds = 7,
     .sentence = "Oh, no! Something got into the elephant's nose. Do him a favor and help him please."},
    {.number = 1007,
     .kind = Patient,
     .skeleton = "zoo/boa",
     .scale = 3,
     .depthScale = 0.33f,
     .boxShares = {1.5f, 1},
     .voice = "MainScene:snake",
     .tipScale = 3,
     .music = kSurgery,
     .talkSeconds = 6,
     .sentence = "Oh, my! The egg looks like it's about to hatch soon! Please hurry so you can help it."},
    {.number = 1008,
     .kind = Patient,
     .skeleton = "zoo/panda",
     .scale = 2,
     .depthScale = 0.5f,
     .boxShares = {1.8f, 1.2f},
     .voice = "MainScene:panda",
     .tipScale = 2,
     .music = kSurgery,
     .talkSeconds = 5,
     .sentence = "Help! The panda is trapped in the cage. Let's get him out."},
    {.number = 1009,
     .kind = Patient,
     .skeleton = "zoo/crocodile2",
     .voice = "MainScene:crocodile",
     .music = kSurgery,
     .talkSeconds = 5,
     .sentence = "Oops, the crocodile is caught in the net. Please saw off the net."},
    {.number = 1010,
     .kind = Patient,
     .skeleton = "zoo/zebra",
     .scale = 2,
     .depthScale = 0.5f,
     .voice = "MainScene:zebra",
     .tipScale = 2,
     .music = kSurgery,
     .talkSeconds = 4,
     .sentence = "Oops, the zebra is injured. Please cure him."},
    {.number = 1011,
     .kind = Patient,
     .skeleton = "zoo/giraffe",
     .boxShares = {0.7f, 1},
     .voice = "MainScene:giraffe",
     .music = kSurgery,
     .talkSeconds = 5,
     .sentence = "Help, doctor! The giraffe has hurt his neck trying to reach for the leaves."},
    {.number = 1012,
     .kind = Patient,
     .skeleton = "zoo/parrot",
     .voice = "MainScene:parrot",
     .music = kSurgery,
     .talkSeconds = 5,
     .sentence = "Emergency! The parrot is injured. She really needs you."},
    {.number = 1013,
     .kind = Site,
     .skeleton = "zoo/car02",
     .boxShares = {1, 0.5f},
     .music = kRace,
     .talkSeconds = 5,
     .sentence = "The car always needs maintenance. You'd better get it serviced with the tools here.",
     .limits = TimeLimits{60, 80, 100}},
    {.number = 1014,
     .kind = Site,
     .skeleton = "fire/fire",
     .boxShares = {0.8f, 0.8f},
     .music = kRace,
     .talkSeconds = 5,
     .sentence = "Oh, no! The jungle is on fire. We need to put it out.",
     .limits = TimeLimits{50, 80, 100}},
    {.number = 1015,
     .kind = Site,
     .skeleton = "feed/feed",
     .music = kRace,
     .talkSeconds = 3,
     .sentence = "Come on. Let's feed the animals something delicious.",
     .limits = TimeLimits{10, 15, 25}},
    {.number = 1016,
     .kind = Site,
     .skeleton = "camp/camp",
     .boxShares = {0.9f, 0.9f},
     .music = kRace,
     .talkSeconds = 4,
     .sentence = "It's time to put up the tent. Oh, thanks so much for the parrot's help.",
     .limits = TimeLimits{30, 60, 120}},
    {.number = 1017,
     .kind = Site,
     .skeleton = "duanqiao/duanqiao",
     .music = kRace,
     .talkSeconds = 5,
     .sentence = "Oh, no! The bridge is washed away again. Please rebuild it.",
     .limits = TimeLimits{20, 40, 60}},
    {.number = kDressUpPage,
     .kind = Tent,
     .skeleton = "zhangpeng/zhangpeng",
     .scale = 1.5f,
     .depthScale = 0.56f,
     .boxShares = {0.5f, 0.8f},
     .talkSeconds = 4},
    {.number = 1019, .kind = Chest, .skeleton = "baoxiang/baoxiang", .voice = "MainScene:box"},
    {.number = 1020, .kind = Signboard, .skeleton = "paizi/paizi"},
    {.number = 3001, .kind = Car, .skeleton = "car/car"},
    {.number = kHubPage, .music = kForest},
};

/// Null for a number without a row.
constexpr const Row* find(int number)
{
    const auto* row = std::ranges::find(kRows, number, &Row::number);
    return row != std::end(kRows) ? row : nullptr;
}

constexpr bool is(int number, Kind kind)
{
    // Without pointers, which the sanitizers' checks keep from being constant.
    return std::ranges::any_of(kRows, [&](const Row& row) { return row.number == number && row.kind == kind; });
}

constexpr int count(Kind kind)
{
    return static_cast<int>(std::ranges::count(kRows, kind, &Row::kind));
}

/// The first number of that kind.
constexpr int first(Kind kind)
{
    return std::ranges::find(kRows, kind, &Row::kind)->number;
}

/// Its place among the rows of its kind, which is its place in the save's lists; -1 for a number of another kind.
constexpr int indexOf(int number, Kind kind)
{
    int index = 0;
    for (const Row& row : kRows) {
        if (row.kind != kind)
            continue;
        if (row.number == number)
            return index;
        ++index;
    }
    return -1;
}

/// The numbers of the rows of those kinds, in the table's order.
inline std::vector<int> numbersOf(std::initializer_list<Kind> kinds)
{
    std::vector<int> numbers;
    for (const Row& row : kRows) {
        if (std::ranges::find(kinds, row.kind) != kinds.end())
            numbers.push_back(row.number);
    }
    return numbers;
}

/// Whether a visit to it opens its page: a patient, a site or the tent.
constexpr bool isGame(int number)
{
    return is(number, Patient) || is(number, Site) || is(number, Tent);
}

/// The largest number of a game.
constexpr int lastGame()
{
    int last = 0;
    for (const Row& row : kRows) {
        if (isGame(row.number))
            last = std::max(last, row.number);
    }
    return last;
}

} // namespace roster
