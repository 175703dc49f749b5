/*
 * Finds what a child would look at or touch in the running game. The lookups search the running
 * scene afresh on each call and store nothing, so a pointer from them must not be kept once the
 * scene changes.
 */
#include "bench/Places.h"

#include "core/world/GameConsole.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layout/ZQLayerJson.h"
#include "hub/MainScene.h"

#include <functional>

using namespace engine;

namespace {

constexpr auto kIntroductionFile = "game/json/MiniGameTalking.json";
// Where the road runs, from the map's top, and how far ahead of the car the finger holds.
constexpr float kRoadY = 672.f;
constexpr float kAhead = 500.f;

/// The first node below `root`, depth first, that passes the test.
Node* findBelow(const Node& root, const std::function<bool(Node&)>& test)
{
    for (Node* child : root.getChildren()) {
        if (test(*child))
            return child;
        // A child's descendants come before its next sibling.
        if (Node* below = findBelow(*child, test))
            return below;
    }
    return nullptr;
}

} // namespace

ZQLayerJson* introduction()
{
    Scene* scene = director().getRunningScene();
    // A scene in transition counts as not there yet, so callers can poll until the result is no
    // longer null.
    if (!scene || director().isInTransition())
        return nullptr;
    return static_cast<ZQLayerJson*>(findBelow(*scene, [](Node& node) {
        const auto* layout = dynamic_cast<ZQLayerJson*>(&node);
        return layout && layout->getJsonFileName() == kIntroductionFile;
    }));
}

MainScene* hub()
{
    Scene* scene = director().getRunningScene();
    if (!scene || director().isInTransition())
        return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* main = dynamic_cast<MainScene*>(child))
            return main;
    }
    return nullptr;
}

Vec2 aheadOfTheCar()
{
    const Size screen = GameConsole::querySeamlessSize();
    // From map to screen: with the map scrolled by 72, the road lies 600 below the screen's top.
    const float roadFromTop = kRoadY - GameConsole::shared()->getcurMapPos().y;
    return director().getVisibleOrigin() + Vec2{screen.width / 2 + kAhead, screen.height - roadFromTop};
}
