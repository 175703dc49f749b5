/*
 * Builds window-sized scenes, empty or around one content node.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::createWith(Node* content)
{
    if (!content)
        return nullptr;
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

Scene::Scene()
{
    // Position places the bottom left corner, while scale and rotation work about the middle.
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(director().getWinSize());
}

} // namespace engine
