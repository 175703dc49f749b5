#pragma once

#include "core/page/PBase.h"
#include "games/common/Bones.h"
#include "games/common/CloseUp.h"
#include "games/common/Shower.h"
#include "games/common/SlidingDish.h"
#include "games/common/StepBook.h"
#include "games/common/Tools.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ClippingNode;
class Sprite;
} // namespace engine
class LayoutParts;

/// What the zebra's treatment has come to. The screen keeps it for others to read; its own flow runs on its steps.
enum class HealZebraState { Waiting, Washing, Pulling, Scrubbing, Sewing, Bandaging, Cured };

/// The zebra with a javelin in its side, three muddy blots on its coat and a broken leg that only the x-ray shows. Five
/// tools of the screen's own bar treat it: the soap (then the elephant's shower), the gloves, the brush, the needle
/// with its sewing close-up, and the x-ray with the bone close-up and the bandage. Each group below has a source file
/// of its own. Nodes are borrowed from the layout unless held by a `Ref`.
class P010_Heal : public PBase {
public:
    static constexpr int kPage = 1010;
    static constexpr const char* kLayout = "game/json/P010_HealZebra.json";
    static constexpr const char* kZebra = "game/skeleton/zebra/zebra";

    enum ToolTag { kSoapTool = 0, kGlovesTool = 1, kXrayTool = 2, kBrushTool = 3, kNeedleTool = 4 };
    static constexpr int kMarkTag = 5810;
    static constexpr int kFractureTag = 5811;
    static constexpr int kRollTag = 5812;
    static constexpr int kWrapTag = 5813;
    static constexpr int kUpperBoneTag = 6003;
    static constexpr int kLowerBoneTag = 6004;
    /// The user tag of a blot that is lathered or brushed away.
    static constexpr float kTreatedTag = 2;
    static constexpr int kBlots = 3;
    static constexpr int kStitches = 5;
    static constexpr int kWraps = 3;
    static constexpr int kLatherFull = 300;

    ~P010_Heal() override;
    bool init() override;
    /// Leaves an open close-up first.
    void keyBackClicked() override;

    virtual HealZebraState getCurrentHealState() const { return m_healState; }
    virtual void setCurrentHealState(HealZebraState state) { m_healState = state; }

    ZQSkeletonAnimation* zebra() const { return m_zebra; }
    /// The angle at which a piece of the broken bone drops into place.
    float boneTarget(const ZQSprite& piece) const
    {
        return &piece == m_upperBone ? m_upperBoneTarget : m_lowerBoneTarget;
    }

protected:
    void allCureIsOK() override;
    void onAnimationCompleted(engine::Node* skeleton, int track) override;

private:
    // The scene, the steps and the end (P010_Heal.cpp).

    void loadJsonLayer(LayoutParts& parts);
    void initWashSkeleton(LayoutParts& parts);
    void initHurtLayer(LayoutParts& parts);
    void initMedicalRecord();
    void initClippingZone(LayoutParts& parts);
    void update(float seconds);
    /// One unit of work done on the step.
    void removeSprite(engine::Node* node, std::string_view step);
    void removeSpriteAndPlayParticleEffect(engine::Node* node, std::string_view step);
    /// Finishes the step once its units are used up; a step counts once.
    void cureIsOK(std::string_view step);
    void getHealPosAndBeginListen(std::string_view step);
    void stopHealGlove();
    /// The zebra stands still while a tool is held, and from the find of the fracture to the last wrap.
    void freezeZebra(bool frozen);
    void lowerToolBar(bool lowered);

    // What all tools share (Tools.cpp).

    void initToolBar(LayoutParts& parts);
    Tool* registToolBarTouchEvent(LayoutParts& parts, std::string_view name, ToolTag tag, std::string_view step,
                                  bool mayShake, engine::Vec2 glovePoint);
    void onTouchToolBegin(Tool& tool);
    bool onTouchToolMoveing(Tool& tool, ZQTouchEvent& event);
    void onTouchToolEnd(Tool& tool);
    /// A tool is back in the bar: its picture at rest, the page enabled, and its step counted once its work is done.
    void toolLanded(Tool& tool);
    void takeUp(Tool& tool, std::string_view step);
    bool isDone(std::string_view step) const { return m_steps.isFinished(step); }

    // The soap and the shower (Soap.cpp).

    bool moveSoap(Tool& soap);
    void releaseSoap(Tool& soap);
    void addZebraBodyBubble(Tool& soap, int count);
    ZQSprite* addBubbleIntoZebra(engine::Node& layer, engine::Vec2 worldPoint, int tag);
    void onTouchSkeletonBegin();
    void onTouchSkeletonEnd();
    void tick();
    void removeLayerVectorBubble();
    void onRemoveFinalOneBubbleInVector();
    void washedAway();

    // The gloves and the javelin (Gloves.cpp).

    bool moveGloves(Tool& gloves);
    void pullJavelin(Tool& gloves);
    bool carryJavelin(Tool& gloves);
    void dropJavelin(Tool& gloves);
    void releaseGloves(Tool& gloves);
    engine::Vec2 javelinWorldPoint() const;

    // The brush (Brush.cpp).

    bool moveBrush(Tool& brush);

    // The x-ray, the bone close-up and the bandage (Xray.cpp).

    bool moveXray(Tool& xray);
    void releaseXray(Tool& xray);
    void DealWithBadBone();
    /// By the back key, the close-ups close before their work is done, keeping the bones set and the stitches made:
    /// the x-ray must find the fracture again, or the needle come back to the wound. False with neither open.
    bool leaveCloseUp();
    void registBoneTouchEvent(ZQSprite* piece);
    bool onTouchBoneMoveing(ZQSprite& piece, ZQTouchEvent& event);
    void setBone(ZQSprite& piece, float rotation);
    void onTouchBangdageBegin();
    bool onTouchBangdageMoveing(ZQTouchEvent& event);

    // The needle and the suture close-up (Needle.cpp).

    bool moveNeedle(Tool& needle);
    void releaseNeedle(Tool& needle);
    void DealWithSutureWound();
    void onTouchSutureBegin();
    bool onTouchSutureMoveing(ZQTouchEvent& event);
    void onTouchSutureEnd();
    void stitch(int stitchNumber);
    void startSuturing();
    void endSuturing();

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    HealZebraState m_healState = HealZebraState::Waiting;

    ZQSkeletonAnimation* m_zebra = nullptr;
    ElephantShower m_shower;
    ZQSprite* m_showerArea = nullptr;
    bool m_isZebraFrozenForBones = false;

    engine::Node* m_toolBar = nullptr;
    engine::Node* m_xrayPicture = nullptr;
    engine::Node* m_cured1 = nullptr;
    engine::Node* m_cured2 = nullptr;
    engine::Node* m_arrowLayer = nullptr;
    engine::Ref<engine::Node> m_boneLayer;
    engine::Ref<engine::Node> m_sutureLayer;
    CloseUp m_boneCloseUp;
    CloseUp m_sutureCloseUp;
    engine::Node* m_bodyLayer = nullptr;
    engine::Ref<engine::ClippingNode> m_clipping;
    engine::Sprite* m_stencil = nullptr;

    Tool* m_soap = nullptr;
    Tool* m_gloves = nullptr;
    Tool* m_xray = nullptr;
    Tool* m_brush = nullptr;
    Tool* m_needle = nullptr;

    ZQSprite* m_javelin = nullptr;
    ZQSprite* m_glovesOnJavelin1 = nullptr;
    ZQSprite* m_glovesOnJavelin2 = nullptr;
    SlidingDish m_dish;
    engine::Vec2 m_halfJavelin;
    /// Where the gloves grip, in every picture of theirs.
    engine::Vec2 m_glovesAnchor;

    std::array<engine::Ref<ZQSprite>, kBlots> m_latherBlots;
    std::array<engine::Ref<ZQSprite>, kBlots> m_stripeBlots;
    std::vector<BoneRider> m_riders;
    /// The javelin, while it is in the wound.
    BoneRider m_arrowRider;
    std::vector<ZQSprite*> m_bubbles;
    float m_shrinkSeconds = 0.2f;
    const std::array<engine::Ref<ZQSprite>, kBlots>* m_hintBlots = nullptr;

    ZQSprite* m_wound1 = nullptr;
    ZQSprite* m_wound2 = nullptr;
    ZQSprite* m_sutureNeedle = nullptr;
    ZQSprite* m_guide = nullptr;
    std::array<ZQSprite*, kStitches> m_lines{};

    ZQSprite* m_goodBone = nullptr;
    ZQSprite* m_upperBone = nullptr;
    ZQSprite* m_lowerBone = nullptr;
    float m_upperBoneTarget = 0;
    float m_lowerBoneTarget = 0;

    engine::Node* m_bandageLayer = nullptr;
    std::vector<engine::Node*> m_wraps;
    engine::Node* m_mark = nullptr;
    engine::Node* m_fracture = nullptr;
    engine::Vec2 m_fracturePlace; ///< Where it was found; it leaves the screen while the bones are set.
    ZQSprite* m_roll = nullptr;
    engine::Vec2 m_bandStart;
    engine::Vec2 m_bandEnd;

    int m_coveredBlots = 0;
    int m_brushedBlots = 0;
    int m_bonesSet = 0;
    int m_sutureProgress = 0;
    std::int64_t m_lastBatchMillis = 0;

    bool m_isLatherFull = false;
    bool m_isLoopingSound = false;
    bool m_isStitchLocked = false;
    bool m_isArrowOut = false;
    bool m_areGlovesDone = false;
    bool m_areGlovesGripping = false;
    bool m_hasCarryStarted = false;
    bool m_isFound = false;
    bool m_isNeedleAtWound = false;
    bool m_isSwipeLocked = false;
};
