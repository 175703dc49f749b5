/*
 * Gives engine tests a scene that is already running on a manual clock, so that tests advance it
 * by calling step and then compare the events that callbacks noted.
 */
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A running scene without a window, and a record of what happened in it.
class Stage : public testing::Test {
protected:
    using Events = std::vector<std::string>;

    Stage()
    {
        engine::shared<engine::Clock>().makeManual(0);
        engine::director().replaceScene(scene);
        // Lets the new scene take over before the test body starts.
        step();
    }

    ~Stage() override
    {
        // The director lets go first, then the scene, and the shared objects they may use go last.
        engine::director().end();
        scene = nullptr;
        engine::resetShared();
    }

    static void step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            engine::director().step();
    }

    template <class T = engine::Node, class... Args>
    engine::Ref<T> add(Args&&... args)
    {
        auto node = engine::make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    /// A callback that records `event`.
    auto note(std::string event)
    {
        // Holds `this`, so the callback must not be called after the fixture is gone.
        return [this, event](auto&&...) { events.push_back(event); };
    }

    Events takeEvents() { return std::exchange(events, {}); }

    engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
    Events events;
};
