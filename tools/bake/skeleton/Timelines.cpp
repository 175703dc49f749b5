/*
 * Converts animation curves into the keyed timelines of a skeleton's JSON. For each animation,
 * addAnimations() collects the event names and checks the curves that aren't borrowed against the
 * rig; then a TimelineMaker goes over the bones and slots, asks keyed() for a track, and writes
 * its keys. Timelines come into being through Value's operator[] and add(), so a bone or slot
 * without keys is not mentioned.
 */
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// How far the keys may stray from the curves: in degrees, in units, and as a factor.
constexpr double kAngleTolerance = 0.06;
constexpr double kMoveTolerance = 0.1;
constexpr double kScaleTolerance = 0.0006;
constexpr double kTintTolerance = 0.01;

bool offers(const Rig::Slot& slot, const std::string& attachment)
{
    return std::ranges::count(slot.attachments, attachment, &Rig::Attachment::name) > 0;
}

template <typename Items>
std::string namesOf(const Items& items)
{
    std::string names;
    // Names with a "#" come from the rig reader and not from the drawing, so they would be no help
    // in a message.
    for (const auto& item : items)
        if (item.name.find('#') == std::string::npos)
            names += " " + item.name;
    return names;
}

void check(const Rig& rig, const Curve& curve)
{
    const bool isShow = curve.property == Property::Show;
    // Tint may name a slot or a bone, so a missing slot falls through to the bone lookup; Show
    // needs a slot.
    const Rig::Slot* slot = isShow || curve.property == Property::Tint ? rig.slot(curve.target) : nullptr;
    if (!slot && (isShow || !rig.bone(curve.target)))
        throw Error(fmt::format("{}: there is no {} \"{}\"; there are:{}", curve.place, isShow ? "slot" : "bone",
                                curve.target, isShow ? namesOf(rig.slots) : namesOf(rig.bones)));
    if (!isShow)
        return;
    // Sampled a moment past the key, so that the name tested is the one shown from there on;
    // "none" needs no attachment.
    for (const double time : curve.keyTimes)
        if (const auto shown = curve.at(time + 1e-6).shown; shown && shown != "none" && !offers(*slot, *shown))
            throw Error(fmt::format("{}: the slot {} has no \"{}\"; it has:{}", curve.place, slot->name, *shown,
                                    namesOf(slot->attachments)));
}

std::string colorText(const Numbers& color)
{
    std::string text;
    // Clamping keeps a channel at two digits: 0.5 gives 128, written as "80", and 1.2 gives "ff".
    for (const double channel : color)
        text += fmt::format("{:02x}", std::lround(255 * std::clamp(channel, 0.0, 1.0)));
    return text;
}

class TimelineMaker {
public:
    TimelineMaker(const Rig& rig, const std::vector<Animation>& all, const Animation& animation)
        : m_rig(rig), m_all(all), m_animation(animation)
    {}

    Value make()
    {
        m_result["duration"] = m_animation.length;
        for (const Rig::Bone& bone : m_rig.bones)
            addBone(bone);
        for (const Rig::Slot& slot : m_rig.slots)
            addSlot(slot);
        addEvents();
        return m_result;
    }

private:
    /// The track, if this animation is to key it.
    std::optional<Track> keyed(const std::vector<std::string>& targets, Property property) const
    {
        const auto changes = [&](const Animation& other) { return !other.track(targets, property).curves.empty(); };
        // A complete animation also keys what only another one changes. If "wave" rotates an arm
        // and a complete "idle" doesn't, "idle" still gets a rotate timeline for it, from a track
        // without curves.
        if (changes(m_animation) || (m_animation.complete && std::ranges::any_of(m_all, changes)))
            return m_animation.track(targets, property);
        return std::nullopt;
    }

    void addBone(const Rig::Bone& bone)
    {
        const auto add = [&](const char* timeline, Value::Object key) {
            m_result["bones"][bone.name][timeline].add(std::move(key));
        };
        // Turning the y axis over reverses the sense of rotation, and a mirror reverses it again:
        // 30 becomes -30, or stays 30 in a mirror.
        if (const auto track = keyed({bone.name}, Property::Rotate))
            for (const auto& [time, value] : track->linearKeys(kAngleTolerance))
                add("rotate", {{"time", time}, {"angle", bone.unit.x < 0 ? value[0] : -value[0]}});
        // Moves are given in the scale of the bone's element: with a unit of -2, 2, a move by 5, 3
        // becomes -10, -6.
        if (const auto track = keyed({bone.name}, Property::Move))
            for (const auto& [time, value] : track->linearKeys(kMoveTolerance))
                add("translate", {{"time", time}, {"x", value[0] * bone.unit.x}, {"y", -value[1] * bone.unit.y}});
        if (const auto track = keyed({bone.name}, Property::Scale))
            for (const auto& [time, value] : track->linearKeys(kScaleTolerance))
                add("scale", {{"time", time}, {"x", value[0]}, {"y", value[1]}});
    }

    void addSlot(const Rig::Slot& slot)
    {
        const auto add = [&](const char* timeline, Value::Object key) {
            m_result["slots"][slot.name][timeline].add(std::move(key));
        };
        // A piece follows its leader's keys; when the name shown isn't among its own attachments,
        // null empties it.
        if (const auto track = keyed({slot.leader}, Property::Show))
            for (const auto& [time, name] : track->shownKeys(slot.setup))
                add("attachment", {{"time", time}, {"name", offers(slot, name) ? Value(name) : Value()}});

        std::vector<std::string> tinted{slot.leader};
        // A tint on a bone reaches the slots of the bones below it, so the ancestors are collected
        // up to the root, whose empty parent ends the loop.
        for (const Rig::Bone* bone = m_rig.bone(slot.bone); bone; bone = m_rig.bone(bone->parent))
            tinted.push_back(bone->name);
        if (const auto track = keyed(tinted, Property::Tint))
            for (const auto& [time, value] : track->linearKeys(kTintTolerance))
                add("color", {{"time", time}, {"color", colorText(value)}});
    }

    void addEvents()
    {
        // Merges the keys of several curves by time; events at equal times keep the order of their
        // curves.
        std::multimap<double, std::string> events;
        for (const Curve& curve : m_animation.curves)
            if (curve.property == Property::Event)
                for (const double time : curve.keyTimes)
                    events.emplace(time, curve.target);
        for (const auto& [time, name] : events)
            m_result["events"].add(Value::Object{{"time", time}, {"name", name}});
    }

    const Rig& m_rig;
    const std::vector<Animation>& m_all;
    const Animation& m_animation;
    Value m_result;
};

} // namespace

void addAnimations(Value& skeleton, const Rig& rig, const std::vector<Animation>& animations)
{
    // Objects from the start, so that without animations both are written as {} and not as null.
    Value events = Value::Object();
    Value timelines = Value::Object();
    for (const Animation& animation : animations) {
        for (const Curve& curve : animation.curves) {
            if (curve.property == Property::Event)
                events[curve.target] = Value::Object();
            else if (!curve.borrowed)
                check(rig, curve);
        }
        timelines[animation.name] = TimelineMaker(rig, animations, animation).make();
    }
    skeleton["events"] = events;
    skeleton["animations"] = timelines;
}

} // namespace bake
