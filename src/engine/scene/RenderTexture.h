#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that nodes can be drawn into, at any time, one unit to one pixel with (0, 0) at its bottom left. It starts
/// transparent. The node has no size of its own and shows the picture centred on its position.
///
///     picture->beginWithClear({0, 0, 0, 0});
///     picture->drawNode(*tooth);
///     picture->end();
class RenderTexture : public Node {
public:
    /// Null, with a logged error, for a size that no picture can have.
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    void begin();
    void beginWithClear(Color4 color);
    void end();
    void clear(Color4 color);

    /// Draws a visible node and its children into the render texture that is open, by the node's own transform alone.
    static void drawNode(Node& node);

    /// The sprite that shows the picture; its blending is how the picture is drawn.
    Sprite* getSprite() const { return m_sprite.get(); }

    /// Its rows run from the bottom up, so another sprite must flip it. It may outlive the node.
    Texture* getTexture() const { return m_target->texture(); }

    /// The premultiplied pixels: from the top down when `upright`, else in the texture's own order.
    Image readImage(bool upright = true) const;

    /// Attaches the texture afresh, after `Texture::replacePixels`.
    void rebind() { m_target->rebind(); }

private:
    Ref<RenderTarget> m_target;
    Ref<Sprite> m_sprite;
};

} // namespace engine
