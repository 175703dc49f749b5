/*
 * Draws nodes into a render texture whether or not they are shown, forcing each one visible just
 * for its own draw.
 */
#include "games/common/Drawing.h"

#include "engine/scene/RenderTexture.h"

using namespace engine;

void drawEvenIfHidden(Node& node)
{
    const bool wasVisible = node.isVisible();
    // The node's earlier flag comes back right after the draw.
    node.setVisible(true);
    RenderTexture::drawNode(node);
    node.setVisible(wasVisible);
}

void drawInto(RenderTexture& texture, Node& node)
{
    texture.begin();
    drawEvenIfHidden(node);
    texture.end();
}

void redraw(RenderTexture& texture, std::initializer_list<Node*> nodes, Color4 clear)
{
    texture.beginWithClear(clear);
    for (Node* node : nodes)
        drawEvenIfHidden(*node);
    texture.end();
}
