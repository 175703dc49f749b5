/*
 * Bakes small source drawings and lists, loads the results through the engine and checks them
 * against their sources. Pictures are compared by neighbourhood, so slight resampling differences
 * pass, while places, bones, texts and polygons are compared as numbers or strings. Expected
 * pictures come either from librsvg called directly or from the baker's `--look` run, and the
 * first test ties these two together. Baking has to come before loading, so a test that adds
 * sources of its own has to run the baker again.
 */
#include "Preview.h"
#include "bake/BakeTest.h"
#include "engine/render/ParticleRecipe.h"
#include "engine/storage/PropertyList.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQButton.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <ranges>

using namespace engine;
using testing::ElementsAre;

namespace {

/// The pixels of one picture that have no like in the other, even one pixel away. Turned and scaled parts are
/// resampled, so their edges may differ by that much.
int countStrayPixels(const Image& one, const Image& other)
{
    // A pixel has a like when each channel lies within the range that the 3 by 3 neighbourhood in
    // the other picture spans, widened by 40. Neighbours between 100 and 180 thus admit 60 to 220,
    // which lets the blended pixels of an edge pass.
    const auto hasLike = [&](int x, int y) {
        const Color4 color = one.at(x, y);
        for (const auto channel : {&Color4::r, &Color4::g, &Color4::b, &Color4::a}) {
            // These start values are the wrong way round on purpose: if no neighbour lies inside
            // the other picture they stay, and the test below (under 215 or over 40) then rejects
            // any value.
            int low = 255;
            int high = 0;
            // One index walks the nine neighbours: `i % 3 - 1` is the column offset and `i / 3 -
            // 1` the row offset, so 5 gives (1, 0) and 4 the pixel itself.
            for (int i = 0; i < 9; ++i)
                if (const int nearX = x + i % 3 - 1, nearY = y + i / 3 - 1; other.contains(nearX, nearY)) {
                    low = std::min<int>(low, other.at(nearX, nearY).*channel);
                    high = std::max<int>(high, other.at(nearX, nearY).*channel);
                }
            constexpr int kTolerance = 40;
            if (color.*channel < low - kTolerance || color.*channel > high + kTolerance)
                return false;
        }
        return true;
    };
    int strays = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            strays += !hasLike(x, y);
    return strays;
}

// The strays are counted both ways and share one allowance of 10. A line one pixel wide that is
// missing from `actual` shows only in the second count, because the background pixels of `actual`
// still find background beside the line in `expected`. A failed ASSERT leaves this helper only;
// the calling test goes on.
void expectSamePicture(const Image& actual, const Image& expected)
{
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(std::pair(actual.width(), actual.height()), std::pair(expected.width(), expected.height()));
    EXPECT_LE(countStrayPixels(actual, expected) + countStrayPixels(expected, actual), 10);
}

/// A file as librsvg draws it when the baker has had no hand in it.
void drawWithLibrsvg(const std::string& svg, const RsvgRectangle& viewport, const std::string& png)
{
    RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), nullptr);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, viewport.width, viewport.height);
    cairo_t* cairo = cairo_create(surface);
    rsvg_handle_render_document(handle, cairo, &viewport, nullptr);
    // The PNG has to be written while the surface still exists. The handle, surface and context
    // are all owned here, and each is released once below.
    cairo_surface_write_to_png(surface, png.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
}

// GoogleTest makes a new fixture object and calls SetUp for each test, so every test here starts
// after its own `bakeFixture` run.
class BakedFixture : public BakeTest {
protected:
    void SetUp() override { bakeFixture(); }

    // The picture is read into memory before returning, so the next call may overwrite `look.png`.
    // A failed run is reported without ending the test, and an unreadable picture comes back
    // empty, which `expectSamePicture` refuses as an expectation.
    Image look(const std::string& source)
    {
        EXPECT_TRUE(runBaker("--look assets/" + source + " look.png")) << report;
        return Image::load(pathOf("look.png")).value_or(Image());
    }

    // Poses a new figure by playing one animation once on track 0 and going to `time` in a single
    // update. The animation must be set first, since the update is what applies it, even for time
    // 0.
    static ZQSkeletonAnimation* figureAt(const std::string& animation, float time)
    {
        auto* figure =
            ZQSkeletonAnimation::createWithFile("game/skeleton/figure.json", "game/skeleton/figure.atlas", 1);
        figure->setAnimation(0, animation, false);
        figure->update(time);
        return figure;
    }
};

TEST_F(BakedFixture, AnIncludedDrawingLooksAsLibrsvgDrawsItsOwnFile)
{
    drawWithLibrsvg(pathOf("assets/lib/figure.svg"), {0, 0, 120, 140}, pathOf("own.png"));
    // The host has an id `paint` of its own, which must not change how the included drawing looks.
    writeSource("host.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 140'><linearGradient id='paint'/>"
                            "<use href='lib/figure.svg#root' x='60' y='130'/></svg>");
    expectSamePicture(look("host.svg"), *Image::load(pathOf("own.png")));
}

TEST_F(BakedFixture, TheEngineDrawsTheLayoutAsLibrsvgDrawsItsSource)
{
    const Image drawn = preview::drawLayout("game/json/screen.json");
    drawn.save(screensFolder() + "bake-fixture.png");
    expectSamePicture(drawn, look("screen.svg"));
    // Guards against a comparison that would accept anything: the other layout must differ
    // clearly. One direction is enough, because a flag found only in `drawn` leaves pixels there
    // without a like.
    EXPECT_GT(countStrayPixels(drawn, preview::drawLayout("game/json/low.json")), 200) << "one flag is left out";
}

TEST_F(BakedFixture, TheEngineDrawsTheSkeletonAsLibrsvgDrawsItsSource)
{
    ZQSkeletonAnimation* figure = figureAt("still", 0);
    figure->setPosition({100, 20});
    expectSamePicture(preview::draw(*figure, {200, 240}), look("rig.svg"));

    // Draws anew at each call, so that the second check sees the figure after `setSkin` and not
    // the earlier picture.
    const auto hatColor = [&] { return preview::draw(*figure, {200, 240}).at(83, 36); };
    EXPECT_THAT(hatColor(), IsColor(colors::kBlue));
    figure->setSkin("b");
    EXPECT_THAT(hatColor(), IsColor({255, 0, 255}));
}

TEST_F(BakedFixture, NodesHaveThePlacesAndSettingsOfTheDrawing)
{
    ZQLayerJson* layout = add(ZQLayerJson::create("game/json/screen.json"));
    std::vector<std::string> names;
    for (int i = 0; i < layout->getSubNodeCount(); ++i)
        names.push_back(layout->getSubKeyByIndex(i));
    // Order and repeats both count here: `flag` is expected twice, as two nodes may share a key.
    EXPECT_THAT(names, ElementsAre("scenery", "flag", "flag", "porthole", "tools", "tool", "tip", "tick", "spare", "ok",
                                   "figure", "portrait", "count"));

    ZQSprite* tool = layout->getSubSpriteByKey("tool");
    EXPECT_EQ(tool->getTag(), 7);
    EXPECT_NEAR(tool->getRotation(), 30, 0.01);
    // The anchor is taken to world space because the tool sits turned inside the drawing; its own
    // position would leave out what its parents add. `tip` must have its centre on the same spot.
    EXPECT_THAT(tool->convertToWorldSpace(tool->getAnchorPointInPoints()), IsNear({210, 265}, 0.6f));
    EXPECT_THAT(centerOf(*layout->find("tip")), IsNear({210, 265}, 0.6f));
    EXPECT_EQ(layout->find("tools")->getZOrder(), 3);
    EXPECT_FALSE(layout->find("spare")->isVisible());
    EXPECT_NE(layout->getSubButtonByKey("ok"), nullptr);
    EXPECT_EQ(layout->find("porthole")->getContentSize(), (Size{60, 60})) << "trimmed to what the clip path leaves";

    const Image base = *Image::load("game/art/tool.png");
    const Image variant = *Image::load("game/art/tool_1.png");
    // The sizes must agree before the pixels are compared. More than 1000 strays then show that
    // the variant is a picture of its own and not a copy of the base.
    ASSERT_EQ(std::pair(base.width(), base.height()), std::pair(variant.width(), variant.height()));
    EXPECT_GT(countStrayPixels(variant, base), 1000);

    layout->playAnimation("slide", false);
    run(0.7f);
    EXPECT_THAT(layout->find("porthole")->getPosition(), IsNear({100, 255}));
}

TEST_F(BakedFixture, AnimationsLayerTheirMotionsInTheUnitsOfTheIncludedDrawing)
{
    // `lift` is in the units of the included drawing, and `eyes` names the attachment expected to
    // show, with an empty text for none.
    struct Case {
        const char* animation;
        float time;
        float lift;
        const char* eyes;
    };
    // At 3.5 seconds two motions of `busy` add up, 5 + 2 = 7, so the head is expected at 1.5 * 67
    // = 100.5.
    for (const Case& c : {Case{"busy", 0.5f, 5, "open"}, Case{"busy", 1.2f, 8, "shut"}, Case{"busy", 2, 0, "open"},
                          Case{"busy", 3.5f, 5 + 2, ""}, Case{"again", 2.6f, 8, "shut"}, Case{"again", 4, 0, ""}}) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        ZQSkeletonAnimation* figure = figureAt(c.animation, c.time);
        // The included drawing is scaled by 1.5 and the head rests at 60 of its units: a lift of 5
        // gives 1.5 * 65 = 97.5.
        EXPECT_THAT(figure->findBone("head")->worldPosition(), IsNear({0, 1.5f * (60 + c.lift)}, 0.2f));
        // The pupil has a bone of its own, and comes and goes with the open eyes.
        std::vector<std::string> shown;
        // A name counts only if the slot shows the very attachment the skeleton finds under it.
        // The null test comes first, so that an empty slot does not match a name that is not
        // found.
        for (const Slot& slot : figure->skeleton().slots())
            for (const char* name : {"open", "shut"})
                if (slot.attachment && slot.attachment == figure->skeleton().findAttachment(slot, name))
                    shown.push_back(name);
        // Open eyes are found twice, in the slot of the eyes and in that of the pupil; `shut` is
        // found once. For the empty text `*c.eyes != 0` is 0, which makes an empty list.
        EXPECT_EQ(shown, std::vector<std::string>(c.eyes == std::string("open") ? 2 : *c.eyes != 0, c.eyes));
    }

    ZQSkeletonAnimation* figure = figureAt("turn", 0.5f);
    EXPECT_THAT(figure->findBone("crown")->worldPosition(), IsNear({90, 90}, 0.3f)) << "100 degrees on from -10";
    EXPECT_EQ(figure->skeleton().data().events.size(), 1u);
}

TEST_F(BakedFixture, AnAnimationUndoesTheOneBeforeUnlessItIsAnOverlay)
{
    // At this time `busy` has hidden the eyes, as the last `busy` case above shows. `extra` has to
    // leave that as it is, so the slot must still be empty after the change.
    ZQSkeletonAnimation* figure = figureAt("busy", 3.5f);
    figure->setAnimation(0, "extra", false);
    figure->update(0.1f);
    EXPECT_EQ(figure->findSlot("eyes")->attachment, nullptr);
    EXPECT_EQ(figure->findBone("head")->worldScaleY, 3);

    // `still` is no overlay, so it has to bring back all that `busy` and `extra` changed; the
    // whole picture is compared to catch any leftover.
    figure->setAnimation(0, "still", false);
    figure->update(0.1f);
    figure->setPosition({100, 20});
    expectSamePicture(preview::draw(*figure, {200, 240}), look("rig.svg"));
}

TEST_F(BakedFixture, ListsHoldTheDrawingsGeometryWithYUp)
{
    const auto textsOf = [](const PropertyList& array) {
        std::vector<std::string> texts;
        for (const PropertyList& item : array.items())
            texts.push_back(item.asString());
        return texts;
    };
    const PropertyList paths = PropertyList::load("paths.plist");
    EXPECT_THAT(textsOf(paths["curves"]), ElementsAre("0,1,2", "3,4,5"));
    // The text is compared as a whole, so the two decimals, the braces and the `|` between points
    // are part of what is checked.
    EXPECT_EQ(textsOf(paths["points"]).at(1), "{50.00,10.00}|{40.00,30.00}|{60.00,-10.00}");

    const PropertyList dialog = PropertyList::load("dialog.plist");
    EXPECT_EQ(dialog["subSprite"]["close"]["position"].asPoint(), (Vec2{180, 80}));
    EXPECT_TRUE(Image::load(dialog["filename"].asString()));
    EXPECT_EQ(Image::load("lists/box.jpg")->width(), 40);

    const PropertyList shapes = PropertyList::load("shapes.plist");
    // Adds up half the cross product of neighbouring corners, with `%` joining the last corner to
    // the first. A counter-clockwise piece counts as positive and a clockwise one as negative, so
    // a wrongly wound piece lowers the sum and an overlap raises it. For the cup, 1600 - 600 =
    // 1000 is expected.
    const auto areaOf = [&](const char* body) {
        float area = 0;
        for (const PropertyList& polygon : shapes["bodies"][body]["fixtures"].items().at(0)["polygons"].items()) {
            const auto& corners = polygon.items();
            for (size_t i = 0; i < corners.size(); ++i)
                area += corners[i].asPoint().cross(corners[(i + 1) % corners.size()].asPoint()) / 2;
        }
        return area;
    };
    EXPECT_FLOAT_EQ(areaOf("box"), 40 * 20);
    EXPECT_FLOAT_EQ(areaOf("cup"), 40 * 40 - 20 * 30) << "counter-clockwise pieces that leave the hollow out";
}

// A picture's hull has at most eight corners. Cut down by its flattest corners, it leaves the edge of a round picture
// out; grown to meet, it holds all of it.
TEST_F(BakedFixture, AHullAroundAPictureHoldsAllItsInk)
{
    const PropertyList shapes = PropertyList::load("shapes.plist");
    // Counts the pixels with any ink whose centres lie more than half a pixel outside the hull of
    // the body's first polygon.
    const auto inkOutside = [&](const char* body) {
        const PropertyList& shape = shapes["bodies"][body];
        std::vector<Vec2> corners;
        for (const PropertyList& corner : shape["fixtures"].items().at(0)["polygons"].items().at(0).items())
            corners.push_back(corner.asPoint());
        EXPECT_LE(corners.size(), 8u);
        const Image picture = Image::load(fmt::format("lists/{}.png", body)).value_or(Image());
        const Vec2 anchor = shape["anchorpoint"].asPoint();
        int outside = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Moves the pixel's centre into the hull's coordinates, with the anchor as origin
                // and y up. In a 40 by 40 picture anchored at its middle, pixel (0, 0) becomes
                // (-19.5, 19.5).
                const Vec2 point{x + 0.5f - anchor.x * picture.width(),
                                 picture.height() - y - 0.5f - anchor.y * picture.height()};
                const bool inside = std::ranges::all_of(std::views::iota(size_t{0}, corners.size()), [&](size_t i) {
                    const Vec2 from = corners[i];
                    const Vec2 to = corners[(i + 1) % corners.size()];
                    // The cross product is the distance from the edge times the edge's length,
                    // positive on the inner side of a counter-clockwise hull. Scaling the half
                    // pixel of leeway by that length avoids a division, which an edge of length
                    // zero would not bear.
                    return (to - from).cross(point - from) >= -0.5f * (to - from).length();
                });
                outside += picture.at(x, y).a > 0 && !inside;
            }
        }
        return outside;
    };
    // That some ink of `pebble` is found outside shows that the count can detect a loss, which
    // gives the zero for `ball` its meaning.
    EXPECT_GT(inkOutside("pebble"), 0);
    EXPECT_EQ(inkOutside("ball"), 0);
}

TEST_F(BakedFixture, AParticleSystemOverridesItsPreset)
{
    writeSource("shared/particle-presets.yaml", "drip: {texture: flag.png, life: 2 1, size: 9, speed: 5}");
    writeSource("a.particles.yaml", "game/art/a.plist: {preset: drip, speed: 40 10, color: ff0000}");
    // SetUp baked before these two sources were written, so they need a second run.
    ASSERT_TRUE(bake()) << report;
    const auto recipe = ParticleRecipe::load("game/art/a.plist");
    ASSERT_TRUE(recipe);
    // `life` comes from the preset, where the second number is the variance. `speed` is in both
    // places, and the system's 40 has to win over the preset's 5. A single `size` sets the end
    // size too.
    EXPECT_EQ(recipe->life.variance, 1);
    EXPECT_EQ(recipe->speed.mean, 40);
    EXPECT_EQ(recipe->endSize.mean, 9);
}

} // namespace
