#pragma once

#include "framework/layout/ZQLayerJson.h"

/// The nurse, in the clothes that the child chose last. Her position places her middle.
class DressModel : public ZQLayerJson {
public:
    /// A clothing item's tag is this plus its number; its user tag is 1 mask, 2 earrings, 3 hat or 4 scarf.
    static constexpr int kItemTagBase = 1000;

    /// Never null: without her files she is empty, and her animations do nothing.
    static DressModel* create();
    using ZQLayerJson::initFromJsonFile;
    virtual bool initFromJsonFile();
    void loadDressModel();
    ZQSkeletonAnimation* querySkeleton() const { return m_skeleton; }

    // Clothes. "Single" means the category of the item handled last. Every setter flushes.

    void loadClothes();
    std::string getSlotPathSingle() const;
    void setSlotPathSingle(std::string_view picture);
    /// The number of the item worn in "mask", "earrings", "hat" or "scarf"; 0 for none.
    static int getItemSelect(std::string_view category);
    void setItemSelect(int item);
    static bool getFirstDress();
    static void setFirstDress(bool first);
    /// Takes off, in memory and with an error, what the saved clothes name but the game does not have.
    static void repairSavedClothes();

    /// Puts the tray's item on, which gives true, or takes it off when it is worn.
    bool onWearSingle(ZQSprite* item);
    /// Praises the child, with sparkles and joy, and counts the piece.
    void onWearSuccess();
    void onPlayChangeParticle();
    /// Whether the praise comes with the sound of changing clothes.
    void setChangeSound(bool on) { m_changeSound = on; }
    /// While on, she speaks up when the child pauses.
    void setDressUpMode(bool on) { m_dressUpMode = on; }

    // Animations.

    void onPlayHappyAni();
    void onPlayNurseTalkAni();
    void onPlayNurseIdle();
    /// Moves her mouth over whatever else she does.
    void playTalkAnimation();
    void stopTalkAnimation();
    void onSkeletonCompleted();
    void scheduleIdle();
    void onPlayIdleAni();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void showInSlot(const std::string& picture);
    void playFromSetupPose(std::string_view animation, bool loop);
    std::string nextPraiseLine();

    ZQSkeletonAnimation* m_skeleton = nullptr;
    int m_category = 1;
    std::int64_t m_entryTime = 0;
    int m_lastPraiseLine = 0;
    bool m_changeSound = true;
    bool m_dressUpMode = false;
};
