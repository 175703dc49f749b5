#pragma once

#include "core/page/PBase.h"
#include "games/common/Bones.h"
#include "games/common/CloseUp.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Throttle.h"
#include "games/common/Tools.h"

#include <array>
#include <map>

class LayoutParts;

/// The netted crocodile. In scene one the saw cuts the rope he hangs by; in scene two the scissors cut the net along
/// the dashed line, the forceps pulls the hook out of his mouth in a close-up, and the laser burns his wounds away.
/// Each group below has a source file of its own. Nodes are borrowed from the layouts.
class P009_Heal : public PBase {
public:
    static constexpr int kPage = 1009;
    static constexpr const char* kLayout = "game/json/P009_HealCrocodile.json";
    static constexpr const char* kCloseUpLayout = "game/json/P009_NurseCrocodile.json";

    /// A tool's kind, which is also its user tag.
    enum class Kind { Saw, Scissor, Scissor2, Forceps, HookForceps, Laser };

    static constexpr float kLeftEyeRadius = 4;
    static constexpr float kRightEyeRadius = 8;

    ~P009_Heal() override;
    bool init() override;

private:
    /// How one half of the cut net flies away.
    struct NetHalf {
        ZQSprite* sprite = nullptr;
        float speedX = 0; ///< Units per second.
        float speedY = 0;
        float turn = 0; ///< Degrees per frame.
        float rotation = 0;
        bool isFaded = false;
    };

    // The scene and the end (P009_Heal.cpp).

    bool initScene() { return initSceneWithJson(kLayout); }
    void initRecords();
    bool initAnimation();
    /// What rides the second crocodile's bones: the wounds, the hook, its sore and the healing.
    void initRiders();
    void tipStart() override { beginGuideListening(); }
    void updatePoint();
    void update(float seconds) override;
    /// Locks the tool for good and counts its step after `wait` seconds, on the page: `first` runs, the tick shows and
    /// the page hears of it.
    void seeRightMark(Tool& tool, float wait, std::function<void()> first = nullptr);
    void oneStepFinished() override;
    void startHappyAnimation();
    void gameFinished();

    // What all tools do (Tools.cpp).

    bool initTools();
    Tool* addTool(LayoutParts& parts, std::string_view name, Kind kind);
    void addHintGlove();
    void toolOnTouchAble(Tool& tool, const engine::Touch& touch);
    bool askForSaw(Tool& tool);
    bool askForScissor(Tool& tool);
    void stopScissor();
    /// Unheard, as a tool that was never let go there.
    void putScissorBack(float seconds);
    bool tool_OnMoving(Tool& tool, ZQTouchEvent& event);
    void toolOnMoveEnded(Tool& tool);
    static void bob(ZQSprite& tool);
    static void blinkForever(engine::Node& node);
    bool isDone(std::string_view step) const { return m_steps.isFinished(step); }
    MedicalRecord& record(std::string_view step) const { return *m_steps.pageRecord(step); }

    // Saw.cpp.

    void pickUpSaw();
    bool sawRope();
    void countSawing(float seconds);
    void sawMoveAgin();
    void scene2Out();
    void releaseSaw();

    // Net.cpp.

    void placeScissor2();
    void pickUpScissor();
    void pickUpScissor2(const engine::Touch& touch);
    bool moveScissor();
    void mscissor2Out();
    void toolMoving(ZQTouchEvent& event);
    void afterCut();
    /// True once the left half has gone.
    bool netOut(float seconds);
    void netMoveOut(float seconds, NetHalf& half, bool towardLeft);
    void netGone();
    void releaseScissor();

    // Hook.cpp.

    bool moveForceps();
    bool showDialog();
    bool reopenDialog();
    /// By the back key, before the hook is in the dish: the forceps go home, and the close-up opens again as it was.
    void leaveDialog();
    void pickUpHookForceps();
    bool pullHook(ZQTouchEvent& event);
    void hookOut();
    bool carryHook(ZQTouchEvent& event);
    static void keepInCloseUp(const ZQSprite& forceps, ZQTouchEvent& event);
    void dialogClose();
    void releaseForceps();

    // Laser.cpp.

    void initRedWound(LayoutParts& parts);
    void moveWoundsWithCrocodile();
    bool askForForceps();
    void pickUpLaser();
    bool moveLaser();
    /// True when the last wound has gone.
    bool burn(ZQSprite& wound);
    void allWoundsGone();
    void releaseLaser();
    void showPen(bool lit);

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    Tool* m_saw = nullptr;
    Tool* m_scissor = nullptr;
    Tool* m_scissor2 = nullptr;
    Tool* m_forceps = nullptr;
    Tool* m_hookForceps = nullptr;
    Tool* m_laser = nullptr;
    ZQSprite* m_hintGlove = nullptr;

    ZQSkeletonAnimation* m_crocodile1 = nullptr;
    ZQSkeletonAnimation* m_crocodile2 = nullptr;
    /// The crocodile whose eyes follow the finger: the first until the rope is sawn.
    ZQSkeletonAnimation* m_eyesOn = nullptr;
    bool m_isNotYetHappy = true;

    engine::Node* m_scene1 = nullptr;
    engine::Node* m_scene2 = nullptr;
    ZQSprite* m_rope = nullptr;
    ZQSprite* m_sawHere = nullptr;
    std::array<ZQSprite*, 2> m_fishingTackle{};

    Throttle m_stringSound;
    float m_sawingSeconds = 0;
    bool m_isSawInPlace = false;
    bool m_isSawing = false;
    engine::Vec2 m_lastSawPosition;

    ZQSprite* m_dashed = nullptr; ///< Null once the net is cut.
    ZQSkeletonAnimation* m_scissorsSkeleton = nullptr;
    engine::Vec2 m_lastTouchPoint;
    bool m_isNetFalling = false;
    std::array<NetHalf, 2> m_netHalves{}; ///< "net2_2" toward the left, then "net2_1" toward the right.

    ZQSprite* m_hook = nullptr; ///< On the crocodile; null once it is out.
    ZQSprite* m_hookSore = nullptr;
    ZQSprite* m_healing = nullptr;
    BoneRider m_hookRider;
    BoneRider m_hookSoreRider;
    BoneRider m_healingRider;
    CloseUp m_closeUp;
    ZQSprite* m_hookBox = nullptr;
    ZQSprite* m_dish = nullptr;
    ZQSprite* m_turnArrow = nullptr;
    bool m_isHookOut = false;
    bool m_isHookInDish = false;

    ZQSprite* m_pen = nullptr;
    ZQSprite* m_beam = nullptr;
    ZQLayer* m_beamEnd = nullptr;
    Targets m_wounds; ///< In layout order; a burnt one leaves.
    std::map<const engine::Node*, BoneRider> m_woundRiders;
    bool m_isLaserSoundDue = false;
};
