#pragma once

#include "engine/memory/Shared.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>

/// Builds an autoreleased scene; null on failure.
using SceneFactory = std::function<engine::Scene*()>;

/// A new scene around a new `Page`; null when its `init` fails.
template <class Page>
engine::Scene* sceneOf()
{
    return engine::Scene::createWith(engine::create<Page>());
}

/// The scenes that the router leads to. The application fills it at launch.
struct SceneTable {
    SceneFactory title;
    SceneFactory hub;
    std::map<int, SceneFactory> games; ///< By page number.

    static SceneTable& shared() { return engine::shared<SceneTable>(); }

    // Each gives null when there is no such scene, or it cannot be built.
    engine::Scene* buildTitle() const { return title ? title() : nullptr; }
    engine::Scene* buildHub() const { return hub ? hub() : nullptr; }
    engine::Scene* buildGame(int page) const { return games.contains(page) ? games.at(page)() : nullptr; }
};
