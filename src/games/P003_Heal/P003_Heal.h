#pragma once

#include "core/page/Bones.h"
#include "core/page/TPBase.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Tools.h"

#include <array>

namespace engine {
class ParticleSystem;
}

/// The bear stung by bees. In any order: the spray chases the five bees away, the injector drains four blisters, the
/// ice bag cools the swelling and a bandage goes over it, the duster rubs off four blots and the needle sews the wound.
/// Each group below has a source file of its own. Nodes are borrowed from the layout.
class P003_Heal : public TPBase {
public:
    static constexpr int kPage = 1003;
    static constexpr const char* kLayout = "game/json/P003_HealBear.json";
    static constexpr const char* kBear = "game/skeleton/bear/bear";
    static constexpr const char* kBee = "game/skeleton/bee/bee";

    /// A tool's kind, numbered as its step is in the tray.
    enum class Kind { Spray = 1, Injector, Icebag, Duster, Needle };

    bool init() override;
    /// Leaves a close-up first.
    void keyBackClicked() override;

private:
    // The scene and the end (P003_Heal.cpp).

    bool initScene() { return initSceneJson(kLayout); }
    /// False, with an error for each, when the layout lacks a node that the page cannot do without.
    bool hasAllNodes() const;
    void initRecords();
    bool initBear();
    void tipStart() override { beginGuideListening(); }
    void updatePoint();
    void gameFinished() override;
    /// The layout's sprites "stem1", "stem2" and on, up to the first that it lacks.
    Targets numberedWhileThere(std::string_view stem, int most) const;
    void aniCompleted(ZQSkeletonAnimation* bear, int track);

    // What all tools do (Tools.cpp). The kit's tools call the four handlers of the page base.

    bool initTools();
    void toolOnTouchAble(ZQSprite* tool, const engine::Touch& touch) override;
    void toolOnMoving(ZQSprite* tool, ZQTouchEvent& event) override;
    void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event) override;
    /// Lets go of a tool from the page, as the finger would.
    void letGo(ZQSprite* tool);
    void onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record) override;
    /// Counts the tool's step, and locks the tool for good; its tick shows once it is back in the tray.
    void finishStep(Kind kind);
    void setToolsEnabled(bool on) { m_tools.setToolsEnabled(on); }
    void setToolsVisible(bool visible);
    void moveDishTool(float dy);
    void restoreInjector(ZQSprite* tool) { m_tools.sendHome(*m_tools.of(tool)); }
    /// The pulsing glove, over a point of the layout.
    Kind kindOf(const ZQSprite* tool) const { return m_tools.of(tool)->kind<Kind>(); }
    MedicalRecord* recordOf(const ZQSprite* tool) const { return &m_tools.of(tool)->record(); }
    bool isDone(const ZQSprite* tool) const { return m_tools.of(tool)->isDone(); }
    bool isInUse(const ZQSprite* tool) const { return m_tools.of(tool)->isUnderWay(); }
    static void showInUse(ZQSprite* tool);
    static void showAtRest(ZQSprite* tool) { tool->loadSpriteTextureRemoveSuffix("_"); }
    /// Where a blister or blot chosen at random lies in the layout; none when all are done.
    static std::optional<engine::Vec2> anyOf(const Targets& targets);

    // The spray and the bees (Spray.cpp).

    void initBees();
    void updateBeesDirection(float dt);
    void pickUpSpray(ZQSprite* spray);
    void moveSpray(ZQSprite* spray);
    void changeVermifuge(ZQSprite* spray);
    void beesFlyAway();
    void removeBee(engine::Node* bee);
    void forgetMist();

    // The injector (Injector.cpp).

    void initBladders();
    void initInjector();
    void moveInjector(ZQSprite* injector);
    void addInjectorTip();
    void myInjectorStart(ZQSprite* plunger, const engine::Touch& touch);
    void myInjectorEnd(ZQSprite* plunger, ZQTouchEvent& event);
    void removeBladder(ZQSprite* blister, ZQSprite* plunger);

    // The duster (Duster.cpp).

    void initBlots();
    void moveDuster(ZQSprite* duster);
    void removeBlot(ZQSprite* blot);

    // The ice bag and the bandage (Bandage.cpp).

    void initLump();
    void initBandage();
    void moveIcebag(ZQSprite* icebag);
    void startBandaging();
    void bandageOnTouchAble(ZQSprite* bandage, const engine::Touch& touch);
    void bandageOnMoving(ZQSprite* bandage, ZQTouchEvent& event);
    void bandageOnMoveEnded(ZQSprite* bandage, ZQTouchEvent& event);
    void endBandaging();

    // The needle and the stitches (Suture.cpp).

    void initWound();
    void moveNeedle(ZQSprite* needle);
    void startSuturing();
    void sutureOnTouchAble(ZQSprite* mark, const engine::Touch& touch);
    bool sutureOnMoving(ZQSprite* mark, ZQTouchEvent& event);
    void sutureOnMoveEnded(ZQSprite* mark, ZQTouchEvent& event);
    void stitch(int number);
    void endSuturing();

    // Zooming the layout for a close-up (Bandage.cpp).

    /// Scales the layout to `factor` times its starting scale while moving it by `offset` from where it rests, in units
    /// of the starting scale.
    void zoomTo(float factor, engine::Vec2 offset, float seconds);
    /// Back to the scale and place it had before the zoom.
    void zoomBack(float seconds);
    /// By the back key: the close-up of the bandage or the suture zooms back, keeping the passes and the stitches made,
    /// and its tool goes home to be brought again. While the view zooms it waits. False with neither under way.
    bool leaveBandaging();
    bool leaveSuturing();

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    std::array<ZQSprite*, 5> m_sprites{}; ///< Of the tools, by kind.
    ZQSprite*& tool(Kind kind) { return m_sprites[static_cast<int>(kind) - 1]; }

    ZQSkeletonAnimation* m_bear = nullptr;
    std::vector<BoneRider> m_riders; ///< Of what is drawn on the bear.
    ZQSprite* m_dish = nullptr;

    Targets m_bees;
    float m_buzzTimer = 0;
    int m_buzzCount = 0;
    engine::ParticleSystem* m_mist = nullptr; ///< A child of the spray while it is held.

    Targets m_blisters;
    ZQSprite* m_injector = nullptr; ///< Stuck into the blister being drained.
    ZQSprite* m_plunger = nullptr;
    ZQSprite* m_plungerGlove = nullptr;
    ZQSprite* m_currentBlister = nullptr;
    engine::Vec2 m_plungerPosition;

    Targets m_blots;

    ZQSprite* m_lump = nullptr;
    engine::Vec2 m_lumpPosition;
    ZQSprite* m_lumpBandage = nullptr;
    ZQSprite* m_bandage = nullptr;
    Targets m_spareBandages;

    engine::Node* m_beeLayer = nullptr;
    engine::Node* m_lineLayer = nullptr;
    ZQSprite* m_wound = nullptr;
    ZQSprite* m_needleMark = nullptr;
    ZQSprite* m_arrow = nullptr;
    Targets m_lines;
    int m_sutureState = 0;

    float m_startScale = 1;      ///< The layout's, before any zoom.
    engine::Vec2 m_restPosition; ///< The same.
};
