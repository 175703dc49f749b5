/*
 * Draws each kind of node on a headless screen and checks the pixels that come out. Most tests
 * place a node at a known point, so expected boxes and colours follow from its size and position;
 * ink() finds the box that was really drawn. The shader tests also look at errors and at a lost
 * context. The menu tests use a finger to drive touches and count which item or layer receives
 * them.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/ProgressBar.h"
#include "support/HeadlessTest.h"

using namespace engine;

namespace {

class DrawingNodesTest : public HeadlessTest {
protected:
    /// The box around all that is not black, in the world.
    static Rect ink()
    {
        const Image image = screen();
        std::optional<Rect> box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Image rows run downwards from the top while the world's y runs upwards, so row 0
                // is the highest y.
                const Rect pixel{static_cast<float>(x), static_cast<float>(image.height() - 1 - y), 1, 1};
                if (image.at(x, y) != colors::kBlack)
                    box = box.value_or(pixel).united(pixel);
            }
        }
        return box.value_or(Rect{});
    }
};

TEST_F(DrawingNodesTest, AGradientRunsAlongItsDirection)
{
    GradientLayer* layer = add(GradientLayer::create(colors::kRed, colors::kBlue));
    // By default the gradient runs from top to bottom, so its start colour shows at the top and an
    // even mix halfway down.
    EXPECT_THAT(pixelAt({10, 767}), IsColor(colors::kRed));
    EXPECT_THAT(pixelAt({1300, 384}), IsColor({128, 0, 128}));
    // The direction need not have length 1; {5, 0} simply means left to right. At opacity 128 the
    // blue end is half as bright over black.
    layer->setDirection({5, 0});
    layer->setOpacity(128);
    EXPECT_THAT(pixelAt({1362, 767}), IsColor({0, 0, 128}));
}

TEST_F(DrawingNodesTest, APolygonIsFilledOnceEverywhere)
{
    add(Polygon::create({{0, 0}, {40, 0}, {40, 20}, {20, 40}, {0, 20}}, {255, 0, 0, 128}));
    const Image image = screen();
    // The area is a rectangle of 40 * 20 = 800 and a triangle of 40 * 20 / 2 = 400; the tolerance
    // is for the edges. A pixel covered twice by the half-transparent red would be brighter than
    // 128, which the next check rules out.
    EXPECT_NEAR(std::ranges::count(image.pixels(), Color4{128, 0, 0}), 1200, 25);
    EXPECT_TRUE(std::ranges::none_of(image.pixels(), [](Color4 pixel) { return pixel.r > 128; }));
}

TEST_F(DrawingNodesTest, AProgressBarGrowsFromItsMidpoint)
{
    writePicture("bar.png", 100, 40);
    ProgressBar* bar = add(ProgressBar::create("bar.png"), {150, 120});
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rect shown;
    };
    // The bar of 100 x 40 centred at {150, 120} fills x 100 to 200 and y 100 to 140. A rate of 0
    // leaves that axis at full size, so 25 percent by height gives 100 x 10. Growing both ways
    // from the middle, 50 percent gives 50 x 20 around the centre. Percentages outside 0 to 100
    // act as the nearer limit.
    for (const auto& [midpoint, rate, percentage, shown] : {Case{{0, 0}, {1, 0}, 30, {100, 100, 30, 40}},
                                                            {{0, 0}, {0, 1}, 25, {100, 100, 100, 10}},
                                                            {{0.5f, 0.5f}, {1, 1}, 50, {125, 110, 50, 20}},
                                                            {{0, 0}, {1, 0}, 250, {100, 100, 100, 40}},
                                                            {{0, 0}, {1, 0}, -5, {}}}) {
        bar->setMidpoint(midpoint);
        bar->setChangeRate(rate);
        bar->setPercentage(percentage);
        EXPECT_EQ(ink(), shown) << percentage;
    }
}

TEST_F(DrawingNodesTest, ALabelFitsItsTextOrWrapsAndAlignsItInABox)
{
    Label* label = add(Label::create("Lion has a toothache", "Any font", 28), {400, 400});
    label->setColor({255, 0, 0});
    const Rect line = ink();
    EXPECT_NEAR(line.width, label->getContentSize().width, 6);
    EXPECT_THAT(line.center(), IsNear({400, 400}, 4));
    const Image image = screen();
    EXPECT_GT(std::ranges::count(image.pixels(), colors::kRed), 500);

    label->setBox({200, 200});
    label->setAlign(TextAlign::Left);
    EXPECT_EQ(label->getContentSize(), (Size{200, 200}));
    EXPECT_GT(ink().height, 2 * line.height);
    // The box of 200 x 200 centred at {400, 400} spans 300 to 500 both ways, so text at the top
    // left starts near {300, 500}.
    EXPECT_THAT((Vec2{ink().x, ink().top()}), IsNear({300, 500}, 10));
    label->setAlign(TextAlign::Right);
    label->setVerticalAlign(VerticalAlign::Bottom);
    EXPECT_THAT((Vec2{ink().right(), ink().y}), IsNear({500, 300}, 10));

    label->setText("");
    EXPECT_EQ(ink(), Rect{});
}

TEST_F(DrawingNodesTest, ABitmapLabelSetsItsGlyphsInLines)
{
    Image page(20, 10, colors::kRed);
    // Paints the right half of each row green, so that the colour on screen tells which of the two
    // glyphs was drawn.
    for (int y = 0; y < 10; ++y)
        std::ranges::fill(page.pixels().subspan(y * 20 + 10, 10), colors::kGreen);
    writePicture("type/page.png", page);
    // The page is named relative to the folder of the font file. Character 65 is A, and 233 is é,
    // which takes two bytes in UTF-8 and so checks that the text is read by characters.
    writeAsset("type/font.fnt", "common lineHeight=20 base=15\npage id=0 file=\"page.png\"\n"
                                "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n"
                                "char id=233 x=10 y=0 width=10 height=10 xoffset=1 yoffset=10 xadvance=12\n");
    writeAsset("bad.fnt", "page id=0");
    BitmapLabel* label = add(BitmapLabel::create(), {112, 120});
    ASSERT_TRUE(label->setFontFile("type/font.fnt"));
    expectError("bad.fnt");
    // The failed load leaves the first font in use, as the text set below shows.
    EXPECT_FALSE(label->setFontFile("bad.fnt"));

    label->setText("A?é\nA");
    // The question mark has no glyph and takes no room: two advances of 12 and two lines of 20
    // make 24 x 40, with the top left corner at {100, 140}. The é then begins at x 100 + 12 + 1
    // and y 140 - 10, which puts {118, 125} inside it.
    EXPECT_EQ(label->getContentSize(), (Size{24, 40}));
    EXPECT_EQ(pixelAt({105, 135}), colors::kRed);
    EXPECT_EQ(pixelAt({118, 125}), colors::kGreen);
    EXPECT_EQ(pixelAt({105, 115}), colors::kRed);
}

TEST_F(DrawingNodesTest, AFadePassesThroughItsColour)
{
    add(ColorLayer::create(colors::kRed));
    const Ref<Scene> next = Scene::createWith(ColorLayer::create(colors::kBlue));
    director().replaceScene(FadeTransition::create(1.f, next, kWhite));
    step();
    // At each quarter of the second: halfway from red to white, white, halfway from white to blue,
    // and blue. The tolerance allows for a frame more or less.
    for (const Color4 color : {Color4{255, 128, 128}, colors::kWhite, Color4{128, 128, 255}, colors::kBlue}) {
        run(0.25f);
        EXPECT_THAT(pixelAt({5, 5}), IsColor(color, 10));
    }
    step(2);
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(DrawingNodesTest, AFaultyShaderIsReportedOnceAndDrawsNothing)
{
    struct Broken : Sprite {
        Ref<Shader> shader = make<Shader>("void main() { nonsense }");
        Material material() override { return {.texture = getTexture(), .shader = shader}; }
    };
    writePicture("dot.png", 10, 10);
    add(autoreleased<Broken>(), {50, 50})->initWithFile("dot.png");
    expectError("shader");
    director().draw();
    // ink() draws the scene again, and still only the one expected error may be reported. The
    // sprite is left out, not drawn without its shader.
    EXPECT_EQ(ink(), Rect{});
}

TEST_F(DrawingNodesTest, AShaderDrawsWithItsLatestUniformsAlsoOnANewContext)
{
    struct Tinted : Sprite {
        Ref<Shader> shader = make<Shader>("uniform vec3 u_tint; void main() { gl_FragColor = vec4(u_tint, 1.0); }");
        Material material() override { return {.texture = getTexture(), .shader = shader}; }
    };
    writePicture("dot.png", 10, 10);
    Tinted* sprite = add(autoreleased<Tinted>(), {50, 50});
    sprite->initWithFile("dot.png");
    const auto drawnWith = [&](std::initializer_list<float> tint) {
        sprite->shader->setUniform("u_tint", tint);
        director().draw();
        return pixelAt({50, 50});
    };
    EXPECT_THAT(drawnWith({1, 0, 0}), IsColor(colors::kRed, 2));
    EXPECT_THAT(drawnWith({0, 1, 0}), IsColor(colors::kGreen, 2));
    // Drawing again without setting the uniform must keep its last value, and going back to an
    // earlier value must take effect too.
    director().draw();
    EXPECT_THAT(pixelAt({50, 50}), IsColor(colors::kGreen, 2));
    EXPECT_THAT(drawnWith({1, 0, 0}), IsColor(colors::kRed, 2));
    // A new context has neither the compiled program nor its uniforms, so both must be restored
    // from what the shader object keeps.
    loseContext();
    director().draw();
    EXPECT_THAT(pixelAt({50, 50}), IsColor(colors::kRed, 2));
}

class MenuTest : public HeadlessTest {
protected:
    struct Backdrop : Layer {
        int touches = 0;
        // The count after adding is never 0 here, so the layer claims each touch that gets to it
        // as well as counting it.
        bool onTouchBegan(const Touch&) override { return ++touches; }
    };

    MenuTest()
    {
        writePicture("up.png", 50, 50, colors::kRed);
        writePicture("down.png", 50, 50, colors::kGreen);
        backdrop->setTouchEnabled(true);
        // Each item's tag is its x position, so the recorded clicks read as places on the screen.
        for (const int x : {100, 200}) {
            MenuItem* item =
                MenuItem::create("up.png", "down.png", "", [this](MenuItem* it) { clicks.push_back(it->getTag()); });
            item->setPosition({static_cast<float>(x), 100});
            menu->addChild(item, 0, x);
        }
    }

    // The backdrop is added after the menu, yet the menu must be offered a touch first; the tests
    // see this by the backdrop's count.
    Menu* menu = add(Menu::create());
    Backdrop* backdrop = add(autoreleased<Backdrop>());
    std::vector<int> clicks;
};

TEST_F(MenuTest, ActivatesTheItemOnWhichTheTouchEnds)
{
    finger.down({100, 100});
    EXPECT_EQ(pixelAt({100, 100}), colors::kGreen);
    // Sliding from one item to the other moves the highlight along, and letting go activates the
    // second. Ending on empty space or being cancelled activates nothing, so only 200 and the
    // final tap on 100 are recorded.
    finger.moveTo({200, 100});
    EXPECT_EQ(pixelAt({100, 100}), colors::kRed);
    finger.up();
    finger.drag({100, 100}, {100, 300});
    finger.down({100, 100});
    finger.cancel();
    finger.tap({100, 100});
    EXPECT_THAT(clicks, testing::ElementsAre(200, 100));
    EXPECT_EQ(backdrop->touches, 0);
}

TEST_F(MenuTest, ClaimsOnlyTouchesOnVisibleEnabledItems)
{
    finger.tap({150, 100});
    menu->getChildByTag<MenuItem>(100)->setEnabled(false);
    finger.tap({100, 100});
    scene().setVisible(false);
    finger.tap({200, 100});
    scene().setVisible(true);
    menu->getChildByTag(200)->setVisible(false);
    finger.tap({200, 100});
    EXPECT_THAT(clicks, testing::IsEmpty());
    // The four taps hit the gap between the items, a disabled item, an item in a hidden scene and
    // a hidden item. Each falls through to the backdrop, even while the scene that holds it is
    // hidden.
    EXPECT_EQ(backdrop->touches, 4);
}

} // namespace
