// A frame draws only where it differs from the one before, and must come out as if drawn whole.
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessTest.h"

using namespace engine;

namespace {

/// Draws `picture` into its render texture whenever it is drawn itself, after whatever showed the render texture.
class Painter : public Node {
public:
    Painter(RenderTexture& canvas, Node& picture) : m_canvas(canvas), m_picture(picture) {}

    void visit(Renderer& /*renderer*/, const Affine& /*parent*/) override
    {
        if (!painting)
            return;
        m_canvas.beginWithClear({0, 0, 0, 0});
        RenderTexture::drawNode(m_picture);
        m_canvas.end();
    }

    bool painting = false;

private:
    RenderTexture& m_canvas;
    Node& m_picture;
};

class DamageTest : public HeadlessTest {
public:
    DamageTest()
    {
        Image stripes(64, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x)
                stripes.at(x, y) = x % 8 < 4 ? Color4{200, 40, 40, 255} : Color4{40, 40, 200, 160};
        }
        writePicture("stripes.png", stripes);
        writePicture("backdrop.png", 900, 600, {30, 120, 60, 255});
        writePicture("green.png", 64, 32, {0, 255, 0, 255});

        backdrop = add(Sprite::create("backdrop.png"), {450, 300});
        for (int i = 0; i < 6; ++i) {
            Sprite* sprite = add(Sprite::create("stripes.png"), {120.f + 90.f * i, 200.f + 37.f * i});
            sprite->setRotation(11.f * i);
            sprite->setScale(1.f + 0.3f * i);
            sprites.push_back(sprite);
        }
        veil = add(ColorLayer::create({0, 0, 80, 90}, {300, 200}), {700, 400});

        ClippingNode* clip = add(ClippingNode::create(), {1000, 200});
        stencil = Sprite::create("stripes.png");
        stencil->setScale(3.f);
        clip->setStencil(stencil);
        clip->setAlphaThreshold(0.7f);
        clipped = Sprite::create("backdrop.png");
        clipped->setScale(0.2f);
        clip->addChild(clipped);

        canvas = add(RenderTexture::create(128, 64), {300, 600});
        canvasPicture = Sprite::create("stripes.png");
        canvasPicture->setPosition({64, 32});
        painter = make<Painter>(*canvas, *canvasPicture);
        add(painter.get());

        grey = make<Shader>(R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_share;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor * u_share; })");
        grey->setUniform("u_share", {0.5f});
        shaded = add(Sprite::create("stripes.png"), {900, 600});
        shaded->setShader(grey);

        label = add(Label::create("A"), {1200, 500});
    }

    /// The frame as the window shows it with only its changes drawn, and how much that frame drew.
    static std::pair<Image, Renderer::Statistics> tracked()
    {
        Image image = screen();
        return {std::move(image), shared<Renderer>().statistics()};
    }

    /// The same frame drawn whole.
    static std::pair<Image, Renderer::Statistics> whole()
    {
        shared<Renderer>().drawWholeNextFrame();
        Image image = screen();
        return {std::move(image), shared<Renderer>().statistics()};
    }

    Sprite* backdrop = nullptr;
    std::vector<Sprite*> sprites;
    ColorLayer* veil = nullptr;
    Sprite* stencil = nullptr;
    Sprite* clipped = nullptr;
    RenderTexture* canvas = nullptr;
    Sprite* canvasPicture = nullptr;
    Ref<Painter> painter;
    Ref<Shader> grey;
    Sprite* shaded = nullptr;
    Label* label = nullptr;
};

class EachChange : public DamageTest, public testing::WithParamInterface<bool> {};

TEST_P(EachChange, IsDrawnAsTheWholeFrameWouldBeAndOnlyWhereItIs)
{
    enum class Reach { Small, Any, Whole };
    struct Case {
        const char* name;
        std::function<void(DamageTest&)> change;
        Reach reach = Reach::Small;
    };
    const std::vector<Case> cases{
        {"a move by part of a pixel",
         [](DamageTest& t) {
             t.sprites[0]->setPosition({120.4f, 200.7f});
         }},
        {"a turn", [](DamageTest& t) { t.sprites[1]->setRotation(47.f); }},
        {"a scale", [](DamageTest& t) { t.sprites[2]->setScale(0.5f); }},
        {"a fade", [](DamageTest& t) { t.sprites[3]->setOpacity(100); }},
        {"a tint",
         [](DamageTest& t) {
             t.sprites[4]->setColor({255, 128, 0});
         }},
        {"hiding", [](DamageTest& t) { t.sprites[5]->setVisible(false); }},
        {"showing again", [](DamageTest& t) { t.sprites[5]->setVisible(true); }},
        {"a picture of its own",
         [](DamageTest& t) { t.sprites[0]->setTexture(shared<TextureCache>().load("green.png")); }},
        {"another part of the picture",
         [](DamageTest& t) {
             t.sprites[1]->setTextureRect({0, 0, 20, 32});
         }},
        // Passing many others, it has those drawn again too.
        {"going behind the others", [](DamageTest& t) { t.sprites[4]->setZOrder(-1); }, Reach::Any},
        {"coming to the front", [](DamageTest& t) { t.sprites[4]->setZOrder(1); }},
        {"removal", [](DamageTest& t) { t.sprites[2]->removeFromParent(); }},
        {"a new node",
         [](DamageTest& t) {
             t.add(Sprite::create("stripes.png"), {640, 120});
         }},
        {"a colour layer's colour",
         [](DamageTest& t) {
             t.veil->setColor({90, 0, 0});
         }},
        {"a stencil that moves",
         [](DamageTest& t) {
             t.stencil->setPosition({12, 5});
         }},
        {"what a stencil clips", [](DamageTest& t) { t.clipped->setRotation(30.f); }},
        // A frame shows what the render texture held before it; from the next one on, each shows the same.
        {"a render texture drawn after it was shown",
         [](DamageTest& t) {
             t.canvasPicture->setRotation(20.f);
             t.painter->painting = true;
             screen();
         },
         Reach::Any},
        // After a frame drawn at once, a window that does not keep its picture has the next one drawn whole.
        {"a render texture left alone", [](DamageTest& t) { t.painter->painting = false; }, Reach::Any},
        {"a shader's uniform", [](DamageTest& t) { t.grey->setUniform("u_share", {0.9f}); }},
        {"a text", [](DamageTest& t) { t.label->setText("B"); }},
        {"new pixels for a picture in use",
         [](DamageTest&) {
             shared<TextureCache>().load("green.png")->replacePixels(Image(64, 32, {255, 0, 255, 255}));
         }},
        {"a backdrop grown over the whole screen", [](DamageTest& t) { t.backdrop->setScale(1.6f); }, Reach::Whole},
    };

    // A window that keeps its picture is drawn on in part; another is drawn through a picture that lasts.
    const bool keeps = GetParam();
    shared<Renderer>().setWindowKeepsPicture(keeps);
    screen();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.change(*this);
        const auto [partly, drawn] = tracked();
        const auto [wholly, all] = whole();
        ASSERT_EQ(partly.width(), wholly.width());
        EXPECT_TRUE(std::ranges::equal(partly.pixels(), wholly.pixels()));
        if (!std::ranges::equal(partly.pixels(), wholly.pixels())) {
            partly.save(screensFolder() + "damage-partly.png", false);
            wholly.save(screensFolder() + "damage-wholly.png", false);
            break;
        }
        // A frame drawn in part may copy its picture to the window as one more quad.
        if (test.reach == Reach::Small) {
            EXPECT_LT(drawn.quads, all.quads);
        } else if (test.reach == Reach::Whole) {
            EXPECT_FLOAT_EQ(drawn.filledPixels, all.filledPixels);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DamageTest, EachChange, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAWindowThatKeepsItsPicture" : "OnAnother"; });

TEST_F(DamageTest, LayersThatStandStillAreDrawnAsOnePictureUntilTheyChange)
{
    shared<Renderer>().setWindowKeepsPicture(true);
    backdrop->setScale(1.6f);
    Sprite* haze = add(Sprite::create("backdrop.png"), {680, 380});
    haze->setScale(1.6f);
    haze->setOpacity(120);
    backdrop->setZOrder(-1);
    haze->setZOrder(-1);
    Sprite* mover = sprites[5];
    mover->setZOrder(1);
    std::vector<float> fills;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        mover->setPosition({300.f + 3.f * frame, 300.f});
        if (frame == 45)
            haze->setOpacity(121);
        const auto [partly, drawn] = tracked();
        ASSERT_TRUE(std::ranges::equal(partly.pixels(), wholeScreen().pixels()));
        fills.push_back(drawn.filledPixels);
    }
    // From the thirtieth frame or so the two layers are one opaque picture; a change in them ends that.
    EXPECT_LT(fills[40], 0.75f * fills[10]);
    EXPECT_GT(fills[50], 0.9f * fills[10]);
}

TEST_F(DamageTest, AFrameThatChangedNothingDrawsNothingAndHasNoNewPicture)
{
    Renderer& renderer = shared<Renderer>();
    screen();
    EXPECT_TRUE(renderer.takeNewPicture());
    director().draw();
    EXPECT_EQ(renderer.statistics().drawCalls, 0);
    EXPECT_FALSE(renderer.takeNewPicture());

    // A change that leaves every pixel as it was still counts as a change: only a frame's drawing is compared.
    sprites[0]->setPosition({600, 300});
    director().draw();
    EXPECT_GT(renderer.statistics().drawCalls, 0);
    EXPECT_TRUE(renderer.takeNewPicture());
    director().draw();
    EXPECT_FALSE(renderer.takeNewPicture());

    // A spoilt window, a lost context and a new size each have the next frame drawn whole.
    const Image before = wholeScreen();
    const float all = renderer.statistics().filledPixels;
    renderer.drawWholeNextFrame();
    director().draw();
    EXPECT_FLOAT_EQ(renderer.statistics().filledPixels, all);
    loseContext();
    EXPECT_TRUE(std::ranges::equal(screen().pixels(), before.pixels()));
    EXPECT_FLOAT_EQ(renderer.statistics().filledPixels, all);
    resizeSurface({1000, 600});
    const auto [smaller, drawn] = tracked();
    EXPECT_EQ(smaller.width(), 1000);
    EXPECT_TRUE(std::ranges::equal(smaller.pixels(), wholeScreen().pixels()));
}

} // namespace
