#include "core/content/EntityTemplate.h"

#include <fmt/core.h>

namespace {

using Animations = std::array<const char*, 10>;

constexpr Animations kPatient{"aniIdle", "aniIll", "aniStart", "aniTalk"};
constexpr Animations kNeverIll{"aniIdle", "aniIdle", "aniStart", "aniTalk"};
constexpr Animations kCar{"", "", "", "aniIdle", "aniStart", "aniGo", "aniTurn", "aniOut", "aniIn"};

struct Figure {
    int id;
    const char* kind;
    const char* skeleton;
    Animations animations;
};

constexpr Figure kFigures[] = {
    {1001, "creature", "zoo/lion", kPatient},
    {1002, "creature", "zoo/hippo", kPatient},
    {1003, "creature", "zoo/bear;2.0", kPatient},
    {1004, "creature", "zoo/squirrel;4.0", kPatient},
    {1005, "creature", "zoo/monkey", kPatient},
    {1006, "creature", "zoo/elephant;1.5", kPatient},
    {1007, "creature", "zoo/boa;3.0", kPatient},
    {1008, "creature", "zoo/panda;2.0", kPatient},
    {1009, "creature", "zoo/crocodile2", kPatient},
    {1010, "creature", "zoo/zebra;2.0", kPatient},
    {1011, "creature", "zoo/giraffe", kPatient},
    {1012, "creature", "zoo/parrot", kPatient},
    {1013, "minigame", "zoo/car02", kPatient},
    {1014, "minigame", "fire/fire", kPatient},
    {1015, "minigame", "feed/feed", kPatient},
    {1016, "minigame", "camp/camp", kPatient},
    {1017, "minigame", "duanqiao/duanqiao", kPatient},
    {1018, "creature", "zhangpeng/zhangpeng;1.5", kNeverIll},
    {1019, "creature", "baoxiang/baoxiang", kNeverIll},
    {1020, "creature", "paizi/paizi", kNeverIll},
    {3001, "avatar", "car/car", kCar},
};

constexpr std::array<int, 21> kDecorationValues{1, 5, 10, 10, 20, 20, 25, 30, 30, 30, 30, 35, 40, 45, 50};

} // namespace

std::string EntityTemplate::animationName(int index) const
{
    constexpr std::array kSlots{3, 2, 0, 1, 4, 5, 6, 7, 8, 9};
    return index >= 0 && index < std::ssize(kSlots) ? animations[kSlots[index]] : std::string();
}

std::vector<EntityTemplate> EntityTemplate::makeRows()
{
    std::vector<EntityTemplate> rows;
    for (const Figure& figure : kFigures) {
        EntityTemplate& row = rows.emplace_back();
        row.key = std::to_string(figure.id);
        row.kind = figure.kind;
        row.resource = fmt::format("game/skeleton/{}", figure.skeleton);
        for (std::size_t slot = 0; slot < row.animations.size() && figure.animations[slot]; ++slot)
            row.animations[slot] = figure.animations[slot];
    }
    for (int index = 0; index < std::ssize(kDecorationValues); ++index) {
        EntityTemplate& row = rows.emplace_back();
        row.key = std::to_string(entity::kFirstDecoration + index);
        row.kind = "ornamental";
        row.resource = fmt::format("ornamental{:02}", index + 1);
        row.value = kDecorationValues[index];
    }
    return rows;
}
