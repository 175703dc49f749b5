#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen: window-sized, and placed like a layer.
class Scene : public Node {
public:
    static Scene* create() { return autoreleased<Scene>(); }
    /// A new scene around `content`; null when that is null.
    static Scene* createWith(Node* content);

    Scene();
};

} // namespace engine
