#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Shader;
struct Material;

/// A node that shows a picture, or a rectangle of one, and keeps its texture alive.
///
/// Initialising a live sprite again resets its anchor (to the centre), opacity, colour, flips, blending and size, and
/// keeps its transform, parent, children and actions. When the picture is missing it returns false and changes nothing.
class Sprite : public Node {
public:
    /// Each gives null when the picture is missing.
    static Sprite* create();
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    Sprite();

    virtual bool initWithFile(std::string_view file);
    virtual bool initWithFile(std::string_view file, const Rect& rect);
    virtual bool initWithSpriteFrame(const SpriteFrame& frame);
    virtual bool initWithSpriteFrameName(std::string_view name);
    bool initWithTexture(Texture* texture);

    /// Every initialisation ends here.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    /// These three change the picture and the content size, and nothing else. A rectangle is in pixels from the
    /// texture's top left; one of negative width runs leftward, in the texture and from the node's origin.
    void setTexture(Texture* texture);
    void setTextureRect(const Rect& rect);
    void setFrame(SpriteFrame frame);

    Texture* getTexture() const { return m_frame.texture.get(); }
    const SpriteFrame& getFrame() const { return m_frame; }

    /// A flip mirrors the picture alone, not the children.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    /// Null for the standard one. The sprite keeps it alive, also through a change of picture.
    void setShader(Shader* shader);

protected:
    void draw(Renderer& renderer, const Affine& world) override;

    /// What the sprite is drawn with; asked for at every draw.
    virtual Material material();

private:
    Affine textureToNode() const;

    SpriteFrame m_frame;
    Ref<Shader> m_shader;
    BlendFunc m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
