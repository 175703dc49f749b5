#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Json;
}

class ZQLayerJson;

/// One timeline animation of a layout: an action for each of some nodes, all of which it keeps alive.
struct ZQJsonAnimation {
    struct Part {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Action> action;
    };

    /// Starts from the beginning; `stopAll` first stops every other action of the nodes.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    std::vector<Part> parts;
    float duration = 0.f;
    bool loop = false;
};

using ZQJsonAnimations = std::map<std::string, ZQJsonAnimation, std::less<>>;

/// Adds the animations of a file's "animation" object, for the nodes of `layout`, in place of any of the same name.
void readAllJsonAnimation(engine::Json json, const ZQLayerJson& layout, ZQJsonAnimations& animations);
