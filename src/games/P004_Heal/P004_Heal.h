#pragma once

#include "core/page/TPBase.h"
#include "games/common/Bones.h"
#include "games/common/CloseUp.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Tools.h"

#include <array>

namespace engine {
class ClippingNode;
class ParticleSystem;
class ProgressBar;
} // namespace engine

class LayoutParts;

/// The squirrel's sore ear. The child drags a knob to bring her near, switches on the lamp, and then heals six things
/// in any order: the bacteria, the insects, four frostbite spots, the inflammation, the dirt that the shower washes
/// out, and three pieces of wax. Each group below has a source file of its own; one for each tool.
///
/// Nodes are borrowed from the two layouts. The treatments lie in "ear_bigger", inside the ear clamp that rides the
/// squirrel's ear bone.
class P004_Heal : public TPBase {
public:
    static constexpr int kPage = 1004;
    static constexpr const char* kLayout = "game/json/P004_HealScrat.json";
    static constexpr const char* kEarHoleLayout = "game/json/P004_EarHole.json";
    static constexpr const char* kSkeleton = "game/skeleton/squirrel/squirrel";

    static constexpr const char* kSterilizing = "Sterilizing";
    static constexpr const char* kKillingInsects = "KillingInsects";
    static constexpr const char* kApplyMedicine = "ApplyMedicine";
    static constexpr const char* kInflammation = "Inflammation";
    static constexpr const char* kCleaning = "Cleaning";
    static constexpr const char* kRemoveWax = "RemoveWax";

    /// The node that the ear clip's shower hangs from, and where it lies on it.
    static constexpr engine::Vec2 kEarClipPoint{170, 175};
    static constexpr engine::Vec2 kWaterBarPoint{173, 125};

    bool init() override;

    // What the game leaves alone but may be asked for.
    void openPullMoveAble();
    void setToolsVisible(bool visible);
    void hideDisease() {}
    void playDishMoveIn() {}
    void addCream2();

protected:
    void tipStart() override;
    void hideP004Node() override;
    void gameFinished() override;

private:
    // The page and the squirrel (P004_Heal.cpp).

    bool initSquirrel();
    bool initEarClip();
    void updatePoint();
    void aniCompleted(ZQSkeletonAnimation* skeleton, int track);
    ZQSkeletonAnimation* squirrel() const;
    void playOnce(std::string_view animation) const;

    // Opening the ear (Ear.cpp).

    bool initPullEar(LayoutParts& parts);
    void moveInPullTool();
    void pullOnTouchAble(ZQSprite* knob, const engine::Touch& touch);
    void pullOnMoving(ZQSprite* knob, ZQTouchEvent& event);
    void pullOnMoveEnded(ZQSprite* /*knob*/, ZQTouchEvent& /*event*/) {}
    void moveOutPullTool();

    // The lamp (Lamp.cpp).

    bool initLamp(LayoutParts& parts);
    void moveInLampTool();
    void openLampMoveAble();
    void lampOnTouchAble(ZQSprite* lamp, const engine::Touch& touch);
    void lampOnMoving(ZQSprite* lamp, ZQTouchEvent& event);
    void lampOnMoveEnded(ZQSprite* lamp, ZQTouchEvent& event);
    void lampSwitch();
    void moveOutLampTool();

    // The tray and what all tools share (Tools.cpp). The toolbox calls the four handlers of the page base, and the
    // pick-up and the drag lead on to each tool's file by its step.

    bool initTools(LayoutParts& parts);
    void toolOnTouchAble(ZQSprite* tool, const engine::Touch& touch) override;
    void toolOnMoving(ZQSprite* tool, ZQTouchEvent& event) override;
    /// Sends the tool home unless its step is under way, and reports a step that has no units left.
    void toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event) override;
    void onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record) override;
    void openToolMoveAble(ZQSprite* tool) override;
    void moveOutDishTool();
    void moveInDishTool();
    void setToolsEnabled(bool on);
    Tool& toolFor(ZQSprite* tool) const { return *m_toolbox.of(tool); }
    MedicalRecord& recordOf(ZQSprite* tool) const { return toolFor(tool).record(); }
    void lockTool(ZQSprite* tool, bool locked) { m_toolbox.lock(toolFor(tool), locked); }
    /// Done, undraggable at once, and sent through the release handling, which reports it.
    void endStep(ZQSprite* tool);
    ZQSprite* toolOf(std::string_view step) const;

    // The ailments (Diseases.cpp).

    bool initDisease(LayoutParts& parts);
    void showDisease();

    // Spray.cpp

    void pickUpSpray(ZQSprite* tool);
    void onSterilizing(ZQSprite* tool);
    void changeVermifuge();

    // Insects.cpp

    bool initEarHole();
    void onKillingInsects(ZQSprite* tool);
    void showEarHole();
    /// By the back key: the insect peeps out of the ear again, the tool goes home, and the insects left stay there.
    void leaveEarHole();
    void earBugOnClick(ZQSprite* hole, const engine::Touch& touch);
    void addLaser(engine::Node* beam);
    void removeEarBug();

    // Medicine.cpp

    void onApplyMedicine(ZQSprite* tool);

    // Cream.cpp

    void onInflammation(ZQSprite* tool);
    void addCream();
    void prepareRubbingHint(float wait);
    void creamOnTouchAble(ZQLayer* layer, const engine::Touch& touch);
    void creamOnMoving(ZQLayer* layer, ZQTouchEvent& event);
    void creamOnMoveEnded(ZQLayer* layer, ZQTouchEvent& event);
    void removeCream();

    // Shower.cpp

    void onCleaning(ZQSprite* tool);
    void startWaterPercent();
    void stopWaterPercent();
    void cleanWaterPercent(float seconds);
    void runWaterBarTo(float percent);

    // Wax.cpp

    void onRemoveWax(ZQSprite* tool);

    StepBook m_steps{*this};
    Toolbox m_toolbox{*this, m_steps};

    ZQSprite* m_pullKnob = nullptr;
    ZQSprite* m_pullBar = nullptr;
    std::array<ZQSprite*, 4> m_clampPieces{};

    ZQSprite* m_lamp = nullptr;
    ZQSprite* m_lampLight = nullptr;
    ZQSprite* m_lampSwitch = nullptr;
    bool m_lampMoved = false;
    engine::Vec2 m_lampTouchStart;

    engine::Node* m_bacteriaLayer = nullptr;
    Targets m_bacteria;
    Targets m_frostbites;
    Targets m_frostbitePairs;
    Targets m_insects;
    Targets m_wax;
    ZQSprite* m_inflammation = nullptr;
    ZQSprite* m_cream = nullptr;
    ZQLayer* m_creamLayer = nullptr;
    engine::Ref<ZQSprite> m_earInsect;

    ZQSprite* m_showerPart = nullptr; ///< "tool_cleaning_0"
    engine::Ref<engine::ParticleSystem> m_spray;

    CloseUp m_earHoleCloseUp;
    ZQSprite* m_earHole = nullptr;
    ZQSprite* m_laser = nullptr;
    ZQSprite* m_laserBeam = nullptr;
    engine::Node* m_laserRect = nullptr;

    ZQSprite* m_clampEar = nullptr;
    /// The clamp on her ear, which droops a little while she is ill.
    BoneRider m_clampWhileIll;
    BoneRider m_clampWhileWell;
    engine::Vec2 m_clampPoint;
    engine::Vec2 m_clampTargetPoint;
    engine::ClippingNode* m_earClip = nullptr;
    engine::Node* m_earClipStencil = nullptr;
    engine::ParticleSystem* m_shower = nullptr;
    float m_waterPercent = 0;
    engine::ProgressBar* m_waterBar = nullptr;
    float m_waterBarShown = 0;
};
