#pragma once

#include "framework/touch/ZQLayer.h"

#include <string>

/// One picture repeated in a grid that grows rightward and downward from the layer's origin.
class ZQLayerTile : public ZQLayer {
public:
    /// Null when the picture is missing.
    static ZQLayerTile* create(std::string_view file, float scale, int columns, int rows);

    ZQLayerTile(std::string_view file, float scale, int columns, int rows);
    bool init() override;

    /// These include the tiles' scale.
    float getOneTileWidth() const { return m_tileSize.width; }
    float getOneTileHeight() const { return m_tileSize.height; }
    float getTileWidth() const { return m_columns * m_tileSize.width; }
    float getTileHeight() const { return m_rows * m_tileSize.height; }

private:
    std::string m_file;
    float m_tileScale;
    int m_columns;
    int m_rows;
    engine::Size m_tileSize;
};
