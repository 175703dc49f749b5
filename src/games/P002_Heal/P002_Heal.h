#pragma once

#include "core/page/PBase.h"
#include "games/common/Bones.h"
#include "games/common/Shower.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Tools.h"

#include <vector>

namespace engine {
class ColorLayer;
class ParticleSystem;
class Scene;
} // namespace engine

class ZQSkeletonAnimation;

/// The hippo in the mud. The child first holds the elephant until its shower has washed the mud off; then four tools
/// cure her in any order, except that the laser needs a drained blister first.
///
/// Every node is borrowed from the layout. "hippo" and all that rides her share the space of "cureMainLayer".
class P002_Heal : public PBase {
public:
    static constexpr int kPage = 1002;
    static constexpr const char* kLayout = "game/json/P002_HealHippo.json";

    // What the layout and the skeletons hold for the game.
    static constexpr int kSpotCount = 4;
    static constexpr int kBladderTag = 200;
    static constexpr int kDockedBladderTag = 201; ///< The blister that the syringe sits on.
    static constexpr int kWoundTag = 300;
    static constexpr int kBlobTag = 222;             ///< The cream on a sore spot.
    static constexpr int kParasiteSkeletonTag = 101; ///< In each small bug's place.
    static constexpr int kTearTag = 99;              ///< The splashes on the mud.
    /// Where the second battery's spark must meet a small bug, from the middle of the bug's place.
    static constexpr engine::Vec2 kZapPointFromCentre{5, -36};

    /// The scene holds no page when the page cannot be built.
    static engine::Scene* scene();

    ~P002_Heal() override;
    bool init() override;
    void update(float seconds) override;
    /// Leaves the bugs' close-up first.
    void keyBackClicked() override;

protected:
    void tipStart() override { beginGuideListening(); }
    void allCureIsOK() override;
    void onAnimationCompleted(engine::Node* skeleton, int track) override;

private:
    // The page, the hippo and the hint bubble (P002_Heal.cpp).

    void initOtherParts();
    void initAnimations();
    void initGuides();
    Tool* addTool(std::string_view key, std::string_view tick, ToolHandlers handlers);
    /// Neither locked nor disabled with the others.
    static bool isUsable(const Tool& tool) { return tool.sprite().isEnabled() && !tool.isLocked(); }
    /// Finds the bones that the water, the overlays and the mud ride, once.
    void initRiders();
    /// Keeps them on their bones: the water on the elephant's trunk, and on the hippo every bladder, wound, sore spot
    /// and the bug while shown, and the mud.
    void resetNodePoint();
    void showBubble();
    void checkMark();
    /// A painted blob has not yet been rubbed in.
    bool isOintmentWaiting() const;
    /// A tool let go flies home in this time, with "general:sfx_04".
    static constexpr float kSecondsToTray = 0.2f;

    // Elephant.cpp

    void elephantOnTouch();
    /// The elephant stays where he is.
    static bool elephantOnMoving() { return false; }
    void elephantTouchEnded();
    void sharking();
    void tick();

    // Syringe.cpp

    void initInjector();
    void initBladder();
    void injectorOnTouchAble();
    bool injectorOnWillMoveTo();
    void dockOn(ZQSprite* bladder);
    void injectorOnMoveEnded();
    /// Stops the warning bob, and puts the syringe home unless it is on its way there.
    void settleInjector();
    /// Warns that the laser needs a drained blister first.
    void startInjectorBob();
    void injectorActiveOnTouchAble(const engine::Touch& touch);
    bool injectorActiveOnWillMoveTo(ZQTouchEvent& event);
    void injectorActiveOnMoveEnded() { m_bSoundReady = false; }
    void removeBladder();
    void bladderDismiss(ZQSprite* bladder);

    // Laser.cpp

    void initLaser();
    void laserOnTouchAble();
    bool laserOnWillMoveTo(ZQTouchEvent& event);
    void burn(ZQSprite* wound);
    void laserOnMoveEnded();
    /// Disables the page until the laser has landed, with "general:sfx_04".
    void sendLaserHome();
    bool isLaserTooEarly() const;
    static constexpr float kLaserSecondsHome = 0.3f;

    // Ointment.cpp

    void initInflammation();
    void unguentOnTouchAble();
    bool unguentOnWillMoveTo(ZQTouchEvent& event);
    void unguentOnMoveEnded();
    void drugOnTouchAble();
    bool drugOnWillMoveTo(ZQSprite* blob, ZQTouchEvent& event);
    void drugOnMoveEnded();

    // Battery.cpp

    void initBattery();
    void initparasite();
    void batteryOntouchAble();
    bool batteryOnWillMoveTo();
    void openCloseUp();
    /// By the back key: the bugs zapped stay gone, the battery goes home, and the close-up can be opened again. Once
    /// the last bug is gone it ends by itself. False with the close-up shut.
    bool leaveCloseUp();
    void batteryOnMoveEnded();
    void battery2OntouchAble();
    bool battery2OnWillMoveTo();
    void battery2OnMoveEnded();
    void battery2move();
    void disMissParasite(ZQSprite* parasite);
    void backToBattery();

    /// Creates the particle system from the file, at z 199 in the layout.
    void addParticleEffect(engine::Vec2 point, std::string_view file);
    ZQLayer* layer(std::string_view key) const { return m_jsonLayer->find<ZQLayer>(key); }
    ZQSprite* sprite(std::string_view key) const { return m_jsonLayer->find<ZQSprite>(key); }
    engine::Node* cureMainLayer() const { return m_cureMainLayer; }

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    Tool* m_syringe = nullptr; ///< "injectorLayer"
    Tool* m_laser = nullptr;   ///< "laserLayer"
    Tool* m_tube = nullptr;    ///< "unguentLayer"
    Tool* m_battery = nullptr; ///< "batteryLayer"

    ZQSkeletonAnimation* m_pHippo = nullptr;
    ElephantShower m_shower;
    std::vector<BoneRider> m_riders;
    engine::ParticleSystem* m_pTear = nullptr;
    ZQSprite* m_pMud2 = nullptr; ///< Null once the mud is washed off.
    ZQSprite* m_pBubble = nullptr;
    ZQSprite* m_pLaserGlove = nullptr;
    engine::ColorLayer* m_pMask = nullptr;
    engine::Node* m_cureMainLayer = nullptr;

    Targets m_pBladders;
    Targets m_pRedWounds;
    int m_woundCount = 0; ///< As the layout holds them.
    Targets m_pDoneBladders;
    Targets m_pInflammations;
    Targets m_pParasites;
    ZQSprite* m_pCurBladder = nullptr;
    ZQSprite* m_pCurWound = nullptr;
    ZQSprite* m_pCurNode = nullptr;

    std::int64_t m_nEffectTime = 0;
    std::int64_t m_nBubbleTime = 0;
    float m_fPushProgress = 0;
    int m_nPaintCount = 0;
    engine::Vec2 m_touchBegin;
    bool m_bSoundReady = false;
    bool m_bSyringeDocked = false;
    bool m_bBladderDone = false;
    bool m_bLaserBurning = false;
    bool m_bLaserTooEarly = false; ///< Judged when the laser is picked up, for that whole press.
    bool m_bBubbleAllowed = false;
    bool m_bBatteryOn = false;
    bool m_bInjectorReady = true;
};
