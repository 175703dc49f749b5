#pragma once

#include "core/page/Bones.h"
#include "core/page/TPBase.h"
#include "games/common/CloseUp.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Throttle.h"
#include "games/common/Tools.h"

namespace engine {
class ParticleSystem;
class RenderTexture;
} // namespace engine

class LayoutParts;

/// The caged panda. The padlock comes first; then, in any order, the chain, three wounds, four blots and two foods.
/// Each group below has a source file of its own. Nodes are borrowed from the layouts.
class P008_Heal : public TPBase {
public:
    static constexpr int kPage = 1008;
    static constexpr const char* kLayout = "game/json/P008_HealPanda.json";
    /// The children of a wound: its picture, and the frame that shows when its plaster may come off.
    static constexpr int kWoundPictureTag = 999;
    static constexpr int kWoundFrameTag = 1999;
    /// A blot this faint is wiped away.
    static constexpr int kBlotGoneOpacity = 6;

    bool init() override;

private:
    /// In the order of the tools' places.
    enum class Kind { Screwdriver, Saw, Strip, Hanky, Food1, Food2 };
    enum class layerJsonTag { Padlock, Chain, Plasters };

    struct Food {
        Tool* tool = nullptr;
        ZQSprite* sprite = nullptr; ///< The tool's; its tag is the number of its picture.
        ZQSprite* biteZone = nullptr;
    };

    struct Padlock {
        ZQSprite* dial = nullptr;
        ZQSprite* screwdriver = nullptr;
        ZQSprite* shackle = nullptr;
        int targetSector = 0;
        int dwellCount = 0;
        bool isInSector = false;
        bool isOpened = false;
    };

    struct Chain {
        ZQSprite* saw = nullptr;
        ZQSprite* link = nullptr;
        ZQSprite* marker = nullptr; ///< How far the cut has come.
        ZQSprite* blade = nullptr;
        ZQSkeletonAnimation* sawSkeleton = nullptr;
        engine::RenderTexture* whole = nullptr;
        engine::RenderTexture* cut = nullptr;       ///< Wipes away what it covers.
        engine::RenderTexture* composite = nullptr; ///< What is left of the link.
        bool isIronSoundDue = false;
    };

    // The scene and the end (P008_Heal.cpp).

    bool initScene() { return initSceneJson(kLayout); }
    void initRecords();
    bool initPanda();
    void tipStart() override { beginGuideListening(); }
    /// A tool is back in the tray.
    void onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record) override;
    /// The blots that show and the wounds follow their bones.
    void updatePoint();
    /// False when the close-up's files are damaged.
    bool showDialog(const std::string& layoutFile, layerJsonTag tag);
    /// Counts the tool's step once, and shows its tick. The tool may still be picked up, and does nothing then.
    void finishStepOf(Tool& tool, float wait);
    void cheerIfCured(bool loop);
    /// The blots and the wounds ride on the panda's bones.
    void initRiders();

    // What all tools do (Tools.cpp).

    bool initTools();
    Tool* initTool(LayoutParts& parts, Kind kind, ToolHandlers handlers);
    void addFirstToolHint();
    // What every tool does first, before what it does of its own.
    void toolOnTouchAble(ZQSprite* tool, const engine::Touch& touch) override;
    void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event) override;
    /// Until the cage is open, only the screwdriver does anything.
    bool mayBeUsed(const Tool& tool) const { return &tool == m_screwdriver || isCageOpen(); }
    /// The tool's tick, as its step counts.
    void seeRightMark(const Tool& tool) const { m_tools.showTick(tool); }
    /// Wounds stay where they are.
    static bool onDiseaseWillMoveTo() { return false; }
    void askForScrewdriver();
    /// Home, and the idle hint starts again.
    void sendHomeAndHint(Tool& tool);
    bool isCageOpen() const { return m_screwdriver->isDone(); }
    static void showInUse(const Tool& tool) { tool.sprite().loadSpriteTextureAddSuffix("_", "1"); }
    static void showAtRest(const Tool& tool) { tool.sprite().loadSpriteTextureRemoveSuffix("_"); }
    /// The drag step of the screwdriver and the saw, which make way for a close-up once they have `arrived`.
    bool moveToCloseUp(Tool& tool, bool arrived, const std::string& layoutFile, layerJsonTag tag);

    // Padlock.cpp.

    void pickUpScrewdriver();
    bool moveScrewdriver();
    bool initLock();
    void lockOnTouchAble();
    bool lockOnTouchMoveing(ZQTouchEvent& event);
    void countDwell();
    void lockOnTouchEnded();
    void openLock();
    void dialogClose();
    void cageOpen();

    /// By the back key: the screwdriver goes home, and the padlock can be opened again.
    void leaveLock();
    // Chain.cpp.

    void pickUpSaw();
    bool moveSaw();
    bool initChain();
    void initWorkSaw();
    bool initChainTextures();
    void visitMyFe();
    void workSawOnTouchAble();
    bool workSawOnTouchMoving();
    void strokeChain();
    void liftBlade();
    void cutChain();
    void workSawOnTouchEnded();
    /// By the back key: the saw goes home, and the chain can be sawn again from the start.
    void leaveChain();

    // Plasters.cpp.

    void initDisease(LayoutParts& parts);
    bool moveStrip();
    void flyStripTo(ZQSprite* wound);
    void showAidListDialog();
    bool initNurseCut();
    void onAidChoose(const ZQSprite* plaster);
    void onCloseButtonClick();
    void offerStripAgain();
    void finishCure();
    void onDiseaseClick(ZQSprite* picture);

    // Blots.cpp.

    void initBlots(LayoutParts& parts);
    void pickUpHanky();
    bool moveHanky();
    /// True when the blot is gone.
    bool wipe(ZQSprite* blot);
    void removeBlot(ZQSprite* blot);
    void releaseHanky();

    // Feeding.cpp.

    void initFeeding(LayoutParts& parts);
    void pickUpFood2();
    bool moveFood(const Food& food);
    void bite(const Food& food);
    void shrinkFood(const Food& food);
    void clearFoodAway(const Food& food);
    void afterEatingFood();

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    ZQSkeletonAnimation* m_panda = nullptr;
    Tool* m_screwdriver = nullptr;
    Tool* m_saw = nullptr;
    Tool* m_strip = nullptr;
    Tool* m_hanky = nullptr;
    ZQSprite* m_screwdriverGlove = nullptr;
    CloseUp m_closeUp;
    Throttle m_throttle; ///< Of the padlock's counts and of the scrubbing sound.

    ZQSprite* m_door = nullptr;
    std::array<ZQSprite*, 2> m_openDoors{};
    Padlock m_padlock;
    ZQSprite* m_fetter = nullptr;
    Chain m_chain;

    Targets m_wounds;
    ZQSprite* m_lastWound = nullptr;
    int m_plasteredCount = 0;

    Targets m_blots;
    /// Of the blots and the wounds, while they are on the panda.
    std::map<const engine::Node*, BoneRider> m_riders;
    engine::ParticleSystem* m_lastDust = nullptr;

    ZQSprite* m_mouth = nullptr;
    Food m_food1;
    Food m_food2;
    engine::ParticleSystem* m_crumbs = nullptr;
    bool m_isEating = false;
    bool m_isFood2Held = false;
};
