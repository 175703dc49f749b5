#include "framework/drawing/ZQGraphics.h"
#include "support/Matchers.h"

using namespace engine;

namespace {

TEST(Graphics, AlphaConversionsTruncate)
{
    for (const auto& [premultiplied, straight] : {std::pair<Color4, Color4>{{1, 2, 3, 255}, {1, 2, 3, 255}},
                                                  {{100, 0, 0, 200}, {127, 0, 0, 200}},
                                                  {{0, 128, 0, 128}, {0, 254, 0, 128}},
                                                  {{0, 0, 200, 100}, {0, 0, 254, 100}},
                                                  {{0, 0, 0, 0}, {0, 0, 0, 0}}}) {
        Image image(1, 1, premultiplied);
        ZQGraphics::unblendAlpha(image);
        EXPECT_EQ(image.at(0, 0), straight);
    }
    Image image(1, 1, {255, 101, 1, 128});
    ZQGraphics::blendAlpha(image);
    EXPECT_EQ(image.at(0, 0), (Color4{128, 50, 0, 128}));
}

using Rows = std::vector<std::string>;

// '#' is the boundary colour, '+' one near it, and 'o' what the fill painted.
Rows filled(Rows rows, Vec2 seed, int tolerance)
{
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char mark = rows[y][x];
            ZQGraphics::setImagePointColor(image, x, y,
                                           mark == '#'   ? colors::kBlack
                                           : mark == '+' ? Color4{5, 5, 0}
                                                         : colors::kWhite);
        }
    }
    ZQGraphics::fillColor(image, seed, colors::kRed, colors::kBlack, tolerance);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ZQGraphics::getImagePointColor(image, x, y) == colors::kRed)
                rows[y][x] = 'o';
        }
    }
    return rows;
}

TEST(Graphics, TheFillGoesRoundCornersAndStopsAtBoundariesAndTheRim)
{
    const Rows maze{"........", "..#..+..", "..#..#..", ".....#..", "........"};
    EXPECT_EQ(filled(maze, {1, 1}, 10), (Rows{"........", ".o#oo+..", ".o#oo#..", ".oooo#..", "........"}));
    EXPECT_EQ(filled(maze, {1, 1}, 9), (Rows{"........", ".o#oooo.", ".o#oo#o.", ".oooo#o.", "........"}));
    EXPECT_EQ(filled({"....", "####", "...."}, {-7, 99}, 0), (Rows{"....", "####", "ooo."}));
}

} // namespace
