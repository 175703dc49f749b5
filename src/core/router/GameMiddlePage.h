#pragma once

#include "engine/scene/Scene.h"

/// A still loading picture, behind which the textures that nothing uses any more are freed.
class GameMiddlePage : public engine::Scene {
public:
    static GameMiddlePage* create(int nextPage);
    bool init();

    int getNextPage() const { return m_nextPage; }
    void setNextPage(int page) { m_nextPage = page; }
    void updateOnce();

protected:
    void onEnterTransitionDidFinish() override;

private:
    int m_nextPage = 0;
};
