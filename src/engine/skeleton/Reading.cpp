/*
 * Turns the JSON of animations, events and colours into the structures that play them. Names of
 * bones, slots, attachments and events become indices or are checked against the `SkeletonData`,
 * so its lists must be filled before `readAnimation` runs. All timelines go through
 * `readTimeline`, which checks the order of keys and lengthens the shared duration. Whatever does
 * not fit throws `Malformed` and abandons the whole animation.
 */
#include "engine/skeleton/Reading.h"

#include <charconv>
#include <cstdint>

namespace engine::reading {

namespace {

KeyCurve readCurve(Json json)
{
    if (json.text() == "stepped")
        return KeyCurve::stepped();
    // Any other value that is not an array gives the default curve, a straight line.
    if (!json.isArray())
        return {};
    const std::vector<Json> points = json.items();
    if (points.size() != 4)
        throw Malformed("a curve does not have four numbers");
    return KeyCurve::bezier({points[0].number(), points[1].number()}, {points[2].number(), points[3].number()});
}

/// Reads each key's value with `readValue`, and lengthens `duration` to the last key.
template <class Read>
auto readTimeline(Json json, float& duration, Read readValue)
{
    Timeline<decltype(readValue(json))> keys;
    for (const Json key : json.items()) {
        const float time = key["time"].number();
        // The first key is compared with 0, so a negative time is refused. Equal times are
        // allowed; playback then takes the later key.
        if (time < (keys.empty() ? 0 : keys.back().time))
            throw Malformed("keys are not in ascending time");
        keys.push_back({time, readValue(key), readCurve(key["curve"])});
        duration = std::max(duration, time);
    }
    return keys;
}

BoneTimelines readBoneTimelines(Json json, const SkeletonData& data, float scale, float& duration)
{
    const auto angle = [](Json key) { return key["angle"].number(); };
    // Only offsets are lengths, so they alone take the skeleton's scale; angles and factors do
    // not.
    const auto offset = [scale](Json key) { return Vec2{key["x"].number() * scale, key["y"].number() * scale}; };
    // An axis that is left out counts as 1, because the factor multiplies the set-up scale.
    const auto factor = [](Json key) { return Vec2{key["x"].number(1), key["y"].number(1)}; };
    return {indexOf(data.bones, json.key(), "bone"), readTimeline(json["rotate"], duration, angle),
            readTimeline(json["translate"], duration, offset), readTimeline(json["scale"], duration, factor)};
}

SlotTimelines readSlotTimelines(Json json, const SkeletonData& data, float& duration)
{
    const std::size_t slot = indexOf(data.slots, json.key(), "slot");
    const auto color = [](Json key) { return readColor(key["color"]); };
    const auto attachment = [&](Json key) {
        std::string name = key["name"].text().value_or("");
        // An empty name skips the check, so a key can name no picture. Any other must exist for
        // this slot in at least one skin.
        if (!name.empty())
            indexOf(data.slots[slot].attachments, name, "attachment");
        return name;
    };
    return {slot, readTimeline(json["color"], duration, color), readTimeline(json["attachment"], duration, attachment)};
}

// Moved slots take their places first, and the rest fill the gaps in their old order. With four
// slots and slot 0 moved by 2, `order` is first vacant, vacant, 0, vacant, and ends as 1, 2, 0, 3.
std::vector<std::size_t> readDrawOrder(Json key, const SkeletonData& data)
{
    const std::size_t count = data.slots.size();
    const std::size_t vacant = count;
    std::vector<std::size_t> order(count, vacant);
    std::vector<bool> moved(count);
    for (const Json move : key["offsets"].items()) {
        const std::size_t slot = indexOf(data.slots, move["slot"].text().value_or(""), "slot");
        const std::size_t place = slot + static_cast<std::size_t>(move["offset"].integer()); // Wraps when negative.
        // One comparison catches both ends: slot 0 moved by -1 wraps to a huge number, while slot
        // 2 moved by -1 comes back to 1. The other tests refuse two slots in one place and one
        // slot moved twice.
        if (place >= count || order[place] != vacant || moved[slot])
            throw Malformed("a draw order has no place for \"" + data.slots[slot].name + "\"");
        order[place] = slot;
        moved[slot] = true;
    }

    // There are as many gaps as slots that were not moved, so the search finds one each time. It
    // never needs to go back, as the places before `gap` are filled.
    auto gap = order.begin();
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (!moved[slot]) {
            gap = std::find(gap, order.end(), vacant);
            *gap = slot;
        }
    }
    return order;
}

} // namespace

SlotColor readColor(Json json)
{
    const std::string text = json.text().value_or("ffffffff");
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // Eight hexadecimal digits fill the 32 bits exactly. Comparing the end pointer refuses text in
    // which parsing stops early.
    if (text.size() != 8 || std::from_chars(text.data(), end, rgba, 16).ptr != end)
        throw Malformed("\"" + text + "\" is not a colour");
    // Red is in the highest byte and alpha in the lowest: "ff800000" gives 1, about 0.5, 0 and 0.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

SkeletonEvent readEvent(Json json, SkeletonEvent event)
{
    event.intValue = json["int"].integer(event.intValue);
    event.floatValue = json["float"].number(event.floatValue);
    event.stringValue = json["string"].text().value_or(event.stringValue);
    return event;
}

SkeletonAnimation readAnimation(Json json, const SkeletonData& data, float scale)
{
    // The duration in the file is a lower limit, and a negative one becomes 0. The readers below
    // get it by reference and raise it to their last key.
    SkeletonAnimation animation{.name = json.key(), .duration = std::max(json["duration"].number(), 0.f)};
    float& duration = animation.duration;
    for (const Json bone : json["bones"].items())
        animation.bones.push_back(readBoneTimelines(bone, data, scale, duration));
    for (const Json slot : json["slots"].items())
        animation.slots.push_back(readSlotTimelines(slot, data, duration));
    animation.drawOrder = readTimeline(json["drawOrder"], duration, [&](Json key) { return readDrawOrder(key, data); });
    animation.events = readTimeline(json["events"], duration, [&](Json key) {
        // Starts from a copy of the event's definition, so a key needs to state only the values
        // that differ.
        return readEvent(key, data.events[indexOf(data.events, key["name"].text().value_or(""), "event")]);
    });
    return animation;
}

} // namespace engine::reading
