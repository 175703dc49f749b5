/*
 * Checks where a repeating background puts its tiles for a given map position. Each test builds a
 * map 1363 wide and 768 high, moves it, updates it and compares the positions of the visible
 * tiles.
 */
#include "hub/map/SeamlessMap.h"

#include "support/HeadlessTest.h"

using namespace engine;

namespace {

class ParallaxMap : public HeadlessTest {
protected:
    static SeamlessMap* mapOf(Size tileSize, float factor = 1)
    {
        ZQLayer* tile = ZQLayer::create();
        tile->setContentSize(tileSize);
        SeamlessMap* map = SeamlessMap::create(1363, 768);
        map->setTile(tile, factor, 1);
        return map;
    }

    static std::vector<Vec2> tilesAt(SeamlessMap& map, Vec2 position)
    {
        map.setMapPosition(position);
        map.update(0);
        std::vector<Vec2> shown;
        // Hidden tiles remain children of the map, so visibility tells which ones are in use.
        for (const Node* tile : map.getChildren()) {
            if (tile->isVisible())
                shown.push_back(tile->getPosition());
        }
        return shown;
    }
};

TEST_F(ParallaxMap, CoversItselfWithAsFewTilesAsItCan)
{
    // At rest a tile lies at 768 - 1024 = -256. Sideways it repeats: at 3000 the first tile ends
    // at 1096, short of 1363, so a second follows, while 8200 is 8 past two widths. Upwards it
    // stops at its edges: 300 would give 44 and is held at 0.
    const std::pair<Vec2, std::vector<Vec2>> cases[] = {
        {{0, 0}, {{0, -256}}},      {{3000, 0}, {{-3000, -256}, {1096, -256}}},
        {{0, 200}, {{0, -56}}},     {{-100, 0}, {{-3996, -256}, {100, -256}}},
        {{-4096, -5}, {{0, -256}}}, {{8200, 300}, {{-8, 0}}},
    };
    SeamlessMap* map = mapOf({4096, 1024});
    for (const auto& [position, tiles] : cases)
        EXPECT_EQ(tilesAt(*map, position), tiles) << position.x << ", " << position.y;
    EXPECT_EQ(map->getChildrenCount(), 2);
    EXPECT_EQ(tilesAt(*mapOf({4096, 1024}, 0.5f), {1000, 0}), (std::vector<Vec2>{{-500, -256}}));
}

TEST_F(ParallaxMap, ALowTileStaysPutAndAnEmptyOneIsNotLaid)
{
    SeamlessMap* low = mapOf({4096, 600});
    // A tile lower than the map ignores the height of 100: one hangs from the top at 768 - 600 =
    // 168 and the next lies 600 below it.
    EXPECT_EQ(tilesAt(*low, {0, 100}), (std::vector<Vec2>{{0, 168}, {0, -432}}));
    EXPECT_EQ(tilesAt(*mapOf({0, 0}), {50, 0}).size(), 1u);
}

} // namespace
