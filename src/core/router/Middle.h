#pragma once

#include "core/world/GameConsole.h"
#include "engine/scene/Scene.h"
#include "framework/touch/ZQLayer.h"

/// The router: every change between the title, the hub and a game passes through this second of driving, during which
/// the old scene's sounds end and its pictures are freed.
class Middle : public ZQLayer {
public:
    static void gotoMiddleScene(JumpType jump);
    static engine::Scene* scene();
    /// Opens the scene that the world state's jump type names. A game that cannot be built leads to the hub instead.
    static void gotoNextScene();

    bool init() override;
    void initSceneJson(const std::string& path);
    void onBackToWelcome();
    void resetShowAds();

    // The interlude has no title to hide and no banner backdrop to keep in step.
    void hideTitleAndCar() {}
    void checkAdsIsLoading() {}

protected:
    void onEnterTransitionDidFinish() override;

private:
    static void abandonGameOnTheWay(GameConsole& console);
};
