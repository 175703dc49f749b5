/*
 * Draws sprites in a scene without a window and checks pixels, renderer counts and sprite state.
 * Most tests use a flag of four coloured quarters, where flips, turns and cuts show as a changed
 * order of corner colours. The fixture writes that picture before each test, cornersAround samples
 * the quarters around a point, and drawAndCount gives the numbers of a freshly drawn frame.
 * Picture rows run downward while scene heights run upward, and the expected positions depend on
 * it.
 */
#include "engine/scene/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "support/HeadlessTest.h"
#include "support/Mutations.h"

#include <cmath>

using namespace engine;

namespace {

class SpriteTest : public HeadlessTest {
protected:
    using Corners = std::array<Color4, 4>; ///< Top left, top right, bottom left, bottom right.

    static constexpr Corners kUpright{colors::kRed, colors::kGreen, colors::kBlue, colors::kWhite};
    static constexpr Vec2 kPlace{100, 100};

    SpriteTest()
    {
        // Integer division picks the quarter: pixel (25, 12) gives 12 / 10 * 2 + 25 / 20 = 3,
        // white, the bottom right.
        Image flag(40, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x)
                flag.at(x, y) = kUpright[y / 10 * 2 + x / 20];
        }
        writePicture("flag.png", flag);
    }

    static Corners cornersAround(Vec2 p)
    {
        return {pixelAt(p + Vec2{-5, 5}), pixelAt(p + Vec2{5, 5}), pixelAt(p + Vec2{-5, -5}), pixelAt(p + Vec2{5, -5})};
    }

    /// Of a whole frame, not of the parts that changed.
    static const Renderer::Statistics& drawAndCount()
    {
        shared<Renderer>().drawWholeNextFrame();
        director().draw();
        return shared<Renderer>().statistics();
    }
};

TEST_F(SpriteTest, ShowsItsPictureUprightFlippedAndTurnedClockwise)
{
    Sprite* sprite = add(Sprite::create("flag.png"), kPlace);
    EXPECT_EQ(cornersAround(kPlace), kUpright);
    // Centred on (100, 100), the 40 by 20 picture covers x from 80 up to 120 and y from 90 up to
    // 110, upper bounds excluded.
    EXPECT_EQ(pixelAt({80, 109}), colors::kRed);
    EXPECT_EQ(pixelAt({79, 109}), colors::kBlack);
    EXPECT_EQ(pixelAt({80, 110}), colors::kBlack);

    sprite->setFlipX(true);
    EXPECT_EQ(cornersAround(kPlace), (Corners{colors::kGreen, colors::kRed, colors::kWhite, colors::kBlue}));
    // Mirrors the picture a second time, which cancels the flip.
    sprite->setRotationY(180);
    EXPECT_EQ(cornersAround(kPlace), kUpright);
    sprite->setFlipX(false);
    sprite->setRotation(90);
    // setRotation replaces the 180 set on Y; with that mirror left, other corners would show.
    // Clockwise, blue moves from bottom left to top left and red from top left to top right.
    EXPECT_EQ(cornersAround(kPlace), (Corners{colors::kBlue, colors::kRed, colors::kWhite, colors::kGreen}));
}

TEST_F(SpriteTest, AlphaOpacityAndTintMultiplyAndDoNotCascade)
{
    writePicture("veil.png", 200, 200, {255, 255, 255, 128});
    add(ColorLayer::create(colors::kBlue));
    Sprite* veil = add(Sprite::create("veil.png"), kPlace);
    veil->setColor({255, 0, 0});
    veil->setOpacity(128);
    // The child sits on the veil's bottom left corner, the scene's origin, so its green quarter
    // covers (5, 5). Pure green there shows that neither tint nor opacity reaches it.
    veil->addChild(Sprite::create("flag.png"));

    // The alphas multiply: 128 / 255 * 128 / 255 is about 0.252, so red adds 64 and the blue
    // behind keeps 255 * 0.748 = 191.
    EXPECT_THAT(pixelAt(kPlace), IsColor({64, 0, 191}));
    EXPECT_EQ(pixelAt({5, 5}), colors::kGreen);
}

TEST_F(SpriteTest, InitialisingAgainResetsTheLookAndKeepsThePlace)
{
    writePicture("dot.png", 8, 8);
    Sprite* sprite = add(Sprite::create("dot.png"), kPlace);
    sprite->setAnchorPoint({0, 0});
    sprite->setOpacity(9);
    sprite->setColor(kBlack);
    sprite->setFlipY(true);
    sprite->addChild(Node::create());
    sprite->runAction(delay(5));

    expectError("missing.png");
    // A failed load must leave the old picture's size and the look untouched.
    EXPECT_FALSE(sprite->initWithFile("missing.png"));
    EXPECT_EQ(sprite->getOpacity(), 9);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));

    ASSERT_TRUE(sprite->initWithFile("flag.png"));
    // These corners need the centred anchor, full opacity, plain tint and no flip all back at
    // once.
    EXPECT_EQ(cornersAround(kPlace), kUpright);
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(sprite->getChildrenCount(), 1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
}

TEST_F(SpriteTest, ARectangleMayBeEmptyOrRunLeftward)
{
    Sprite* sprite = add(Sprite::create("flag.png", {0, 0, 0, 20}), kPlace);
    EXPECT_EQ(drawAndCount().quads, 0);

    sprite->setTextureRect({40, 0, -30, 20});
    // With a width of -30 this anchor lies 30 left of the sprite's origin, so the picture spans x
    // from 100 to 130. It shows columns 10 to 40 unmirrored, and the colour change at column 20
    // falls on x = 110.
    sprite->setAnchorPoint({1, 0.5f});
    EXPECT_EQ(cornersAround({110, 100}), kUpright);
    EXPECT_EQ(pixelAt({129, 105}), colors::kGreen);
    EXPECT_EQ(pixelAt({131, 105}), colors::kBlack);
    EXPECT_EQ(pixelAt({99, 105}), colors::kBlack);
}

TEST_F(SpriteTest, SheetFramesMayBeRotatedAndTrimmed)
{
    // The frame size is the upright one: 20 by 40 with rotated set takes up 40 by 20 in the
    // picture, the whole flag.
    writeAsset("flag.plist", R"(<plist><dict><key>frames</key><dict><key>turned</key><dict>
        <key>frame</key><string>{{0,0},{20,40}}</string><key>rotated</key><true/>
        <key>offset</key><string>{10,0}</string><key>sourceSize</key><string>{60,40}</string>
        </dict></dict></dict></plist>)");
    ASSERT_TRUE(shared<SpriteFrameCache>().addFrames("flag.plist"));

    const Sprite* sprite = add(Sprite::createWithSpriteFrameName("turned"), kPlace);
    EXPECT_EQ(sprite->getContentSize(), (Size{60, 40}));
    // Undoing the turn brings green from top right to top left. The offset of 10 moves the visible
    // centre from x = 100 to 110.
    EXPECT_EQ(cornersAround({110, 100}), (Corners{colors::kGreen, colors::kWhite, colors::kRed, colors::kBlue}));
}

TEST_F(SpriteTest, DamagedSheetsAreRefusedOrShown)
{
    allowErrors("sheet.plist");
    allowErrors("no such file");
    const std::string whole = R"(<plist><dict><key>frames</key><dict>
        <key>a</key><dict><key>frame</key><string>{{0,0},{20,10}}</string><key>rotated</key><false/></dict>
        <key>b</key><dict><key>frame</key><string>{{20,10},{20,10}}</string><key>rotated</key><true/>
        <key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{24,24}</string></dict>
        </dict><key>metadata</key><dict><key>textureFileName</key><string>flag.png</string></dict></dict></plist>)";
    int read = 0;
    for (const std::string& list : mutationsOf(whole)) {
        writeAsset("sheet.plist", list);
        // Starting empty keeps frames of an earlier list from standing in for those this one lost.
        shared<SpriteFrameCache>() = {};
        if (!shared<SpriteFrameCache>().addFrames("sheet.plist"))
            continue;
        ++read;
        for (const char* name : {"a", "b"}) {
            if (Sprite* sprite = Sprite::createWithSpriteFrameName(name))
                add(sprite, kPlace);
        }
    }
    // Draws whatever frames got through. The counts below make sure that both outcomes, a list
    // read and a list refused, were really tried.
    screen();
    EXPECT_GT(read, 100);
    EXPECT_GT(countLogLines("not a property list"), 50);
}

TEST_F(SpriteTest, NeighboursOfOneTextureShareACallAndWhatCannotShowIsSkipped)
{
    for (float x = 20; x < 5020; ++x)
        add(Sprite::create("flag.png"), {std::fmod(x, 1000.f), 100});
    add(Sprite::create("flag.png"), {-100, 100});
    add(ColorLayer::create(colors::kClear));
    add(Sprite::create("flag.png"), kPlace)->setOpacity(0);
    add(Sprite::create("flag.png"), {100, 300});

    // The 5000 in the row and the last sprite count; the one ending at x = -80, the clear layer
    // and the faded sprite do not, nor do they split a batch into a third call.
    EXPECT_EQ(drawAndCount().quads, 5001);
    EXPECT_EQ(drawAndCount().drawCalls, 2); // One batch is full.
    EXPECT_EQ(cornersAround({100, 300}), kUpright);
}

TEST_F(SpriteTest, LeavingOutTransparentPartsSavesFillAndChangesNoPixel)
{
    Image ring(400, 400);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (std::abs(std::hypot(x - 192, y - 192) - 150) < 10.5)
                ring.at(x, y) = {255, 200, 0, 200};
        }
    }
    writePicture("ring.png", ring);
    Sprite* sprite = add(Sprite::create("ring.png"), {400.3f, 380.6f});
    // A fractional place and scale put the edges of drawn parts between pixels, where a gap or an
    // overlap would show.
    sprite->setScale(1.37f);
    shared<Renderer>().drawWholeNextFrame();
    const Image trimmed = screen();
    const float trimmedFill = shared<Renderer>().statistics().filledPixels;

    // Over black, replacing looks like blending; but it has to draw the transparent pixels too.
    sprite->setBlendFunc(kBlendReplace);
    shared<Renderer>().drawWholeNextFrame();
    const Image whole = screen();
    EXPECT_LT(trimmedFill, 0.3f * shared<Renderer>().statistics().filledPixels);
    // Comparing red is enough: premultiplied, it is 200 in the ring and 0 elsewhere, so a lost
    // pixel differs by far more than 2.
    EXPECT_TRUE(std::ranges::equal(trimmed.pixels(), whole.pixels(),
                                   [](Color4 a, Color4 b) { return std::abs(a.r - b.r) <= 2; }));
}

TEST_F(SpriteTest, AnOpaqueBackdropIsDrawnWithoutBlendingUnlessItFades)
{
    writePicture("backdrop.png", 400, 300, colors::kBlue);
    Sprite* backdrop = add(Sprite::create("backdrop.png"), {300, 200});
    const Renderer::Statistics& drawn = drawAndCount();
    EXPECT_FLOAT_EQ(drawn.unblendedPixels, 400 * 300);
    EXPECT_FLOAT_EQ(drawn.filledPixels, 400 * 300);

    backdrop->setOpacity(254);
    EXPECT_FLOAT_EQ(drawAndCount().unblendedPixels, 0);
}

TEST_F(SpriteTest, AnAnimationLoopsItsFramesAndMayRestoreTheFirstPicture)
{
    FrameAnimation animation{.secondsPerFrame = 0.5f, .loops = 2, .restoresOriginalFrame = true};
    for (const Color4 color : {colors::kRed, colors::kBlue})
        animation.frames.push_back(SpriteFrame::whole(make<Texture>(Image(20, 20, color))));
    add(Sprite::create("flag.png"), kPlace)->runAction(animate(animation.reversed()));

    // Samples fall mid-frame, at 0.25, 0.75, 1.25 and 1.75 seconds, away from the changes. The
    // last run ends at 2.25, after both loops of two frames.
    run(0.25f);
    for (const Color4 color : {colors::kBlue, colors::kRed, colors::kBlue, colors::kRed}) {
        EXPECT_EQ(pixelAt(kPlace), color);
        run(0.5f);
    }
    EXPECT_EQ(cornersAround(kPlace), kUpright);
}

} // namespace
