#pragma once

#include "core/content/Roster.h"
#include "services/config/ConfigDataTemplate.h"

#include <array>

/// Entity ids: the numbers of `roster::kRows`, and the decorations'. A patient's, a site's and the tent's id is also
/// the number of the page that a visit opens.
namespace entity {

constexpr int kFirstPatient = roster::first(roster::Patient);
constexpr int kPatientCount = roster::count(roster::Patient);
constexpr int kFirstSite = roster::first(roster::Site);
constexpr int kSiteCount = roster::count(roster::Site);
constexpr int kCampSite = 1016;
constexpr int kBridgeSite = 1017;
constexpr int kTent = 1018;
constexpr int kChest = 1019;
constexpr int kSignboard = 1020;
constexpr int kCar = 3001;
constexpr int kFirstDecoration = 5001;

static_assert(roster::is(kCampSite, roster::Site) && roster::is(kBridgeSite, roster::Site));
static_assert(roster::is(kTent, roster::Tent) && roster::is(kChest, roster::Chest));
static_assert(roster::is(kSignboard, roster::Signboard) && roster::is(kCar, roster::Car));

/// Its place in the save's lists of patients, or of sites; -1 for another id.
constexpr int patientIndex(int id)
{
    return roster::indexOf(id, roster::Patient);
}
constexpr int siteIndex(int id)
{
    return roster::indexOf(id, roster::Site);
}
constexpr bool isPatient(int id)
{
    return roster::is(id, roster::Patient);
}
constexpr bool isSite(int id)
{
    return roster::is(id, roster::Site);
}

} // namespace entity

/// A row of the table of all that can stand on the hub's map.
struct EntityTemplate : ConfigDataTemplate<EntityTemplate> {
    /// The entity id in decimal.
    std::string key;
    /// "creature", "minigame", "avatar" or "ornamental".
    std::string kind;
    /// A skeleton's path without extension, perhaps followed by ";" and a scale; for a decoration, a picture's name.
    std::string resource;
    int value = 0;
    int secondValue = 0;
    /// Empty where the entity has no such animation.
    std::array<std::string, 10> animations;
    float parallaxFactor = 1.f;

    /// Null for an id without a row.
    static const EntityTemplate* findById(int id) { return find(std::to_string(id)); }
    /// The name for an entity's animation index: 0 talk, 1 start, 2 idle, 3 ill, then the table's order.
    std::string animationName(int index) const;

    static std::vector<EntityTemplate> makeRows();
};
