#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <optional>

namespace engine {

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; ///< Always an earlier bone.
    LocalPose setup;
    float length = 0;
    bool inheritScale = true;
    bool inheritRotation = true;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    SlotColor color;
    bool additive = false;
    std::string attachmentName;          ///< What the set-up pose shows; empty for nothing.
    std::vector<Attachment> attachments; ///< Of all skins.
};

/// What a skeleton file holds (docs/formats.md). It never changes once read, so any number of nodes can share it.
struct SkeletonData : RefCounted {
    /// These log an error and give null for a missing or malformed file. Lengths are multiplied by `scale`. They load
    /// no texture, and so may run on any thread.
    static Ref<SkeletonData> fromFiles(const std::string& path, const std::string& atlasPath, float scale = 1);
    static Ref<SkeletonData> fromFile(const std::string& path, Atlas* atlas, float scale = 1);
    static Ref<SkeletonData> fromText(std::string_view text, const std::string& path, Atlas* atlas, float scale = 1);

    const SkeletonAnimation* findAnimation(std::string_view name) const;

    std::string path;
    Ref<Atlas> atlas;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::string> skins;
    std::vector<SkeletonEvent> events;
    std::vector<SkeletonAnimation> animations;
};

} // namespace engine
