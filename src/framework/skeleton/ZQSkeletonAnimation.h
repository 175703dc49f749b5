#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "framework/skeleton/ZQSkeletonData.h"
#include "framework/touch/ZQNode.h"

/// An animated figure that can be clicked and dragged. Bones, slots, skins, the set-up pose and the time scale are in
/// `engine::SkeletonNode`, and so is the rule for names that the skeleton lacks.
///
///     lion->playAnimation("aniHappy", false);
///     lion->setOnSkeletonCompleted(this, &Page::onLionDone);    // void onLionDone(ZQSkeletonAnimation*, int track)
///     lion->setOnSkeletonCompleted([this] { completeGame(); });
class ZQSkeletonAnimation : public ZQNode<engine::SkeletonNode, ZQInstanceType::Skeleton> {
public:
    using CompletedHandler = ZQHandler<void, int /*track*/>;
    using EventHandler =
        ZQHandler<void, const std::string& /*name*/, float, int, const std::string& /*text*/, int /*track*/>;

    /// Each gives an autoreleased node, or null when a file is missing or malformed.
    static ZQSkeletonAnimation* createWithFile(const std::string& skeletonJson, const std::string& atlasPath,
                                               float scale = 1.f);
    static ZQSkeletonAnimation* createWithFile(const std::string& skeletonJson, engine::Atlas* atlas,
                                               float scale = 1.f);
    static ZQSkeletonAnimation* createWithData(ZQSkeletonData* data);
    static ZQSkeletonAnimation* createWithData(engine::SkeletonData* data);

    using ZQNode::ZQNode;

    /// Shares this node's skeleton data, and keeps it alive.
    ZQSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool copyEvents);
    /// A node that came from files reads them again, at scale 1.
    ZQSkeletonAnimation* clone(bool copyEvents, bool deep) override;

    /// Empty unless the node came from two files.
    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    /// True when the node read its skeleton itself.
    bool isOwnsSkeletonData() const { return m_ownsSkeletonData; }

    // Animations. One touches only what it keys, and the pose stays when it ends or is stopped.

    void playAnimation(std::string_view name, bool loop, int track = 0) { setAnimation(track, name, loop); }
    /// Follows the track's last animation: `delay` seconds after its start when positive, else at its end.
    void addAnimation(std::string_view name, bool loop, int track = 0, float delay = 0.f);
    void stopAnimation(int track = 0) { clearTrack(track); }
    void clearAllAnimation() { clearTracks(); }
    /// Null, without a log line, when there is none.
    const engine::SkeletonAnimation* getAnimation(std::string_view name);

    /// Mixes hold for every track.
    void setAnimationMix(std::string_view from, std::string_view to, float duration, int track = 0);
    /// From each of the names to each other.
    void setAnimationMix(const std::vector<std::string>& names, float duration, int track = 0);

    /// Also for an empty track, and for a loop after its first pass.
    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    /// Empty once a one-shot has ended, and so in its completion handler.
    std::string getPlayingAnimationName(int track = 0) const;
    /// The one last started, ended or not.
    std::string getAnimationName(int track = 0) const;

    // Handlers. A target is not kept alive, and a null one switches the handler off. They may play and stop animations,
    // update the node and remove it.

    /// At the end of every pass, but not of an animation that was replaced first.
    void setOnSkeletonCompleted(Target target, const CompletedHandler& handler);
    void setOnSkeletonCompleted(const CompletedHandler& handler) { m_onSkeletonCompleted = handler; }
    void setOnSkeletonEventsTrigger(Target target, const EventHandler& handler);
    void setOnSkeletonEventsTrigger(const EventHandler& handler) { m_onSkeletonEventsTrigger = handler; }
    void doEventNotify(const std::string& name, float floatValue, int intValue, const std::string& text, int track);

    // Positions are in the parent's space, as if this node were neither scaled nor turned, with the root bone's offset
    // counted twice. Without the bone, slot or picture they are (0, 0), and outputs stay as they are.

    engine::Vec2 getBoneWorldPosition(const engine::Bone* bone);
    engine::Vec2 getBoneWorldPosition(std::string_view name) { return getBoneWorldPosition(findBone(name)); }
    engine::Vec2 getSlotWorldPosition(const engine::Slot* slot);
    engine::Vec2 getSlotWorldPosition(std::string_view name) { return getSlotWorldPosition(findSlot(name)); }
    /// Where the slot's bone lies in its picture, in shares of the picture's size.
    static void getSlotAnchorPoint(const engine::Slot* slot, engine::Vec2& anchor);
    engine::Vec2 getSlotAnchorPoint(std::string_view name);
    /// The size is the picture's, unscaled; the rotation is the bone's own.
    void getSlotInfo(const engine::Slot* slot, engine::Vec2& anchor, engine::Vec2& position, engine::Size& size,
                     float& rotation);
    void getSlotInfo(std::string_view name, engine::Vec2& anchor, engine::Vec2& position, engine::Size& size,
                     float& rotation);

    // Slot images. One is stretched over the slot's set-up picture, and stays until an animation keys the slot's
    // picture or the slots are reset. Without a set-up picture, or with a bad image, the slot is left as it is.

    /// Every picture is drawn as "RGBA8888".
    void setSlotTexture(std::string_view slotName, const std::string& imagePath, std::string_view pixelFormat = {});
    /// Keeps the texture alive while it is the slot's image.
    void setSlotTexture(std::string_view slotName, engine::Texture* texture);
    /// The slot then shows nothing, not even its set-up picture.
    void clearSlotTexture(std::string_view slotName);
    /// Lets go of the slot's image, if it has one.
    void disposeSlotAttachment(engine::Slot* slot);

    // Touch. The hit area is the bounding box, unless one is set.

    /// An area of that size around the anchor, which for a skeleton starts as (0, 0).
    void setTouchAbleSize(engine::Size size);
    bool containsTouchLocation(const engine::Touch& touch) override;
    /// A skeleton is not pinched.
    void touchesBegan(const engine::Touch&) override {}
    void touchesMoved(const engine::Touch&) override {}
    void touchesEnded(const engine::Touch&) override {}
    void touchesCancelled(const engine::Touch&) override {}

    /// A tag of its own, apart from that of `ZQBase`.
    void setUserTag(float tag) { m_skeletonUserTag = tag; }
    float getUserTag() const { return m_skeletonUserTag; }

    engine::Size getContentScaleSize() override { return getBoundingBox().size(); }
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectNotTransform() override;

    void setOpacity2(std::uint8_t /*opacity*/) override {}
    void setColor2(engine::Color3 color) override;
    engine::Color3 getColor2() override { return m_lastColor2; }

    /// These run on a hidden node too. `stopActions` also stops the animation, for good.
    void runActionFadeIn(float duration, float wait, bool changeVisible, int depth, bool stopActions) override;
    void runActionFadeOut(float duration, float wait, bool changeVisible, int depth, bool stopActions) override;
    void runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions) override;

protected:
    void onTrackEvent(int track, engine::TrackEvent event, const engine::SkeletonEvent* key) override;

private:
    struct SlotImage {
        engine::Ref<engine::Texture> texture;
        engine::AtlasRegion region;
        engine::Attachment attachment;
    };

    void copyLookTo(ZQSkeletonAnimation* copy, bool copyEvents);
    void runFade(engine::Ref<engine::Action> fade, float wait, bool stopActions);

    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    bool m_ownsSkeletonData = false;
    engine::Ref<ZQSkeletonData> m_sharedData;
    std::map<const engine::Slot*, SlotImage> m_slotImages;
    std::map<int, std::string> m_trackAnimationNames;

    Target m_completedTarget = nullptr;
    CompletedHandler m_onSkeletonCompleted;
    Target m_eventsTarget = nullptr;
    EventHandler m_onSkeletonEventsTrigger;

    engine::Color3 m_lastColor2;
    float m_skeletonUserTag = -1.f;
};
