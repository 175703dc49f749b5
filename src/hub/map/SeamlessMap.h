#pragma once

#include "framework/touch/ZQLayer.h"

/// Which way a map is endless; along the other it stops at its tile's edges.
enum class kSeamless { Both = 0, Horizontal = 1, Vertical = 2 };

/// One parallax layer: it covers its own rectangle with copies of a tile, shifted by the map position. It lays them
/// out in its update, which its owner schedules.
class SeamlessMap : public engine::Node {
public:
    struct seamLessTile {
        ZQLayer* node = nullptr; ///< A child of the map.
        bool inUse = false;
    };

    static SeamlessMap* create(float width, float height);

    /// Shows copies of `tile`, which stays where it is. The factors multiply the map position.
    void setTile(ZQLayer* tile, float factorX, float factorY);

    /// The map point at the top left corner, with y counted down from the tile's top.
    engine::Vec2 getMapPosition() const { return m_mapPosition; }
    void setMapPosition(engine::Vec2 position);
    void setMapPosition(float x, float y) { setMapPosition({x, y}); }
    void moveMap(engine::Vec2 delta) { setMapPosition(m_mapPosition + delta); }

    kSeamless getSeamless() const { return m_mode; }
    void setSeamless(kSeamless mode);
    /// A drift of its own, in map units a second.
    void setFreemoveSpeed(float x, float y) { m_speed = {x, y}; }

    /// Shows a spare tile, or a new copy. It needs `setTile` first, and is good until the next call.
    seamLessTile& getFreeTile();
    void clearTiles();

    void update(float seconds) override;
    /// Reaches the tiles' pictures.
    void setOpacity(std::uint8_t opacity) override;

private:
    seamLessTile& addCopyOf(ZQLayer& tile);
    engine::Vec2 drift(float seconds) const;
    void layTiles();

    engine::Vec2 m_mapPosition;
    kSeamless m_mode = kSeamless::Horizontal;
    engine::Vec2 m_factors{1, 1};
    engine::Size m_tileSize{1, 1};
    std::vector<seamLessTile> m_tiles;
    bool m_isDirty = true;
    engine::Vec2 m_speed;
};
