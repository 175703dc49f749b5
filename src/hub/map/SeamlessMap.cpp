#include "hub/map/SeamlessMap.h"

#include <algorithm>

using namespace engine;

namespace {

/// Keeps a window inside its tile along one axis. One larger than the tile stays where it is.
float confine(float wanted, float present, float window, float tile)
{
    if (wanted < 0)
        return 0;
    return tile < window ? present : std::min(wanted, tile - window);
}

/// How far into a tile a position lies, in whole units.
float wrap(float position, float tile)
{
    const int period = static_cast<int>(tile);
    return static_cast<float>((static_cast<int>(position) % period + period) % period);
}

} // namespace

SeamlessMap* SeamlessMap::create(float width, float height)
{
    auto* map = autoreleased<SeamlessMap>();
    map->setContentSize({width, height});
    return map;
}

void SeamlessMap::setTile(ZQLayer* tile, float factorX, float factorY)
{
    for (const seamLessTile& old : std::exchange(m_tiles, {}))
        removeChild(old.node);
    m_tileSize = addCopyOf(*tile).node->getContentSize();
    m_factors = {factorX, factorY};
    m_isDirty = true;
    getFreeTile();
}

SeamlessMap::seamLessTile& SeamlessMap::addCopyOf(ZQLayer& tile)
{
    ZQLayer* copy = tile.clone(true, true);
    copy->setAnchorPoint({});
    copy->setScale(1);
    addChild(copy);
    return m_tiles.emplace_back(seamLessTile{copy});
}

void SeamlessMap::setMapPosition(Vec2 position)
{
    if (m_mode == kSeamless::Horizontal)
        position.y = confine(position.y, m_mapPosition.y, getContentSize().height, m_tileSize.height);
    else if (m_mode == kSeamless::Vertical)
        position.x = confine(position.x, m_mapPosition.x, getContentSize().width, m_tileSize.width);
    m_mapPosition = position;
    m_isDirty = true;
}

void SeamlessMap::setSeamless(kSeamless mode)
{
    m_mode = mode;
    m_isDirty = true;
}

SeamlessMap::seamLessTile& SeamlessMap::getFreeTile()
{
    const auto spare = std::ranges::find(m_tiles, false, &seamLessTile::inUse);
    seamLessTile& tile = spare != m_tiles.end() ? *spare : addCopyOf(*m_tiles.front().node);
    tile.inUse = true;
    tile.node->setVisible(true);
    return tile;
}

void SeamlessMap::clearTiles()
{
    for (seamLessTile& tile : m_tiles) {
        tile.inUse = false;
        tile.node->setVisible(false);
    }
}

void SeamlessMap::update(float seconds)
{
    const bool hasTile = !m_tiles.empty() && m_tileSize.width >= 1 && m_tileSize.height >= 1;
    if (!hasTile || (!m_isDirty && m_speed == Vec2{}))
        return;
    m_mapPosition += drift(seconds);
    layTiles();
    m_isDirty = false;
}

Vec2 SeamlessMap::drift(float seconds) const
{
    return Vec2{m_mode == kSeamless::Vertical ? 0 : -m_speed.x * m_factors.x,
                m_mode == kSeamless::Horizontal ? 0 : m_speed.y * m_factors.y} *
           seconds;
}

void SeamlessMap::layTiles()
{
    const auto [tileWidth, tileHeight] = m_tileSize;
    const float left = -wrap(m_mapPosition.x * m_factors.x, tileWidth);
    const float topRow = getContentSize().height - tileHeight + wrap(m_mapPosition.y * m_factors.y, tileHeight);

    clearTiles();
    for (float y = topRow; y > -tileHeight; y -= tileHeight) {
        for (float x = left; x < getContentSize().width; x += tileWidth)
            getFreeTile().node->setPosition({x, y});
    }
}

void SeamlessMap::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    for (const seamLessTile& tile : m_tiles)
        tile.node->setOpacity2(opacity);
}
