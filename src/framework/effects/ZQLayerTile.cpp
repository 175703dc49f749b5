/*
 * Lays out the whole grid once, in init, as sprites of one batch. The first tile is also the
 * measure: its scaled bounding box sets the spacing of the others.
 */
#include "framework/effects/ZQLayerTile.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

ZQLayerTile* ZQLayerTile::create(std::string_view file, float scale, int columns, int rows)
{
    auto* layer = autoreleased<ZQLayerTile>(file, scale, columns, rows);
    return layer->init() ? layer : nullptr;
}

ZQLayerTile::ZQLayerTile(std::string_view file, float scale, int columns, int rows)
    : m_file(file), m_tileScale(scale), m_columns(columns), m_rows(rows)
{}

bool ZQLayerTile::init()
{
    SpriteBatch* batch = ZQLayer::init() ? SpriteBatch::create(m_file) : nullptr;
    if (!batch)
        return false;
    addChild(batch);

    const auto addTile = [&](Vec2 position) {
        Sprite* tile = Sprite::createWithTexture(batch->getTexture());
        // Anchored at the top left, the first tile hangs from the origin as the rows below it do.
        tile->setAnchorPoint({0.f, 1.f});
        tile->setScale(m_tileScale);
        tile->setPosition(position);
        batch->addChild(tile);
        return tile;
    };
    m_tileSize = addTile({})->getBoundingBox().size();
    for (int row = 0; row < m_rows; ++row) {
        // Row 0 already has its first tile. With tiles of 64 by 32, column 2 of row 1 lies at
        // (128, -32).
        for (int column = row == 0 ? 1 : 0; column < m_columns; ++column)
            addTile({column * m_tileSize.width, -row * m_tileSize.height});
    }
    return true;
}
