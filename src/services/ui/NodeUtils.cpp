/*
 * Helpers that act on any node handed to them: greying and restoring sprites, a falling exit,
 * layers that hold back touches, and centring. They keep no state but the one grey shader, which
 * is loaded at its first use and then shared.
 */
#include "services/ui/NodeUtils.h"

#include "engine/actions/Actions.h"
#include "engine/render/Shader.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "framework/touch/ZQLayer.h"

using namespace engine;

namespace utils {
namespace {

/// One program serves all grey sprites, so that they are drawn together.
struct GreyLook {
    GreyLook()
    {
        // When the file cannot be read the shader stays null, and greying then sets the same null
        // that restoring does.
        if (const auto source = files::read("shader/gray.fsh"))
            shader = make<Shader>(*source);
    }

    Ref<Shader> shader;
};

void setShader(Node* node, Shader* shader)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setShader(shader);
}

} // namespace

void changeNodeToGray(Node* node)
{
    setShader(node, shared<GreyLook>().shader);
}

void restoreNodeFromGray(Node* node)
{
    for (Node* child : node->getChildren())
        setShader(child, nullptr);
}

void moveNodeWithBezier(Node* node)
{
    const auto [x, y] = node->getPosition();
    const auto [width, height] = director().getVisibleSize();
    // The points are places in the parent's space. From (400, 300) on a screen of 800 by 600 the
    // curve bends towards (200, 350) and (0, 0) and ends at (0, -600).
    node->runAction(bezierTo(1.f, {{x - width / 4, y + 50}, {x - width / 2, 0}, {0, -height}}));
}

Node* showShadeView(Node* parent, Size size)
{
    constexpr int kTouchPriority = -100001;
    constexpr int kZOrder = 10000;
    constexpr std::uint8_t kOpacity = 80;

    ZQLayer* shade = ZQLayer::create();
    shade->blockTouches(kTouchPriority);
    shade->setContentSize({9999, 9999});
    centerAt(shade, size.center());
    parent->addChild(shade, kZOrder);

    ColorLayer* dark = ColorLayer::create({0, 0, 0, 0}, {99999, 99999});
    // The layer's middle lies on the shade's lower left corner, from where it reaches 49999.5
    // units each way, well past the shade's 9999.
    centerAt(dark, {});
    dark->runAction(fadeTo(0.6f, kOpacity));
    shade->addChild(dark);
    return shade;
}

void setModelView(Node* parent, Size size, int priority, Vec2 position, int tag)
{
    MenuItem* item = MenuItem::create();
    item->setContentSize(size);
    // With the anchor at the corner, `position` is the rectangle's lower left and not its middle.
    item->setAnchorPoint({});
    item->setPosition(position);

    Menu* menu = Menu::create();
    menu->setAnchorPoint({});
    menu->setTouchPriority(priority);
    menu->addChild(item);
    parent->addChild(menu, -1, tag);
}

void centerAt(Node* node, Vec2 position)
{
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
}

} // namespace utils
