#pragma once

#include "core/page/PBase.h"
#include "hub/stages/StageNames.h"
#include "hub/stages/StagePerformer.h"

#include <optional>

namespace engine {
class Label;
}

class SeamlessMap;

/// The hub: the endless forest to which every game returns. Its stages decide what a frame does; the first of them
/// builds the map and its entities, which therefore exist only from the hub's first frame on.
///
/// Map points are in the car's convention: y counts down from the map's top.
class MainScene : public PBase {
public:
    // The hub's life (MainScene.cpp).

    MainScene();
    ~MainScene() override;
    /// False when the layout is missing or has no near layer.
    bool init() override;
    void update(float seconds) override;

    /// Takes effect at the start of the next frame.
    void setNextStage(std::string_view name) { m_stages.setNext(name); }
    std::string queryStage() const { return m_stages.queryStage(); }
    /// Opens what the entity that is being visited stands for: a game or a pop-up.
    void enterMiniGame();
    /// The stages route away from the hub too.
    using PBase::leaveFor;

    // The map and the camera (World.cpp).

    void createGameScene();
    void moveMap(engine::Vec2 delta);
    /// Moves the camera by the share `factor` of its way to the target. True once it has settled.
    bool mapFollow(engine::Vec2 target, float factor);
    bool mapFollowAvatar(float factor);
    /// Puts the car beside the entity, and the camera on the car.
    void moveAvatarToEntity(int entityId);
    /// The parent of the map layers and the entities. Scaling it zooms.
    engine::Node* queryBackGround() const { return m_background; }
    /// The near layer, whose map position is the camera's.
    SeamlessMap* queryMainMap() const { return m_nearLayer; }

    // Pop-ups (Popups.cpp). Each adds itself to the hub, and asks for the next stage as it closes.

    void openShop();
    void closeShop() {}
    void openArchivement();
    void openMedalUnlockMiniGame(int siteId);
    /// Opens the achievements panel only when there is something to congratulate on.
    void showNewAchievements();

    // The medal counter and the award (Medals.cpp).

    void setMedalCountVisible(bool visible);
    /// From the return after a won game until the medal has landed in the counter.
    bool isAwardingMedals() const { return m_medalsInFlight.has_value(); }
    engine::Label* queryMedalLabel() const;

protected:
    void onEnterTransitionDidFinish() override;
    void onNotifyGohome() override;
    void onNotifyLoadingHide() override;

private:
    void initBaseLayer();
    bool loadLayerJson();
    void initStage();
    void onTouchCoverBegin(const engine::Touch& touch);
    void onTouchCoverMove(ZQTouchEvent& drag);
    void onTouchCoverEnd();

    /// The layout's panels whose names contain `part`.
    std::vector<ZQLayer*> panelsNamed(std::string_view part) const;
    void createSeamLessMap();
    void loadEntities();

    void countLastGame();

    void initMedal();
    void creditPendingMedals();
    void showMedalCount();
    void fitMedalCount();
    void takeMedal();
    void onStartMedalAnimation();
    void onMedalAnimationEnded(engine::Node* medal);
    void liftCurtain();
    void onTakeMedalSuccessed();

    engine::Ref<ZQLayerJson> m_level; ///< Never shown: the source of the tiles and the placeholders.
    engine::Node* m_background = nullptr;
    std::vector<SeamlessMap*> m_mapLayers;
    SeamlessMap* m_nearLayer = nullptr;
    StagePerformer m_stages;

    ZQSprite* m_medalPlate = nullptr;
    engine::Node* m_curtain = nullptr;
    std::optional<int> m_medalsInFlight; ///< Already saved, but not yet shown by the counter.
    bool m_achievementsChecked = false;
};
