#pragma once

#include "core/page/PBase.h"
#include "games/common/CloseUp.h"
#include "games/common/Drawing.h"
#include "games/common/SlidingDish.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Throttle.h"
#include "games/common/Tools.h"

namespace engine {
class ParticleSystem;
class RenderTexture;
} // namespace engine

class LayoutParts;

/// The lion's toothache. A swipe opens his mouth, and five tools then mend his teeth in any order.
///
/// Every node is borrowed from its layout. Tools, teeth and food are placed by world points: the layout fills the
/// window.
class P001_Heal : public PBase {
public:
    static constexpr int kPage = 1001;
    static constexpr const char* kLayout = "game/json/P001_HealLion.json";
    /// A piece of tartar this faint crumbles away.
    static constexpr int kTartarGoneOpacity = 20;

    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override { return handleTouchBegan(touch); }
    void onTouchMoved(const engine::Touch& touch) override { handleTouchMoved(touch); }
    void onTouchEnded(const engine::Touch& touch) override { handleTouchEnded(touch); }

protected:
    void tipStart() override { beginGuideListening(); }
    void allCureIsOK() override;

private:
    enum class Kind { Forceps, ClosedForceps, Filling, ElectricBrush, Toothbrush, Tweezers };

    struct BadTooth {
        ZQSprite* sprite = nullptr;
        engine::Node* spare = nullptr; ///< Fills the gap when the child chooses no tooth.
        bool isInDish = false;
    };

    struct Cavity {
        ZQSprite* tooth = nullptr;
        ZQSprite* marker = nullptr; ///< Shown until the cavity is filled.
        engine::Vec2 offset;        ///< From the tooth's middle to where the tool must come.
        float closeUpDelay = 0;
    };

    // The page and the lion (P001_Heal.cpp).

    bool initScene() { return initSceneWithJson(kLayout); }
    void initRecords();
    bool initAniAndLion();
    void addSwipeGlove();
    static void lionSound();
    bool handleTouchBegan(const engine::Touch& touch);
    void handleTouchMoved(const engine::Touch& touch);
    void handleTouchEnded(const engine::Touch&) {}
    void openMouth();
    void onlionSkeletonCompleted(int track);
    bool isMouthOpen() const;

    // What all tools share (Tools.cpp).

    bool initTools();
    Tool* initTool(LayoutParts& parts, std::string_view name, Kind kind, ToolHandlers handlers);
    bool mustWait(Kind kind) const;
    bool mayWork(const Tool& tool) const;
    // What every tool does first.
    bool toolOnTouchAble(Tool& tool, const engine::Touch& touch);
    std::optional<bool> tool_OnMoving(const Tool& tool) const
    {
        return mayWork(tool) ? std::nullopt : std::optional(false);
    }
    static void toolMoving() {}
    bool toolOnMoveEnded(Tool& tool);
    /// Unless another tool's work or its own is under way.
    void sendHomeUnlessAtWork(Tool& tool);
    /// Counts the tool's step once, after `wait`, and shows its tick.
    void finishTool(Tool& tool, float wait);
    /// The tool's tick, as its step counts.
    void seeRightMark(const Tool& tool) const { m_tools.showTick(tool); }
    /// The tick itself.
    static void seeRightMark2(engine::Node* tick)
    {
        if (tick)
            tick->setVisible(true);
    }
    void showFinishParticleEffect(engine::Vec2 point) { addParticleEffect("particles/magic6.plist", point); }
    static void layerChange(engine::Node* node, engine::Node* parent);
    void wiggleDishNowAndThen();
    void onCloseButtonClick();

    // Forceps.cpp

    void initForceps(LayoutParts& parts);
    bool moveForceps();
    void grip(BadTooth& tooth);
    void holdUpperTooth();
    void holdLowerTooth();
    bool moveClosedForceps(engine::Vec2 finger);
    void twist(engine::Vec2 finger);
    void dropTooth();
    void showDialog();
    void onToothChoose(ZQSprite* picked);
    void endExtraction();

    // Filling.cpp

    void initFilling(LayoutParts& parts);
    void pointAtCavity() const;
    bool moveFillingTool();
    void showFillingDialog();
    bool initCavityCloseUp();
    bool initRender(ZQSprite& decay);
    bool isInFillingLayer(engine::Vec2 point) const { return m_cavityRect.contains(point); }
    void aaTouchAble(const engine::Touch& touch);
    void aaWillMoveTo(ZQTouchEvent& event);
    void placeEraser(engine::Vec2 finger);
    void visitEraser();
    /// Into the render texture that is open, shown or not.
    static void visitNode(engine::Node& node) { drawEvenIfHidden(node); }
    void aaTouchEnded();
    bool jianceImage();
    void jianceUpdate();
    void endFilling();

    // ElectricBrush.cpp

    void initElectricBrush(LayoutParts& parts);
    void inittoothtartar(LayoutParts& parts);
    void startElectricBrush();
    void toothTimeCheck();
    bool scrub(ZQSprite& tartar);
    void switchElectricBrushOff();
    void releaseElectricBrush();

    // Toothbrush.cpp

    void initToothbrush(LayoutParts& parts);
    void inittoothdont(LayoutParts& parts);
    void startToothbrush();
    bool moveToothbrush();
    void brushStain(int index);
    void finishBrushing();
    void stopFoaming();
    void releaseToothbrush();
    void washOut();
    void washOver();

    // Tweezers.cpp

    void initTweezers(LayoutParts& parts);
    bool moveTweezers();
    void pickUpFood();
    void carryFood();
    void dropFood();
    void finishPicking();

    ZQSprite* m_faceHost = nullptr; ///< Also the muzzle, for the swipe.
    ZQSkeletonAnimation* m_face = nullptr;
    ZQSkeletonAnimation* m_jaw = nullptr;
    ZQSprite* m_swipeGlove = nullptr;
    engine::Vec2 m_touchStart;

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    ZQLayer* m_toolLayer = nullptr;
    Tool* m_toolPickedUp = nullptr;
    SlidingDish m_dish;
    Throttle m_effects; ///< One for all the repeating sounds, the bubbles and the dish's wiggle.
    CloseUp m_closeUp;

    Tool* m_forceps = nullptr;
    ZQSprite* m_forcepsTip = nullptr;
    Tool* m_closedForceps = nullptr;
    ZQSprite* m_heldToothPicture = nullptr;
    ZQSprite* m_toothDropArea = nullptr;
    BadTooth m_upperTooth;
    BadTooth m_lowerTooth;
    BadTooth* m_grippedTooth = nullptr; ///< The latest, also once it has been replaced.
    bool m_isToothOut = false;
    engine::Vec2 m_twistReference;

    Tool* m_fillingTool = nullptr;
    ZQSprite* m_fillingTip = nullptr;
    std::array<Cavity, 2> m_cavities;
    const Cavity* m_chosenCavity = nullptr;
    engine::Rect m_cavityRect;
    engine::RenderTexture* m_decay = nullptr;
    ZQSprite* m_eraser = nullptr;
    ZQSprite* m_filledTooth = nullptr;
    engine::ParticleSystem* m_fillingParticles = nullptr;

    Tool* m_electricBrush = nullptr;
    ZQSprite* m_brushHead = nullptr;
    ZQSkeletonAnimation* m_brushSkeleton = nullptr;
    engine::ParticleSystem* m_toothParticles = nullptr;
    Targets m_tartar;

    Tool* m_toothbrush = nullptr;
    ZQSprite* m_foam = nullptr;
    ZQSprite* m_water = nullptr;
    Targets m_stains; ///< All of them: a clean one is hidden.
    int m_stainsCleaned = 0;
    bool m_isBrushSoundPending = false;

    Tool* m_tweezers = nullptr;
    ZQSprite* m_tweezersTip = nullptr;
    Targets m_food;
    ZQSprite* m_heldFood = nullptr;
};
