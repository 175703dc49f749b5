#pragma once

#include "core/page/TPBase.h"
#include "games/common/Bones.h"
#include "games/common/CloseUp.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Tools.h"

#include <vector>

class LayoutParts;
class ZQSkeletonAnimation;

/// The parrot caught in weeds. The child pulls six weeds off her; then the tray rises with five tools, one a step, to
/// be used in any order, except that the bandage waits for the ice: the ice pack on the lump on her head, the bandage
/// wrapped round it in a close-up, the tweezers that carry five branches to a little dish, the comb for eighteen
/// ruffled feathers and the cloth for four blots of mud. Each tool has a source file of its own.
///
/// The lump, the blots, the branches and the feathers are sprites of the layout that ride her bones.
class P012_Heal : public TPBase {
public:
    static constexpr int kPage = 1012;
    static constexpr const char* kLayout = "game/json/P012_HealParrot.json";
    static constexpr const char* kHeadLayout = "game/json/P012_ParrotHead.json";
    static constexpr const char* kSkeleton = "game/skeleton/parrot/parrot";

    static constexpr const char* kReducingLump = "ReducingLump";
    static constexpr const char* kBandaging = "Bandaging";
    static constexpr const char* kRemovingBranch = "RemovingBranch";
    static constexpr const char* kPreening = "Preening";
    static constexpr const char* kCleaningBlots = "CleaningBlots";

    static constexpr int kWeeds = 6;
    /// A weed is off once its middle is this far from hers.
    static constexpr float kWeedReach = 240;
    /// The tray waits this far below its place until the weeds are off.
    static constexpr float kTrayDrop = 300;
    /// Where each tool works, from the middle of its picture.
    static constexpr engine::Vec2 kTweezersTip{-50, 40};
    static constexpr engine::Vec2 kClothReach{0, 50};
    /// Half the side of the square around the working point that must meet what a tool treats.
    static constexpr float kLumpReach = 5;
    static constexpr float kClothArea = 25;
    /// How far the bandage's end swings either side of the lump in the close-up.
    static constexpr float kStripSwing = 65;
    static constexpr int kStrokesPerFeather = 2;
    static constexpr int kRubStroke = 2;
    static constexpr int kCleanOpacity = 14;
    /// Where the hint hand shows the ice pack, when the bandage is tried first.
    static constexpr engine::Vec2 kIceHint{400, 160};

    ~P012_Heal() override;
    bool init() override;

    ZQSprite* getToolByName(std::string_view name) const;

protected:
    void tipStart() override {}
    void gameFinished() override;

private:
    // The page and the parrot (P012_Heal.cpp).

    bool initParrot();
    void initRiders(LayoutParts& parts);
    void updatePoint(float seconds);
    void aniCompleted(ZQSkeletonAnimation* skeleton, int track);
    ZQSkeletonAnimation* parrot() const;
    void play(std::string_view animation, bool loop) const;

    // Weeds.cpp

    bool initWeeds(LayoutParts& parts);
    void weedOnTouchAble(ZQSprite* weed, const engine::Touch& touch);
    void weedOnMoving(ZQSprite* weed, ZQTouchEvent& event);
    void weedOnMoveEnd(ZQSprite* /*weed*/, ZQTouchEvent& /*event*/) {}

    // The ailments (Diseases.cpp).

    bool initDisease(LayoutParts& parts);
    bool initSmallDish(LayoutParts& parts);
    bool initParrotHead();

    // The tray and what all tools share (Tools.cpp). The toolbox calls the four handlers of the page base; the pick-up
    // points at what the tool treats, and the drag leads on to each tool's file by its step.

    bool initTools(LayoutParts& parts);
    void toolOnTouchAble(ZQSprite* tool, const engine::Touch& touch) override;
    void toolOnMoving(ZQSprite* tool, ZQTouchEvent& event) override;
    /// Sends the tool home unless its step is under way, frees the bandage, and reports a step that has no units left.
    void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event) override;
    void onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record) override;
    void moveInDishTool();
    void moveOutDishTool();
    void openToolMoveAble(ZQSprite* tool) override;
    void setToolsEnabled(bool on, std::string_view except);
    void pointAtRandom(const Targets& targets, int left);
    Tool& toolFor(ZQSprite* tool) const { return *m_toolbox.of(tool); }
    MedicalRecord& recordOf(ZQSprite* tool) const { return toolFor(tool).record(); }
    /// Its release handling, as if the finger had left it.
    void endTool(ZQSprite* tool);
    void lockTool(ZQSprite* tool, bool locked) { m_toolbox.lock(toolFor(tool), locked); }

    // Ice.cpp

    /// Whether the tool's middle has reached the lump on her body: if so, the tip arrow stops and the tool is locked.
    bool takeToTheLump(ZQSprite* tool);
    void onReducingLump(ZQSprite* tool);
    void reduceLumpEnd(ZQSprite* tool);

    // Bandage.cpp

    void onBandaging(ZQSprite* tool);
    /// By the back key, before the last wrap: the bandage goes home, and the lump can be bandaged again.
    void leaveHead();
    void fasciaOnTouchAble(ZQSprite* strip, const engine::Touch& touch);
    void fasciaOnMoving(ZQSprite* strip, ZQTouchEvent& event);
    void fasciaOnMoveEnd(ZQSprite* /*strip*/, ZQTouchEvent& /*event*/) {}

    // Tweezers.cpp

    void onRemovingBranch(ZQSprite* tool);
    void removeBranchEnd();
    void moveInSmallDish(bool clear);
    void moveOutSmallDish();

    // Comb.cpp

    void onPreening(ZQSprite* tool);

    // Cloth.cpp

    void onCleaningBlots(ZQSprite* tool);

    StepBook m_steps{*this};
    Toolbox m_toolbox{*this, m_steps};

    ZQSprite* m_parrotBox = nullptr;
    engine::Rect m_parrotRect;
    int m_weedsCleared = 0;

    Targets m_branches;
    Targets m_feathers;
    Targets m_blots;
    ZQSprite* m_lump = nullptr;
    ZQSprite* m_lumpOk = nullptr;
    engine::Ref<ZQSprite> m_heldBranch;

    /// A feather sticks out at an angle of its own until it is combed flat.
    struct FeatherRider {
        ZQSprite* feather = nullptr;
        BoneRider ruffled;
        BoneRider flat;
    };
    std::vector<BoneRider> m_riders;
    std::vector<FeatherRider> m_featherRiders;

    ZQSprite* m_smallDishSprite = nullptr;
    bool m_isSmallDishIn = false;

    CloseUp m_headCloseUp;
    ZQSprite* m_fascia = nullptr;
    ZQSprite* m_headLump = nullptr;
};
