#pragma once

#include "core/page/PBase.h"
#include "games/common/CloseUp.h"
#include "games/common/SlidingDish.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Throttle.h"
#include "games/common/Tools.h"

namespace engine {
class ParticleSystem;
}

class LayoutParts;

/// The game's own record of a step. The page's record of the same name only tells the idle hints what is finished.
using LMedicalRecord = MedicalRecord;

/// The elephant's trunk, full of trouble. Six tools cure it in any order.
///
/// Every node is borrowed from its layout. Tools and ailments are placed by world points: the layout fills the window.
class P006_Heal : public PBase {
public:
    static constexpr int kPage = 1006;
    static constexpr const char* kLayout = "game/json/P006_HealElephant.json";
    /// The tweezers' picture while they hold an ant.
    static constexpr const char* kTweezersWithAnt = "game/P006/tweezers_2.png";

    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch&) override {}
    /// Runs only while a nostril fills with water.
    void update(float seconds) override;

    /// A layout of the whole window, made the page's. The page's own `initSceneWithJson` is the one `init` uses.
    virtual bool initSceneJson(const std::string& file);
    /// Adds the game's own record of a step.
    virtual void initMedicalRecord(std::string_view name, int count, heal_state state);
    // The game's own records, beside the page's: these do not stand in for the page's lookups.
    // NOLINTBEGIN(bugprone-virtual-near-miss)
    /// Makes the own record of that name the current one. A name without one is one logged error and null.
    virtual LMedicalRecord* findMedicalRecordL(std::string_view name) { return m_steps.findOwn(name); }
    virtual LMedicalRecord* getCurrentMedicalRecordL() const { return m_steps.currentOwn(); }
    // NOLINTEND(bugprone-virtual-near-miss)

protected:
    void tipStart() override { beginGuideListening(); }
    void allCureIsOK() override;
    void onAnimationCompleted(engine::Node* skeleton, int track) override;
    /// The end of a flight home by `restoreToolStatus`: the page in play again, the tool in its z order, silently.
    void onNotifyOverToolRestored(engine::Node* tool) override { enableAfterToolRestored(tool); }

private:
    enum layerJsonFlag { kLeft, kRight };

    static constexpr const char* kNoseInSnivel = "NoseInSnivel";
    static constexpr const char* kSuckSnot = "SuckSnot";
    static constexpr const char* kCatchMouse = "CatchMouse";
    static constexpr const char* kReducingTumor = "ReducingTumor";
    static constexpr const char* kShaveVibrissa = "ShaveVibrissa";
    static constexpr const char* kRemoveAnt = "RemoveAnt";
    static constexpr const char* kWashNose = "WashNose";
    static constexpr int kHeldZOrder = 40;

    struct Nostril {
        engine::Vec2 hintPoint;
        ZQSprite* area = nullptr; ///< Where the aurilave opens the close-up.
        ZQSprite* snot = nullptr;
        bool isOpened = false;
        bool isClean = false;
        // In its close-up.
        ZQSprite* tool = nullptr;
        std::array<ZQSprite*, 3> stages{};
    };

    struct WashBar {
        engine::ProgressBar* bar = nullptr;
        engine::ParticleSystem* shower = nullptr;
        float total = 0;
    };

    // The page and the elephant (P006_Heal.cpp).

    bool initScene();
    void initNose(LayoutParts& parts);
    void initCureRecords();
    void initElephant(LayoutParts& parts);
    void initAnimation(LayoutParts& parts);
    void gameStart();
    /// The step counts at once; only its tick may wait. The tool is locked.
    void finishTool(Tool& tool, float tickWait = 0);

    // Ailments.cpp

    void initAilments(LayoutParts& parts);
    void snot();
    void startAnt(int index);
    void randomNumberFunc();
    bool suckUpDrip(const Tool& tool);
    void sneeze();
    void snotBroken();
    void stopNose() { m_trunk->stopAllActions(); }
    static void setSpriteInvisible(engine::Node& node) { node.setVisible(false); }
    static void setAngle180(engine::Node& ant) { ant.setRotationY(180); }
    static void setAngle0(engine::Node& ant) { ant.setRotationY(0); }
    static void spray(const Targets& drops, float fallSeconds, float fadeSeconds);

    // What all tools share (Tools.cpp).

    void initTools(LayoutParts& parts);
    Tool* initTool(LayoutParts& parts, std::string_view name, std::string_view step, ToolHandlers handlers,
                   engine::Vec2 hint = {});
    /// Makes the sprite a tool with its tick, at home where it is, and hinted when it has a hint point.
    Tool* initBtnProperty(ZQSprite* sprite, engine::Node* tick, std::string_view step, ToolHandlers handlers,
                          engine::Vec2 hint);
    /// Shows the tool and lets it glide home.
    static void initBtnAction(Tool& tool);
    SlidingDish initDish(ZQSprite* dish) const;
    static engine::Vec2 topLeftOf(const Tool& tool);
    // What every tool does first.
    bool onBtnTouchAble(Tool& tool, const engine::Touch& touch);
    bool glidesToFinger(const Tool& tool) const;
    std::optional<bool> onBtnMoving(Tool& tool);
    static bool onBtnTouchEnded(Tool& tool);
    /// Locks only the tool on its way; one that `mayBeTakenOnItsWay` is not locked.
    void restoreMyToolStatus(Tool& tool, float seconds = Toolbox::kFlightSeconds, bool mayBeTakenOnItsWay = false)
    {
        m_tools.sendHome(tool, seconds, mayBeTakenOnItsWay);
    }
    /// Home with "general:sfx_04". One that `mayBeTakenOnItsWay` is so while the rest of the page is in play again.
    void sendHomeAloud(Tool& tool, bool mayBeTakenOnItsWay = false);
    void enableMyToolTrue() { m_tools.setToolsEnabled(true); }
    /// Of every tool; the finished ones stay out of play, and locked.
    void setToolsEnabled(bool enabled);
    /// Locks or unlocks the tool after `wait` seconds, or at once for 0.
    void setMyToolMoveAble(Tool& tool, bool movable, float wait);
    void updateToolsrPos() { resetPosInWindow(m_toolDraggedLast); }
    void resetPosInWindow(engine::Node* node) const { keepInWindow(node); }
    void right1Complete() const { m_tools.showTick(*m_aurilave); }
    void right2Complete() const { m_tools.showTick(*m_rattrap); }
    void right5Complete() const { m_tools.showTick(*m_tweezers); }
    void right6Complete() const { m_tools.showTick(*m_waterpipe); }

    // Aurilave.cpp

    void pointAtNostril() const;
    bool moveAurilave();
    void releaseAurilave();
    void showDialog(layerJsonFlag side);
    void initLeft() { initCloseUpTool(m_nostrils[kLeft]); }
    void initRight() { initCloseUpTool(m_nostrils[kRight]); }
    void initCloseUpTool(Nostril& nostril);
    // The close-up tool of the left nostril, and of the right (2).
    void dropperOnTouchAble() { m_nostrils[kLeft].tool->stopAllActions(); }
    void dropperOnTouchAble2() { m_nostrils[kRight].tool->stopAllActions(); }
    bool dropperOnTouchMoving() { return moveCloseUpTool(m_nostrils[kLeft]); }
    bool dropperOnTouchMoving2() { return moveCloseUpTool(m_nostrils[kRight]); }
    void dropperOnTouchEnded() { releaseCloseUpTool(m_nostrils[kLeft]); }
    void dropperOnTouchEnded2() { releaseCloseUpTool(m_nostrils[kRight]); }
    bool moveCloseUpTool(Nostril& nostril);
    void releaseCloseUpTool(Nostril& nostril);
    void cleanNostril(Nostril& nostril);
    void endCloseUp(Nostril& nostril);
    /// By the back key, before the nostril is cleaned: the aurilave goes home, and the nostril can be opened again.
    void leaveCloseUp(Nostril& nostril);

    // Rattrap.cpp

    bool moveRattrap();
    void catchMouse();
    void deliverMouse();
    void releaseRattrap();

    // Dropper.cpp

    void pickUpDropper();
    bool moveDropper();
    void dripOn(ZQSprite* tumour);
    void removeTumor(ZQSprite* tumour);
    void releaseDropper();

    // Shaver.cpp

    void startShaver();
    bool moveShaver();
    void shave(Targets& whiskers);
    void switchShaverOff();
    void releaseShaver();

    // Tweezers.cpp

    bool moveTweezers(engine::Vec2 finger);
    void catchAnt(ZQSprite* ant);
    void dropAnt(engine::Vec2 finger);
    void releaseTweezers();

    // Waterpipe.cpp

    void initWaterProgress(LayoutParts& parts);
    bool moveWaterpipe();
    void endWash();
    void removeWaterUp(ZQSprite* target);

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};

    ZQSkeletonAnimation* m_elephant = nullptr;
    ZQSprite* m_noseFresh = nullptr;
    ZQSprite* m_noseOutline = nullptr;
    ZQSprite* m_trunk = nullptr;
    engine::Vec2 m_trunkTop;
    Targets m_drips;
    Targets m_snivels;
    bool m_areAilmentsOut = false;
    ZQSprite* m_toolDraggedLast = nullptr;

    Tool* m_aurilave = nullptr;
    std::array<Nostril, 2> m_nostrils{{{.hintPoint = {527.24f, 342.06f}}, {.hintPoint = {736.8f, 352.03f}}}};
    CloseUp m_closeUp;

    Tool* m_rattrap = nullptr;
    ZQSprite* m_catchArea = nullptr;
    ZQSkeletonAnimation* m_mouseClip = nullptr;
    Targets m_mice;
    ZQSprite* m_lastMouse = nullptr; ///< The latest to pop out since the trap was let go.
    bool m_isMouseHeld = false;
    SlidingDish m_mouseDish;
    ZQSprite* m_mouseInDish = nullptr;

    Tool* m_dropper = nullptr;
    ZQSprite* m_dropperTip = nullptr;
    Targets m_tumours;
    bool m_hasDropperHit = false;
    engine::ParticleSystem* m_tears = nullptr;

    Tool* m_shaver = nullptr;
    ZQSprite* m_shaverTip = nullptr;
    ZQSkeletonAnimation* m_shaverSkeleton = nullptr;
    std::array<engine::Node*, 2> m_whiskerLayers{};
    std::array<Targets, 2> m_whiskers;
    Throttle m_shaveCheck;

    Tool* m_tweezers = nullptr;
    ZQSprite* m_tweezersTip = nullptr;
    Targets m_ants; ///< Transparent; each has the index of its skeleton as its tag.
    std::array<ZQSkeletonAnimation*, 3> m_antSkeletons{};
    ZQSprite* m_heldAnt = nullptr;
    bool m_wasAntDropped = false; ///< In this drag.
    SlidingDish m_antDish;
    ZQSprite* m_antInDish = nullptr;

    Tool* m_waterpipe = nullptr;
    Targets m_washTargets;
    Targets m_waterDrops;
    std::array<WashBar, 2> m_washBars;
    int m_washMode = 0; ///< The tag of the target that is or was washed: there is one wash in a game.
};
