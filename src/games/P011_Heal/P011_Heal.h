#pragma once

#include "core/page/PBase.h"
#include "games/common/CloseUp.h"
#include "games/common/StepBook.h"
#include "games/common/Tools.h"

#include <vector>

namespace engine {
class ClippingNode;
class Sprite;
} // namespace engine

class P011_BoneCureLayer;
class P011_Stomach;
class QVJoyStick;

/// The giraffe's four problems; each is also the tag of its sprite in the x-ray.
enum GiraffeCureState : int {
    kBadVertebra = 1,
    kSlippedVertebra = 2,
    kSwallowedMatter = 3,
    kTwistedNeck = 4,
};

/// The giraffe with a hurt neck. The child steers an x-ray window over it with a joystick; a problem that the window
/// comes near is marked, and its cure starts: a vertebra close-up, the stomach, or the neck tools on this screen. Each
/// cure reports back through `cureIsOK`, which counts its step and closes the close-up; after the fourth the giraffe is
/// happy. Each group below has a source file of
/// its own. Nodes are borrowed from the layout.
class P011_Heal : public PBase {
public:
    static constexpr int kPage = 1011;
    static constexpr const char* kLayout = "game/json/P011_HealGiraffe.json";
    static constexpr const char* kSkeleton = "game/skeleton/giraffe/giraffe";
    /// How near the window's centre must come to a problem to find it.
    static constexpr float kFindDistance = 40;
    static constexpr float kHaulDistance = 40;
    static constexpr float kPlasterDistance = 80;
    static constexpr int kHaulTag = 0;
    static constexpr int kTurnPlateTag = 1;
    static constexpr int kPlasterTag = 2;

    ~P011_Heal() override;
    bool init() override;

    void cureIsOK(GiraffeCureState state);
    /// Leaves an open close-up first.
    void keyBackClicked() override;

    // What the play and the tests read.
    int getCuredCount() const { return getFinishedSteps(); }
    int getCurrentCureState() const { return m_cureState; }
    /// The problems not yet found, in the order of the search.
    const std::vector<engine::Ref<ZQSprite>>& getProblems() const { return m_problems; }
    QVJoyStick* getJoyStick() const { return m_joyStick.get(); }
    P011_BoneCureLayer* getBoneCureLayer() const { return m_boneCureLayer.get(); }
    P011_Stomach* getStomach() const { return m_stomach.get(); }
    bool isPlasterReady() const { return m_isPlasterReady; }
    bool isPlasterPlaced() const { return m_isPlasterPlaced; }
    bool isNeckTurned() const { return m_isNeckTurned; }
    bool isNeckDone() const { return m_isNeckDone; }

protected:
    void update(float seconds) override;
    void allCureIsOK() override;
    void onAnimationCompleted(engine::Node* skeleton, int track) override;
    void onNotifyScreenShotBegin() override;
    void onNotifyScreenShotEnd() override;

private:
    // The page, the problems and the cures (P011_Heal.cpp).

    bool loadSceneJsonFile();
    /// By the back key: the close-up closes uncured, and the hunt goes on; the x-ray finds the same problem again.
    /// False with none open.
    bool leaveCloseUp();
    bool initDiseasePosAndType();
    void initClippingZone();
    bool initJoyStick();
    void initXray();
    void showCure(int state);
    void showBoneCureLayer();
    void showStomachCureLayer();
    /// The normal vertebra shows in place of the cured one.
    void cureVertebra(ZQSprite* chosen);
    void forgetProblem(const ZQSprite* problem);

    // The x-ray (XRay.cpp).

    void xRayMoveIn();
    void xRayMoveOut();
    void joyStickControl(engine::Vec2 direction);
    void joyStickControlEnd(engine::Vec2 direction);
    void stateCheck();
    bool findBoneHurt();

    // The neck tools (Neck.cpp).

    void initResetNeck();
    void initNeckTools();
    void registNeckCureTool(ZQSprite* tool);
    static void setNeckToolTouchEnable(ZQSprite* tool, bool enabled);
    void onTouchToolBegin(ZQSprite* tool, const engine::Touch& touch);
    bool onTouchToolMoveing(ZQSprite* tool, ZQTouchEvent& event);
    void onTouchToolEnd(ZQSprite* tool, ZQTouchEvent& event);
    void onHaulMoving(ZQSprite* haul);
    void onTurnPlateMoving(engine::Vec2 finger);
    void onPlasterMoving(ZQSprite* plaster);
    void takeHaulOff(ZQSprite* plate);
    void flyPlasterAway(ZQSprite* plaster);
    void neckTurned();
    /// The bone "rotate", on the screen.
    engine::Vec2 turningPoint();
    void rotateGuide(float seconds = 0);
    void scheduleRotateGuide(float seconds);
    void cancelRotateGuide();

    engine::Node* m_background = nullptr;
    engine::Node* m_xrayGiraffe = nullptr;
    int m_cureState = 0;
    std::vector<engine::Ref<ZQSprite>> m_problems;
    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    /// The vertebra close-up or the stomach, whichever was shown last.
    CloseUp m_closeUp;
    ZQSkeletonAnimation* m_giraffe = nullptr;
    std::vector<engine::Ref<ZQSprite>> m_badVertebrae;
    std::vector<engine::Ref<ZQSprite>> m_slippedVertebrae;
    std::vector<engine::Ref<ZQSprite>> m_normalVertebrae;
    int m_badIndex = 0;
    int m_slippedIndex = 0;
    bool m_isSteering = false;
    ZQSprite* m_rock = nullptr;
    ZQSprite* m_rocker = nullptr;
    engine::Ref<QVJoyStick> m_joyStick;
    engine::Vec2 m_velocity;
    engine::Vec2 m_direction;
    engine::Vec2 m_rockerWorldPosition;
    engine::Ref<engine::ClippingNode> m_clipping;
    engine::Ref<engine::Sprite> m_stencil;
    ZQSprite* m_xray = nullptr;
    ZQSprite* m_hint = nullptr;
    engine::Vec2 m_scrollDelta;
    engine::Vec2 m_backgroundHome;
    float m_scrollRange = 0;
    engine::Ref<P011_BoneCureLayer> m_boneCureLayer;
    engine::Ref<P011_Stomach> m_stomach; ///< Kept, so that it is shown once.
    ZQSprite* m_matter = nullptr;
    std::vector<engine::Vec2> m_stomachPoints;
    ZQSprite* m_headBent = nullptr;
    ZQSprite* m_head = nullptr;
    ZQSprite* m_rotationHint = nullptr;
    ZQSprite* m_neckBent = nullptr;
    ZQSprite* m_neck = nullptr;
    ZQSprite* m_haul = nullptr;
    ZQSprite* m_plaster = nullptr;
    ZQSprite* m_plasterGlow = nullptr;
    ZQSprite* m_haulMarker = nullptr;
    ZQSprite* m_turnPlate = nullptr;
    engine::Vec2 m_haulHome;
    bool m_isPlasterReady = false;
    bool m_isPlasterPlaced = false;
    bool m_isNeckTurned = false;
    bool m_isNeckDone = false;
    float m_plateAngle = 0;
    float m_plateTurned = 0;
};
