/*
 * Turns the JSON text of a skeleton and an already read atlas into one shared SkeletonData. The
 * loaders lead into fromText, which has readSkeleton fill the new object section by section. The
 * readers throw Malformed at bad input, and fromText turns that into a log line and null, so a
 * half-filled skeleton never gets out. The order of the sections matters, because later ones refer
 * by index to bones and slots that must already be in place.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/Reading.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"

namespace engine {

using namespace reading;

namespace {

std::string readName(Json json)
{
    const auto name = json["name"].text();
    if (!name)
        throw Malformed("a bone or slot has no name");
    return *name;
}

// Only the offsets are lengths, so only they are scaled: at a scale of 0.5 an x of 40 becomes 20,
// while a scaleX of 2 stays 2. A missing scale factor counts as 1.
LocalPose readPose(Json json, float scale)
{
    return {json["x"].number() * scale, json["y"].number() * scale, json["rotation"].number(), json["scaleX"].number(1),
            json["scaleY"].number(1)};
}

BoneData readBone(Json json, const SkeletonData& data, float scale)
{
    BoneData bone{.name = readName(json),
                  .setup = readPose(json, scale),
                  .length = json["length"].number() * scale,
                  .inheritScale = json["inheritScale"].boolean(true),
                  .inheritRotation = json["inheritRotation"].boolean(true)};
    // readSkeleton appends a bone after this returns, so the search covers just the bones before
    // it. Neither a later bone nor the bone itself can become the parent.
    if (const auto parent = json["parent"].text())
        bone.parent = indexOf(data.bones, *parent, "earlier bone");
    return bone;
}

SlotData readSlot(Json json, const SkeletonData& data)
{
    return {.name = readName(json),
            .bone = indexOf(data.bones, json["bone"].text().value_or(""), "bone"),
            .color = readColor(json["color"]),
            .additive = json["additive"].boolean(),
            .attachmentName = json["attachment"].text().value_or("")};
}

Attachment readAttachment(Json json, const std::string& skin, const Atlas& atlas, float scale)
{
    // The region is named by the path, else the name, else the entry's key. An entry "hand" with
    // the name "hand-2" and no path shows the region "hand-2", yet is still stored as "hand".
    const std::string regionName = json["path"].text().value_or(json["name"].text().value_or(json.key()));
    const AtlasRegion* region = atlas.findRegion(regionName);
    if (!region)
        throw Malformed("its atlas has no region \"" + regionName + "\"");

    Attachment attachment{readPose(json, scale), json.key(), skin};
    attachment.width = json["width"].number(region->untrimmedSize.width) * scale;
    attachment.height = json["height"].number(region->untrimmedSize.height) * scale;
    attachment.region = region;
    attachment.updateTransform();
    return attachment;
}

void readSkin(Json json, SkeletonData& data, float scale)
{
    // The attachments of every skin land in the one list of their slot. Each carries its skin's
    // name, which tells two skins' entries of the same key apart.
    data.skins.push_back(json.key());
    for (const Json entry : json.items()) {
        SlotData& slot = data.slots[indexOf(data.slots, entry.key(), "slot")];
        for (const Json attachment : entry.items())
            slot.attachments.push_back(readAttachment(attachment, json.key(), *data.atlas, scale));
    }
}

void readSkeleton(Json json, SkeletonData& data, float scale)
{
    if (!json.isObject())
        throw Malformed("it is not a JSON object");
    for (const Json bone : json["bones"].items())
        data.bones.push_back(readBone(bone, data, scale));
    if (data.bones.empty())
        throw Malformed("it has no bones");

    for (const Json slot : json["slots"].items())
        data.slots.push_back(readSlot(slot, data));
    for (const Json skin : json["skins"].items())
        readSkin(skin, data, scale);
    // Waits until all skins are read, since any of them may supply the attachment. The index is
    // dropped; the lookup serves only to reject an unknown name.
    for (const SlotData& slot : data.slots) {
        if (!slot.attachmentName.empty())
            indexOf(slot.attachments, slot.attachmentName, "attachment");
    }

    for (const Json event : json["events"].items())
        data.events.push_back(readEvent(event, {.name = event.key()}));
    for (const Json animation : json["animations"].items())
        data.animations.push_back(readAnimation(animation, data, scale));
}

} // namespace

Ref<SkeletonData> SkeletonData::fromFiles(const std::string& path, const std::string& atlasPath, float scale)
{
    // The temporary Ref lives until the call returns, and by then a successful result holds its
    // own.
    return fromFile(path, Atlas::fromFile(atlasPath).get(), scale);
}

Ref<SkeletonData> SkeletonData::fromFile(const std::string& path, Atlas* atlas, float scale)
{
    const auto text = atlas ? files::read(path) : std::nullopt;
    return text ? fromText(*text, path, atlas, scale) : nullptr;
}

Ref<SkeletonData> SkeletonData::fromText(std::string_view text, const std::string& path, Atlas* atlas, float scale)
{
    if (!atlas)
        return nullptr;
    auto data = make<SkeletonData>();
    data->path = path;
    // Must be set before reading starts, because readSkin finds its regions through it.
    data->atlas = atlas;
    try {
        readSkeleton(JsonDocument(text, path).root(), *data, scale);
    } catch (const Malformed& fault) {
        log::error("{}: malformed skeleton: {}", path, fault.what());
        return nullptr;
    }
    return data;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const
{
    // The pointer leads into the vector, so it is valid only as long as this data. Of two
    // animations with one name, the earlier is found.
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace engine
