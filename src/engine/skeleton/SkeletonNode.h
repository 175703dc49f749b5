#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Tracks.h"

namespace engine {

class Shader;

/// Animates and draws a skeleton around its own origin; its content size is 0 unless set. It animates while it is in
/// the running scene, hidden or not, until a cleanup ends its update.
///
/// Asking for a bone, slot, skin or animation that the skeleton lacks logs an error and does nothing; the `has` queries
/// are for what may be absent.
class SkeletonNode : public Node {
public:
    /// Null when `data` is null or a page of its atlas cannot be loaded.
    static SkeletonNode* create(SkeletonData* data);

    /// Keeps `data` alive. Its atlas must have its textures.
    explicit SkeletonNode(SkeletonData& data);
    ~SkeletonNode() override;

    Skeleton& skeleton() { return m_skeleton; }
    const Tracks& tracks() const { return m_tracks; }

    /// Valid as long as this node.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    bool hasBone(std::string_view name) { return m_skeleton.findBone(name) != nullptr; }
    bool hasAnimation(std::string_view name) const { return m_skeleton.data().findAnimation(name) != nullptr; }

    /// The empty name means the default skin.
    void setSkin(std::string_view name);
    /// Bones show their new pose after the next update.
    void setToSetupPose();
    void setBonesToSetupPose() { m_skeleton.setBonesToSetupPose(); }
    void setSlotsToSetupPose() { m_skeleton.setSlotsToSetupPose(); }

    /// See `Tracks`. The empty name starts nothing and is no error.
    void setAnimation(int track, std::string_view name, bool loop);
    void queueAnimation(int track, std::string_view name, bool loop, float delay);
    void clearTrack(int track) { m_tracks.clear(track); }
    void clearTracks() { m_tracks.clearAll(); }
    void setMix(std::string_view from, std::string_view to, float duration);

    /// 0 holds every animation where it is.
    void setTimeScale(float scale) { m_timeScale = scale; }
    /// Runs in every step. Call it with 0 to read bone positions or the bounding box right after a change.
    void update(float seconds) override;

    /// Around the pictures on show, in the parent's space.
    Rect getBoundingBox() const override;

    /// Null for the standard one. The node keeps it alive.
    void setShader(Shader* shader);
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

protected:
    /// May use any operation of this node, and remove it.
    virtual void onTrackEvent(int /*track*/, TrackEvent, const SkeletonEvent*) {}
    void draw(Renderer& renderer, const Affine& world) override;

private:
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    void reportMissing(std::string_view kind, std::string_view name) const;
    Color4 tintOf(const Slot& slot) const;

    Skeleton m_skeleton;
    Tracks m_tracks;
    float m_timeScale = 1;
    BlendFunc m_blend;
    Ref<Shader> m_shader;
};

} // namespace engine
