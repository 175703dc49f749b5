/*
 * Turns the roster, and a list of values for the decorations, into the rows that entities are
 * looked up in by id. Roster rows come first, without the mere pages, and figureOf gives each its
 * kind and animations; the decorations follow under consecutive ids.
 */
#include "core/content/EntityTemplate.h"

#include <fmt/core.h>

namespace {

using Animations = std::array<const char*, 10>;

constexpr Animations kPatient{"aniIdle", "aniIll", "aniStart", "aniTalk"};
constexpr Animations kNeverIll{"aniIdle", "aniIdle", "aniStart", "aniTalk"};
constexpr Animations kCar{"", "", "", "aniIdle", "aniStart", "aniGo", "aniTurn", "aniOut", "aniIn"};

/// The kind of entity that the map builds for a row, and the animations it has.
struct Figure {
    const char* kind;
    Animations animations;
};

constexpr Figure figureOf(roster::Kind kind)
{
    switch (kind) {
    case roster::Patient:
        return {"creature", kPatient};
    case roster::Site:
        return {"minigame", kPatient};
    case roster::Car:
        return {"avatar", kCar};
    default:
        return {"creature", kNeverIll};
    }
}

// Fifteen values are listed for 21 decorations; the last six are zero.
constexpr std::array<int, 21> kDecorationValues{1, 5, 10, 10, 20, 20, 25, 30, 30, 30, 30, 35, 40, 45, 50};

} // namespace

std::string EntityTemplate::animationName(int index) const
{
    // Index 0 reads slot 3, which is "aniTalk" for a patient but "aniIdle" for the car.
    constexpr std::array kSlots{3, 2, 0, 1, 4, 5, 6, 7, 8, 9};
    return index >= 0 && index < std::ssize(kSlots) ? animations[kSlots[index]] : std::string();
}

std::vector<EntityTemplate> EntityTemplate::makeRows()
{
    std::vector<EntityTemplate> rows;
    for (const roster::Row& entry : roster::kRows) {
        if (entry.kind == roster::Page)
            continue;
        const Figure figure = figureOf(entry.kind);
        EntityTemplate& row = rows.emplace_back();
        row.key = std::to_string(entry.number);
        row.kind = figure.kind;
        row.resource = fmt::format("game/skeleton/{}", entry.skeleton);
        if (entry.scale != 1)
            row.resource += fmt::format(";{:#}", entry.scale);
        // Slots that a figure leaves out are null and end the copying. The car's first three are
        // empty strings, not null, so that the loop goes on to its later slots.
        for (std::size_t slot = 0; slot < row.animations.size() && figure.animations[slot]; ++slot)
            row.animations[slot] = figure.animations[slot];
    }
    // Index 5 makes the row "5006" with the picture "ornamental06" and the value 20.
    for (int index = 0; index < std::ssize(kDecorationValues); ++index) {
        EntityTemplate& row = rows.emplace_back();
        row.key = std::to_string(entity::kFirstDecoration + index);
        row.kind = "ornamental";
        row.resource = fmt::format("ornamental{:02}", index + 1);
        row.value = kDecorationValues[index];
    }
    return rows;
}
