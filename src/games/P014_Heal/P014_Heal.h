#pragma once

#include "core/page/PBase.h"
#include "games/common/StepBook.h"
#include "games/common/Targets.h"
#include "games/common/Tools.h"

#include <cstdint>
#include <functional>

namespace engine {
class ParticleSystem;
}
class ZQLayer;
class ZQSkeletonAnimation;

/// The timed burnt trees: the fires are sprayed out, the scorched trees dug out, and a seedling planted and watered in
/// each pit until it is a young tree.
class P014_Heal : public PBase {
public:
    static constexpr int kPage = 1014;
    static constexpr const char* kLayout = "game/json/P014_HealPlanting.json";
    static constexpr const char* kFireSkeleton = "game/skeleton/fire/fire02";
    static constexpr const char* kExtinguisherSkeleton = "game/skeleton/extinguisher/extinguisher";

    /// The trees that grow end the game.
    static constexpr int kTrees = 6;
    /// Tags: a tree's root, its fire while it burns and while it is sprayed, and the kettle's spout.
    static constexpr int kRootTag = 99;
    static constexpr int kFireTag = 100;
    static constexpr int kSprayedFireTag = 105;
    static constexpr int kSpoutTag = 88;
    /// A planted seed while the spout is over it, and after the spout has left it.
    static constexpr float kWateredTag = 999;
    static constexpr float kDriedTag = 998;
    /// Where the spout pours onto a seed, from the middle of its foot.
    static constexpr engine::Vec2 kPourOffset{80, 120};
    /// The band along the top of the screen where the menu and the time bar lie over the game.
    static constexpr float kTopControls = 140;

    bool init() override;
    void update(float seconds) override;
    void onExit() override;

private:
    /// The tools' kinds, which their user tags hold too.
    enum class Kind { Extinguisher = 0, Shovel = 1, Seed = 2, Kettle = 3 };

    // The scene and the frame (P014_Heal.cpp).

    bool initScene();
    void initRecords();
    bool initTools();
    /// Walks the layout's nodes in build order until the first without a name.
    void forEachNamedNode(const std::function<void(engine::Node&, const std::string&)>& visit) const;
    Tool* addTool(ZQSprite* sprite, Kind kind, std::string_view step);
    void toolOnTouchAble(Tool& tool);
    bool toolOnMoving(Tool& tool, ZQTouchEvent& event);
    void toolOnMoveEnded(Tool& tool);
    void stopForTimeOver();
    static void bob(engine::Node& tool, float wait);
    /// The place nearest to `place`, in the tool's parent, at which the whole tool lies on the screen below the top
    /// controls, where a child sees it and can take it again.
    engine::Vec2 inSight(ZQSprite& tool, engine::Vec2 place) const;
    /// A tool left where it was let go slides that far back into sight.
    void slideIntoSight(ZQSprite& tool) const;

    // The fires (Extinguisher.cpp).

    bool initExtinguisher();
    void initScorchtree();
    void pickUpExtinguisher();
    bool moveExtinguisher();
    void sprayFires();
    void handOverToShovel();
    void releaseExtinguisher();
    void stopSpraying();

    // The trees (Shovel.cpp).

    bool initShovel();
    void pickUpShovel();
    bool moveShovel();
    void dig(ZQSprite& tree);
    void digNext();
    void shovelOut();
    void saveShovelPosition();

    // The seeds (Seeds.cpp).

    void initSeed();
    bool moveSeed(Tool& seed);
    void releaseSeed(Tool& seed);

    // The kettle (Kettle.cpp).

    bool initKettle();
    void pickUpKettle();
    bool moveKettle();
    void waterSeeds();
    void releaseKettle();
    void stopWatering();

    StepBook m_steps{*this};
    Toolbox m_tools{*this, m_steps};

    std::int64_t m_lastDigMillis = 0;
    int m_firesOut = 0;
    bool m_isSpraying = false;
    bool m_isWatering = false;
    bool m_isKettleOverSeed = false;
    bool m_isGrowthArmed = false;
    /// The last fire has gone out and the extinguisher has left.
    bool m_hasHandedOver = false;

    ZQLayer* m_toolLayer = nullptr;
    Tool* m_extinguisher = nullptr;
    ZQSprite* m_sprayArea = nullptr;
    Tool* m_shovel = nullptr;
    ZQSprite* m_blade = nullptr;
    Tool* m_kettle = nullptr;
    ZQSprite* m_spout = nullptr;
    Targets m_scorchtrees;
    Targets m_pits;
    Targets m_plantedSeeds;
    engine::Vec2 m_lastTouchPoint;
    ZQSkeletonAnimation* m_nozzle = nullptr;
    engine::ParticleSystem* m_spray = nullptr;
    engine::ParticleSystem* m_water = nullptr;
};
