#pragma once

#include "core/page/PBase.h"
#include "games/common/Bones.h"
#include "games/common/SlidingDish.h"
#include "games/common/StepBook.h"
#include "games/common/Tools.h"
#include "utils/ZQUtils.h"

#include <array>

namespace engine {
class ParticleSystem;
} // namespace engine

class LayoutParts;

/// The game's own record of a step. The page's record of the same name only tells the idle hints what is finished.
using SMedicalRecord = MedicalRecord;
using Heal_State = heal_state;

/// The boa under an egg. Fifteen taps crack the egg; then four tools, in any order, pick the shell off the boa into a
/// dish, wash its slime away, dry the droplets that the washing leaves, and give it an injection. Each group below has
/// a source file of its own. Nodes are borrowed from the layout.
class P007_HealSnake : public PBase {
public:
    static constexpr int kPage = 1007;
    static constexpr const char* kLayout = "game/json/P007_HealSnake.json";
    static constexpr const char* kBrokenEgg = "BrokenEgg";
    static constexpr const char* kOpacityLiquid = "OpacityLiquid";
    static constexpr const char* kDropWater = "DropWater";
    static constexpr const char* kInjectorLiquid = "InjectorLiquid";
    static constexpr int kCracks = 15;

    ~P007_HealSnake() override;
    bool init() override;

    virtual bool initSceneJson(const std::string& file);
    virtual void initMedicalRecord(std::string_view name, int count, Heal_State state);
    virtual void saveSnakeMedicalRecord(std::string_view name, int count, Heal_State state);
    // The game's own records, beside the page's: these do not stand in for the page's lookups.
    /// Makes the first record of that name the current one, and gives the current one even when none has the name.
    virtual SMedicalRecord* findMedicalRecordS(std::string_view name);
    virtual SMedicalRecord* getCurrentMedicalRecordS() const { return m_currentOwnRecord; }

    /// Every tool of an unfinished step takes touches and may be dragged, or none does; finished tools never.
    void setToolsEnabled(bool enabled);

protected:
    void tipStart() override { beginGuideListening(); }
    /// The end of a flight home by `restoreToolStatus`: the page in play again, the tool in its z order, silently.
    void onNotifyOverToolRestored(engine::Node* tool) override { enableAfterToolRestored(tool); }
    void allCureIsOK() override;
    void onAnimationCompleted(engine::Node* skeleton, int track) override;

private:
    /// A sprite drawn on the boa but no part of its skeleton. Its tag is its number.
    struct Rider {
        engine::Ref<ZQSprite> sprite;
        BoneRider seat;
    };
    using Riders = std::vector<Rider>;

    // The page, the boa and its riders (P007_HealSnake.cpp).

    bool initScene();
    void initRecords();
    void initSnakeAnimation(LayoutParts& parts);
    void initThreeLiquidParts(LayoutParts& parts);
    void initDropOfWater(LayoutParts& parts);
    /// The syringe needs nothing set up before the tools.
    void initInjectorAnimation(LayoutParts& /*parts*/) {}
    bool addRiders(LayoutParts& parts, Riders& riders, const std::string& sprite, const std::string& bone, int count);
    void updateRiders();
    static void ride(const Riders& riders);
    /// The first of that tag leaves the list; it stays where it was last put.
    static void dismount(Riders& riders, const engine::Node* sprite);
    static ZQSprite* randomOf(const Riders& riders);

    // The egg (Egg.cpp).

    void initEgg(LayoutParts& parts);
    void initCracks(LayoutParts& parts);
    void onEggTouchable(engine::Node* egg);
    void onShowBrokenEgg(engine::Node* crack, ZQTouchEvent& event);
    void strike(engine::Vec2 worldPoint);
    void revealCrack(int tapped);
    void breakEgg();
    static void spriteInvisible(engine::Node& node) { node.setVisible(false); }

    // What all tools share (Tools.cpp).

    void initTools(LayoutParts& parts);
    ZQSprite* initTool(LayoutParts& parts, std::string_view name, std::string_view step, ToolHandlers handlers);
    void pickUp(ZQSprite* tool, const engine::Touch& touch);
    /// What every tool does when the finger leaves it: the hint stops, and it goes home.
    void releaseTool(ZQSprite* tool, bool keepZOrder = false);
    /// The kit's one way home: the tool alone is locked while it flies, and it lands on the page.
    void restoreMyToolStatus(ZQSprite* tool, float seconds, bool stopFirst);
    /// Sends the tool home locked, shows its tick and counts its step, all at once and once only.
    void completeStep(ZQSprite* tool);
    Tool& toolOf(const ZQSprite* tool) const { return *m_tools.of(tool); }
    void setMyToolMoveAble(ZQSprite* tool, bool movable, float wait);
    static void pointAtOneOf(const Riders& riders);
    void stopToolParticles();
    /// Counts one unit of the step; true when that was the last.
    bool countUnit(SMedicalRecord& record);

    // Tweezers.cpp

    void onTweezersToolTouchAble(ZQSprite* tweezers, const engine::Touch& touch);
    bool onTweezersToolMoving(ZQSprite* tweezers, ZQTouchEvent& event);
    void pickPiece(ZQSprite* piece);
    void holdPiece(engine::Vec2 finger);
    void dropPiece();
    void removeEggPiece(ZQSprite* piece);
    void onTweezersToolTouchEnded(ZQSprite* tweezers);
    engine::Vec2 tweezersTip() const;
    ZQSprite* pictureHolding(int tag) const;
    static void showPicture(ZQSprite* picture, bool shown);

    // Nozzle.cpp

    void onNozzleToolTouchAble(ZQSprite* nozzle, const engine::Touch& touch);
    bool onNozzleToolMoving(ZQSprite* nozzle, ZQTouchEvent& event);
    void removeLiquid(ZQSprite* patch);
    void revealDroplets();
    void onNozzleToolTouchEnded(ZQSprite* nozzle);

    // Drier.cpp

    void onDrierToolTouchAble(ZQSprite* drier, const engine::Touch& touch);
    bool onDrierToolMoving(ZQSprite* drier, ZQTouchEvent& event);
    void removeDroplet(ZQSprite* droplet);
    void onDrierToolTouchEnded(ZQSprite* drier);

    // Syringe.cpp

    void initInjector();
    void onSyringeToolTouchAble(ZQSprite* syringe, const engine::Touch& touch);
    bool onSyringeToolMoving(ZQSprite* syringe, ZQTouchEvent& event);
    void placeSyringe();
    void onSyringeToolTouchEnded(ZQSprite* syringe);
    void myInjectorStart(ZQSprite* plunger, const engine::Touch& touch);
    void myInjectorMoving(ZQSprite* plunger, ZQTouchEvent& event);
    void myInjectorEnd(ZQSprite* plunger);
    void injectorDone();

    /// Which cracks show, for the visit under way; the destructor clears them.
    static inline std::array<bool, kCracks> s_crackShown{};

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};
    SMedicalRecord* m_currentOwnRecord = nullptr;

    ZQSkeletonAnimation* m_boa = nullptr;
    ZQSprite* m_snake = nullptr;
    int m_snakeZOrder = 0;
    ZQSprite* m_egg = nullptr;
    ZQSprite* m_hammer = nullptr;
    ZQSprite* m_bottomBar = nullptr;
    SlidingDish m_dish;
    ZQSprite* m_pieceInDish = nullptr;

    ZQSprite* m_tweezers = nullptr;
    ZQSprite* m_syringe = nullptr;
    ZQSprite* m_drier = nullptr;
    ZQSprite* m_nozzle = nullptr;
    ZQSprite* m_injector = nullptr;
    ZQSprite* m_plunger = nullptr;
    ZQSprite* m_snakeRect = nullptr;
    engine::Vec2 m_plungerPoint;
    std::int64_t m_plungerTouchTime = 0;

    engine::Ref<engine::ParticleSystem> m_tapParticles;
    engine::Ref<engine::ParticleSystem> m_toolParticles;

    int m_crackIndex = 0;
    std::vector<engine::Ref<ZQSprite>> m_cracks;
    std::vector<engine::Ref<ZQSprite>> m_brokenCracks;
    std::vector<engine::Ref<ZQSprite>> m_dropwater;

    ZQSprite* m_pieceTaken = nullptr;
    bool m_isHolding = false;
    ZQSprite* m_holdingPicture = nullptr;
    std::vector<ZQSprite*> m_holdingPictures;

    bool m_areDropletsRevealed = false;
    bool m_isSyringePlaced = false;

    Riders m_pieces;
    Riders m_droplets;
    Riders m_slime;
};
