#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <span>

namespace engine {

/// Code may write a bone's pose; it stays until an animation keys it, and shows after the next update.
struct Bone : LocalPose {
    const BoneData* data = nullptr;
    const Bone* parent = nullptr;

    /// In the skeleton's own space, as of the last update.
    float worldX = 0;
    float worldY = 0;
    float worldRotation = 0;
    float worldScaleX = 1;
    float worldScaleY = 1;
    Affine boneToSkeleton;

    Vec2 worldPosition() const { return {worldX, worldY}; }
};

struct Slot {
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    SlotColor color;
    const Attachment* attachment = nullptr; ///< Borrowed; null shows nothing.
};

/// The present pose of one figure. Its bones and slots stay at their addresses for as long as it lives.
class Skeleton {
public:
    /// Starts in the set-up pose, and keeps `data` alive.
    explicit Skeleton(SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData& data() const { return *m_data; }
    std::span<Bone> bones() { return m_bones; }
    std::span<Slot> slots() { return m_slots; }
    std::span<const Slot> slots() const { return m_slots; }

    /// Indices into `slots`, back to front.
    const std::vector<std::size_t>& drawOrder() const { return m_drawOrder; }
    void setDrawOrder(const std::vector<std::size_t>& order) { m_drawOrder = order; }

    /// These give null, without a log line, for a name that the skeleton lacks.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    /// From the current skin, else from the default skin.
    const Attachment* findAttachment(const Slot& slot, std::string_view name) const;

    /// Swaps the pictures on show for their namesakes in that skin; false when there is no such skin. The empty name
    /// means the default skin.
    bool setSkin(std::string_view name);

    void setBonesToSetupPose();
    /// Resets pictures, colours and the draw order.
    void setSlotsToSetupPose();
    void updateWorldTransform();

private:
    Ref<SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_drawOrder;
    std::string m_skin;
};

} // namespace engine
