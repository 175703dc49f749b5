#pragma once

#include "core/page/PBase.h"
#include "games/common/CloseUp.h"
#include "games/common/Shower.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Tools.h"

namespace engine {
class ParticleSystem;
}
class LayoutParts;

/// The game's own record of a step, which its tools' rules go by.
using CMedicalRecord = MedicalRecord;

/// The timed car repair: the elephant washes the car, and five tools mend it, in any order.
class P013_FixCar : public PBase {
public:
    static constexpr int kPage = 1013;
    static constexpr const char* kLayout = "game/json/P013_FixCar.json";

    static constexpr const char* kCarLine = "s_CarLine";
    static constexpr const char* kCarBroken = "CarBroken";
    static constexpr const char* kCarWound = "CarWound";
    static constexpr const char* kCarTyre = "CarTyre";
    static constexpr const char* kCarOil = "CarOil";
    /// Where the oil comes out, in the gun's picture.
    static constexpr engine::Vec2 kGunNozzle{3, 682};
    /// From the middle of the lacquer can to where it paints.
    static constexpr engine::Vec2 kCanToPaint{-100, 60};

    bool init() override;
    void update(float seconds) override;

    // The game's own records, beside the page's: these do not stand in for the page's lookups.
    // NOLINTBEGIN(bugprone-virtual-near-miss)
    /// Makes the own record of that name the current one. A name without one is one logged error and null.
    virtual CMedicalRecord* findMedicalRecordC(std::string_view name) { return m_steps.findOwn(name); }
    virtual CMedicalRecord* getCurrentMedicalRecordC() const { return m_steps.currentOwn(); }
    // NOLINTEND(bugprone-virtual-near-miss)

protected:
    void tipStart() override { beginGuideListening(); }
    /// The end of a flight home by `restoreToolStatus`: the page in play again, the tool in its z order, silently.
    void onNotifyOverToolRestored(engine::Node* tool) override { enableAfterToolRestored(tool); }

private:
    static constexpr int kToolPriority = -111;
    static constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
    static constexpr float kHeldScale = 1.33f;
    static constexpr float kGaugeSeconds = 0.1f;
    static constexpr float kGaugeLift = 700;

    // The scene and its records (P013_FixCar.cpp).

    bool initScene();
    void initCureRecords();
    /// The pump's counter, hidden, at 0.
    void initTtimer();
    /// The two gauges, out of sight above.
    void initOilAndAirWatch();
    void initCarBroken(LayoutParts& parts);
    void initCarWound(LayoutParts& parts);
    void initCarTyre(LayoutParts& parts);
    MedicalRecord& repair(std::string_view step) const { return *m_steps.record(step); }
    static void parkGauge(ZQSprite* part);
    static void slideGauge(ZQSprite* part, float lift, float seconds = kGaugeSeconds);

    // What all tools share (Tools.cpp).

    bool initTools();
    /// Makes the sprite a tool, at home where it is.
    Tool* addListenner(ZQSprite* sprite, std::string_view step, engine::Node* tick, ToolHandlers handlers);
    // What every tool does first.
    static bool toolOnTouchAble(Tool& tool);
    static std::optional<bool> toolOnMoving(Tool& tool);
    static bool toolOnMoveEnded(Tool& tool);
    static void bringForward(Tool& tool);
    static void playPutDown();

    // The wash (Wash.cpp).

    bool initElephantAnimation();
    void initTip();
    void tishiUpdate();
    void elephantOnTouch();
    /// The elephant stays where he is.
    static bool elephantOnMoving() { return false; }
    void elephantTouchEnded();
    void updateMud();

    // Dents and scratches (Bodywork.cpp).

    void pickUpHammer(const engine::Touch& touch);
    bool moveHammer();
    void strike(ZQSprite* dent);
    void removeBroken(ZQSprite* dent);
    void releaseHammer();
    void moveLacquer();
    void startSpray();
    void removeWound(ZQSprite* scratch);
    void releaseLacquer();

    // The tyres (Tyres.cpp).

    void initTyreGauge(LayoutParts& parts);
    void loadTimeImage();
    void reSetTimer();
    void showDigits(bool shown);
    void pickUpPump();
    bool movePump();
    void startPumping(ZQSprite* wheel);
    /// The counter of the wheel tagged 1, and of the one tagged 2.
    void timeTyre1(float seconds) { countAir(seconds); }
    void timeTyre2(float seconds) { countAir(seconds); }
    void countAir(float seconds);
    void right4Complete() const { m_tools.showTick(*m_pump); }
    void burstTyre();
    void stopPumping();
    void releasePump();

    // The tank (Refuelling.cpp).

    void initOilGauge(LayoutParts& parts);
    void pickUpOilGun();
    void moveOilGun();
    void stopOil();
    void oilWatch();
    /// The needle has turned: the oil flows on.
    void rotationComplete() { m_isFlowRunning = true; }
    void right5Complete() const { m_tools.showTick(*m_oilGun); }
    void finishRefuelling();
    void releaseOilGun();

    // The engine (Wiring.cpp).

    bool initEngine();
    void moveLead();
    void releaseLead();
    bool showDialog();
    /// By the back key, before the last wire is joined: the lead goes home, and the wiring opens again as it was.
    void leaveWiring();
    bool initEngineLine();
    bool addWireEnd(ZQSprite* end, int colour, bool isLeft);
    void lineOnTouchAble(ZQSprite* end, const engine::Touch& touch);
    bool lineOnTouchMoving(ZQSprite* end);
    void joinWire(int colour);
    void finishWiring();
    void particleComplete();
    /// The close-up closes on the mended engine, and its tick shows.
    void right1Complete();
    void lineOnTouchEnded(Tool& end);
    void stopSparks();

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};

    ZQSprite* m_tip = nullptr;
    ZQSprite* m_mud = nullptr;
    ElephantShower m_shower;
    bool m_isMudDone = false;

    Tool* m_hammer = nullptr;
    ZQSprite* m_hammerHead = nullptr;
    Targets m_dents;
    bool m_isHammering = false;

    Tool* m_lacquer = nullptr;
    Targets m_scratches;
    engine::ParticleSystem* m_spray = nullptr;

    Tool* m_pump = nullptr;
    Targets m_flatWheels;
    ZQSprite* m_pumpedWheel = nullptr; ///< From the contact to the release.
    ZQSprite* m_barometer = nullptr;
    ZQSprite* m_barometerFace = nullptr;
    ZQSprite* m_tens = nullptr;
    ZQSprite* m_units = nullptr;
    int m_air = 0;
    float m_airFraction = 0;
    bool m_hasBurst = false;

    Tool* m_oilGun = nullptr;
    ZQSprite* m_oilMouth = nullptr;
    ZQSprite* m_oilGauge = nullptr;
    ZQSprite* m_oilNeedle = nullptr;
    int m_oilSteps = 0;
    float m_oilFraction = 0;
    bool m_isGunAtMouth = false;
    bool m_isFlowRunning = false;
    bool m_isOilDone = false;

    Tool* m_lead = nullptr;
    ZQSprite* m_engine = nullptr;
    engine::ParticleSystem* m_smoke = nullptr;
    CloseUp m_wiring;
    bool m_wasWiringOpened = false;
    /// The six ends in the close-up, each sent home when it is let go unjoined.
    Toolbox m_wireEnds{*this, m_steps};
    Targets m_looseEnds;
    engine::ParticleSystem* m_sparks = nullptr;
};
