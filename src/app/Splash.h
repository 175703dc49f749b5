#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// Lets the host's splash picture stand for three seconds, and builds the title meanwhile. It draws nothing itself.
class Splash : public engine::Layer {
public:
    static engine::Scene* scene();
    bool init();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void onGotoNextSceneTimer();

    std::int64_t m_startTime = 0;
    engine::Ref<engine::Scene> m_title;
};
