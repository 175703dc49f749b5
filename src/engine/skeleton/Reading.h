#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <stdexcept>

/// What the readers of a skeleton and of its animations share. Private to this folder.
namespace engine::reading {

/// Abandons a file. It never leaves `SkeletonData::fromText`.
struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The place of the item of that name; `kind` says in the log what was looked for.
template <class Item>
std::size_t indexOf(const std::vector<Item>& items, const std::string& name, const std::string& kind)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end())
        throw Malformed("there is no " + kind + " \"" + name + "\"");
    return static_cast<std::size_t>(found - items.begin());
}

SlotColor readColor(Json json);
/// `event` with the values that `json` overrides.
SkeletonEvent readEvent(Json json, SkeletonEvent event);
SkeletonAnimation readAnimation(Json json, const SkeletonData& data, float scale);

} // namespace engine::reading
