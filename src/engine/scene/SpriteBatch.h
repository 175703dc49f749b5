#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A parent for sprites of one texture. It gives them one blending, so that they are drawn in a single call.
class SpriteBatch : public Node {
public:
    /// Null when the picture is missing.
    static SpriteBatch* create(std::string_view file);
    bool init(std::string_view file);

    Texture* getTexture() const { return m_texture.get(); }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void visit(Renderer& renderer, const Affine& parent) override;

private:
    Ref<Texture> m_texture;
    BlendFunc m_blend;
};

} // namespace engine
