#pragma once

#include "core/page/Bones.h"
#include "core/page/TPBase.h"
#include "games/common/CloseUp.h"
#include "games/common/StepBook.h"
#include "games/common/Tools.h"

#include <array>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine

/// The monkey in the river with two piranhas. A rope pulls him onto the bank; then six tools come up in a tray: the
/// hammer stuns the fish, the clamp pulls them off, the tweezers take out four teeth, plasters cover six bites, eye
/// drops treat two red eyes and the drier dries ten droplets. Each group below has a source file of its own.
class P005_Heal : public TPBase {
public:
    static constexpr int kPage = 1005;
    static constexpr const char* kLayout = "game/json/P005_HealMonkey.json";
    static constexpr const char* kPicker = "game/json/P005_Woundplast.json";
    static constexpr const char* kSkeleton = "game/skeleton/monkey/monkey";

    /// The six tools, in the order of their steps.
    enum class Kind { Hammer, Clamp, Tweezers, Plaster, EyeDrops, Drier };
    static constexpr int kToolCount = 6;
    /// Where each tool acts, from the middle of its box.
    static constexpr engine::Vec2 kHammerHead{-40, -40};
    static constexpr engine::Vec2 kClampJaws{-50, 85};
    static constexpr engine::Vec2 kTweezersTip{-45, 75};
    static constexpr engine::Vec2 kDrierMouth{-100, 60};
    /// A node's user tag once the page has done with it: it is no longer placed on the monkey.
    static constexpr float kDone = 1000;

    P005_Heal();
    bool init() override;

private:
    /// A fish, or a wound. A fish's flags are stunned and pulled out; a wound's first says that a tooth is in it.
    struct Entry {
        ZQSprite* node = nullptr;
        bool first = false;
        bool second = false;
    };
    /// A droplet, on its bone until it is dried.
    struct Rider {
        ZQSprite* node = nullptr;
        BoneRider rider;
    };
    /// A red eye, on the bone that it enlarges until it is treated.
    struct RedEyeRider {
        ZQSprite* node = nullptr;
        BoneRider rider;
        engine::Bone* bone = nullptr;
        int index = 0;
    };

    // The scene, the monkey and the tray (P005_Heal.cpp).

    void initScene();
    void initRecords();
    bool initMonkey();
    bool initTools();
    bool initDisease();
    void initSmallDish();
    void tipStart() override {}
    /// What is drawn on the monkey finds its bone, once.
    void initRiders();
    void updatePoint();
    void playInWaterSound();
    void moveOutDishTool() { moveDishTool(-300); }
    void moveInDishTool() { moveDishTool(300); }
    void moveDishTool(float distance);
    void moveDishTool2(float distance);
    void aniCompleted(ZQSkeletonAnimation* skeleton, int track);
    void gameFinished() override;
    ZQSkeletonAnimation* monkey() const;
    void setMonkeyTimeScale(float scale);
    ::Tool& kitTool(Kind kind) const { return *m_tools[static_cast<int>(kind)]; }
    ZQSprite* tool(Kind kind) const { return &kitTool(kind).sprite(); }
    MedicalRecord& record(Kind kind) const { return kitTool(kind).record(); }
    /// Null for a node that is not one of the six tools.
    MedicalRecord* recordOf(ZQSprite* tool) const;
    Kind kindOf(ZQSprite* tool) const;

    // The rope (Rope.cpp).

    bool initPullMonkey();
    void paneButtonOnTouchAble();
    void paneButtonOnMoving();
    void paneButtonOnMoveEnded();
    void buttonOnClick();
    void buttonOnEnded();
    void moveString(float seconds);
    void stringMoveEnd();
    void checkCollideMonkey(float seconds);
    void pullMonkey();
    void pullFinished();

    // What all tools share (Tools.cpp).

    void toolOnTouchAble(ZQSprite* tool, const engine::Touch& touch) override;
    void toolOnMoving(ZQSprite* tool, ZQTouchEvent& event) override;
    void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event) override { endToolUse(tool, &event); }
    /// The release of a tool, or, without an event, the end of its use that the page decides itself.
    void endToolUse(ZQSprite* tool, const ZQTouchEvent* event);
    void onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record) override;
    /// Takes the tool's place in the tray as its home, and frees it.
    void openToolMoveAble(ZQSprite* tool) override;
    void lockTool(Kind kind, bool locked) { m_toolbox.lock(kitTool(kind), locked); }
    void setToolsEnabled(bool on);
    void setToolsVisible(bool on);
    void aimTipArrow(Kind kind);
    bool isHammerHinting() const { return m_isHammerHinting; }
    void stopHammerHint();

    // The hammer (Hammer.cpp).

    Entry* fishHitBy(engine::Vec2 point);
    void onStunFish2();
    void playHammerSound();
    void hammerEnd(ZQSprite* hammer);
    void piranhaOnClick() {}
    void onStunFish();
    void stunPiranhaEnd(ZQSprite* fish);
    void stunFishFinished();

    // The clamp and the forceps (Clamp.cpp).

    void initForceps();
    void onClampFish();
    void forcepsOnTouchAble();
    void forcepsOnMoving();
    void forcepsOnMoveEnded(const ZQTouchEvent* event);
    void onPainEnded();
    void clampFishEnd();
    void moveInSmallDish(bool clear);
    void moveOutSmallDish();
    /// Drops a copy of the picture onto the small dish, from that place in the world.
    void serveOnSmallDish(const std::string& picture, engine::Vec2 from);

    // The tweezers (Tweezers.cpp).

    void onPullOutTooth();
    void pullOutToothEnd();

    // The plasters (Plasters.cpp).

    bool initWoundplast();
    void onTreatingWound();
    void woundplastOnClick(ZQSprite* node);
    void treatingWoundEnd();
    void bandClickable(ZQSprite* plaster);

    // The eye drops and the drier (EyeDrops.cpp, Drier.cpp).

    void startCloseUp();
    void endCloseUp();
    void onEyeDrops();
    void addDroplet(ZQSprite* eye);
    void redEyeEnd(ZQSprite* eye);
    void initRedEyes();
    void updateRedEyes();
    void onAirDrying();
    void airDryingEnd(ZQSprite* droplet);
    void makeDrierParticles();
    void dropDrierParticles();
    void changeWater();

    ZQSprite* m_monkeySprite = nullptr;
    ZQSprite* m_rope = nullptr;
    ZQSprite* m_panel = nullptr;
    ZQSprite* m_handle = nullptr;
    ZQSprite* m_downButton = nullptr;
    bool m_isLowering = false;
    std::string m_ropeDirection;

    std::vector<Entry> m_fish;
    std::vector<Entry> m_wounds;
    std::vector<engine::Ref<ZQSprite>> m_plasters;
    std::vector<engine::Ref<ZQSprite>> m_teeth;
    std::vector<engine::Ref<ZQSprite>> m_woundNodes;
    std::vector<engine::Ref<ZQSprite>> m_droplets;
    std::vector<engine::Ref<ZQSprite>> m_redEyes;

    StepBook m_steps{*this};
    Toolbox m_toolbox{*this, m_steps};
    std::array<::Tool*, kToolCount> m_tools{};
    std::vector<BoneRider> m_riders; ///< Of the fish, the teeth and the wounds.
    std::vector<Rider> m_dropletRiders;
    std::vector<RedEyeRider> m_redEyeRiders;
    ZQSprite* m_heldTooth = nullptr;
    bool m_isClamping = false;
    Entry* m_currentFish = nullptr;
    int m_currentWound = 0;
    ZQSprite* m_smallDish = nullptr;
    bool m_isDishIn = false;
    engine::Ref<engine::ParticleSystem> m_drierParticles;
    CloseUp m_picker; ///< Of the plasters.
    ZQSprite* m_forceps = nullptr;
    ZQSprite* m_waterStrip = nullptr;
    bool m_isCloseUp = false;
    float m_monkeyTimeScale = 1;
    bool m_isHammerHinting = false;
    float m_zoomScale = 1.5f;
    int m_hitCounter = 0;
};
