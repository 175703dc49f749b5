/*
 * Loads one texture for the node and, on each visit, gives the batch's blend function to its
 * sprites before the ordinary traversal.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view file)
{
    return engine::create<SpriteBatch>(file);
}

bool SpriteBatch::init(std::string_view file)
{
    m_texture = shared<TextureCache>().load(file);
    return m_texture != nullptr;
}

void SpriteBatch::visit(Renderer& renderer, const Affine& parent)
{
    // Repeated on every visit, so it replaces a blend set on the sprite itself. Only direct
    // children are reached.
    for (Node* child : children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setBlendFunc(m_blend);
    }
    Node::visit(renderer, parent);
}

} // namespace engine
