/*
 * Tests drawing into off-screen textures and clipping by stencils, by reading pixels back. patch()
 * makes a coloured rectangle, and paint() draws a node into a target between begin() and end().
 * Pixels come from the target through readImage() or from the screen through pixelAt(), and
 * several tests compare the two. The clipping tests also check that masks and the scissor do not
 * leak into whatever is drawn next.
 */
#include "engine/scene/RenderTexture.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "support/HeadlessTest.h"

using namespace engine;

namespace {

Node* patch(Color4 color, const Rect& rect)
{
    Node* layer = ColorLayer::create(color, rect.size());
    layer->setPosition(rect.origin());
    return layer;
}

// The node need not be in the scene. Drawing adds to what the target already holds, since nothing
// is cleared here.
void paint(RenderTexture& target, Node* node)
{
    target.begin();
    RenderTexture::drawNode(*node);
    target.end();
}

using RenderTextureTest = HeadlessTest;

TEST_F(RenderTextureTest, MapsAUnitToAPixelByTheNodesOwnTransformAndIsCentredOnItsPosition)
{
    // The surface has two pixels to a unit, 2 * 1363 by 2 * 768, yet the target keeps one pixel to
    // a unit.
    resizeSurface({2726, 1536});
    Node* parent = add(Node::create(), {500, 500});
    parent->setScale(3);
    Node* mark = patch(colors::kRed, {2, 0, 4, 3});
    parent->addChild(mark);
    RenderTexture* target = add(RenderTexture::create(20, 10), {100, 100});
    // The parent's place and scale of 3 must not count: the mark covers 4 * 3 = 12 of the 200
    // pixels, which leaves 188 clear.
    paint(*target, mark);

    const Image image = target->readImage();
    EXPECT_EQ(std::ranges::count(image.pixels(), colors::kRed), 12);
    EXPECT_EQ(std::ranges::count(image.pixels(), colors::kClear), 188);
    // readImage() puts the top row first, so the bottom of a target 10 high is row 9. With false
    // the rows start at the bottom and the same pixel is in row 0.
    EXPECT_EQ(image.at(2, 9), colors::kRed);
    EXPECT_EQ(target->readImage(false).at(2, 0), colors::kRed);
    // Centred on (100, 100), the target starts at (90, 95) and the mark covers x 92 to 96 and y 95
    // to 98. Red at y 103 would mean that the picture is shown upside down.
    EXPECT_EQ(pixelAt({94, 96}), colors::kRed);
    EXPECT_EQ(pixelAt({94, 103}), colors::kBlack);
}

TEST_F(RenderTextureTest, ErasedPixelsReadAsZero)
{
    RenderTexture* target = RenderTexture::create(30, 10);
    target->clear(colors::kWhite);

    writePicture("dot.png", 10, 10);
    Sprite* eraser = Sprite::create("dot.png");
    eraser->setPosition({5, 5});
    eraser->setBlendFunc(kBlendErase);
    paint(*target, eraser);

    // Nothing was ever drawn into this one, and still it wipes all that it covers.
    RenderTexture* cutter = RenderTexture::create(10, 10);
    cutter->setPosition({25, 5});
    // With both factors zero the result is zero whatever the source holds, so x 20 to 30 is wiped.
    cutter->getSprite()->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
    paint(*target, cutter);

    const Image image = target->readImage();
    EXPECT_THAT((std::array{image.at(5, 5), image.at(15, 5), image.at(25, 5)}),
                testing::ElementsAre(colors::kClear, colors::kWhite, colors::kClear));
}

TEST_F(RenderTextureTest, ItsTextureOutlivesIt)
{
    RenderTexture* target = RenderTexture::create(10, 10);
    target->clear(colors::kGreen);
    add(Sprite::createWithTexture(target->getTexture()), {50, 50});
    // The target was never added to the scene, so the end of the step releases it and the sprite
    // has to keep the texture alive.
    step();
    EXPECT_EQ(pixelAt({50, 50}), colors::kGreen);
}

TEST_F(RenderTextureTest, ReplacedPixelsCanBeDrawnOnAgain)
{
    RenderTexture* target = RenderTexture::create(10, 10);
    paint(*target, patch(colors::kRed, {0, 0, 5, 5}));
    // Read with the bottom row first, the order in which replacePixels() takes the rows back.
    const Image saved = target->readImage(false);
    target->clear(colors::kBlue);

    target->getTexture()->replacePixels(saved);
    // Must come between replacing the pixels and painting again, so that the green patch lands in
    // the restored picture. The corner (9, 0) then reads clear as it was saved, not blue.
    target->rebind();
    paint(*target, patch(colors::kGreen, {5, 5, 5, 5}));

    const Image image = target->readImage(false);
    EXPECT_THAT((std::array{image.at(0, 0), image.at(9, 0), image.at(9, 9)}),
                testing::ElementsAre(colors::kRed, colors::kClear, colors::kGreen));
}

TEST_F(RenderTextureTest, EverythingComesBackAfterALostContext)
{
    writePicture("red.png", 50, 50, colors::kRed);
    add(Sprite::create("red.png"), {50, 50});
    add(Label::create("Zebra", {}, 40), {200, 50});
    RenderTexture* target = add(RenderTexture::create(50, 50), {400, 50});
    paint(*target, patch(colors::kGreen, {0, 0, 50, 25}));
    const Image before = screen();

    // What was painted into the target has no file to be loaded from again, so it must be saved
    // while the context still exists.
    RenderTarget::preserveAll();
    loseContext();
    EXPECT_TRUE(std::ranges::equal(screen().pixels(), before.pixels()));
    // The target also has to accept new drawing: it spans y 25 to 75 on the screen, green in the
    // lower half and now blue in the upper.
    paint(*target, patch(colors::kBlue, {0, 25, 50, 25}));
    EXPECT_EQ(pixelAt({400, 40}), colors::kGreen);
    EXPECT_EQ(pixelAt({400, 60}), colors::kBlue);
}

class ClippingTest : public HeadlessTest {
protected:
    static ClippingNode* window(const Rect& rect, Node* content)
    {
        ClippingNode* node = ClippingNode::create(patch(colors::kWhite, rect));
        node->addChild(content);
        return node;
    }
};

TEST_F(ClippingTest, TheStencilsAlphaDecidesAndItRunsActionsWithoutBeingAChild)
{
    Image half(100, 100, colors::kWhite);
    // The first 5000 pixels are the upper 50 rows. Their alpha of 60 is about 0.24, which passes
    // the initial threshold but not the 0.5 set later.
    std::ranges::fill(half.pixels().first(5000), Color4{255, 255, 255, 60});
    writePicture("half.png", half);
    Sprite* stencil = Sprite::create("half.png");
    stencil->runAction(moveBy(0.5f, {200, 0}));
    ClippingNode* clip = add(ClippingNode::create(stencil), {100, 100});
    clip->addChild(patch(colors::kRed, {-100, -100, 900, 900}));

    EXPECT_EQ(pixelAt({100, 120}), colors::kRed);
    EXPECT_EQ(pixelAt({160, 80}), colors::kBlack);
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(pixelAt({100, 120}), colors::kBlack);
    EXPECT_EQ(pixelAt({100, 80}), colors::kRed);

    // The stencil is no child of the clipping node, yet its action must run: it moves 200 to the
    // right and the visible part goes with it. Hiding the stencil hides the content.
    run(1);
    EXPECT_EQ(pixelAt({100, 80}), colors::kBlack);
    EXPECT_EQ(pixelAt({300, 80}), colors::kRed);
    stencil->setVisible(false);
    EXPECT_EQ(pixelAt({300, 80}), colors::kBlack);
}

TEST_F(ClippingTest, MasksNestAndLeaveNothingBehindOnTheScreenOrInARenderTexture)
{
    Node* root = add(Node::create());
    // The inner window would allow x 10 to 100, but the outer one ends at 40, so red shows from 10
    // to 40 and the white patch from 30 to 40.
    Node* outer = window({0, 0, 40, 10}, window({10, 0, 90, 10}, ColorLayer::create(colors::kRed)));
    outer->addChild(window({0, 0, 5, 10}, ColorLayer::create(colors::kGreen)));
    outer->addChild(patch(colors::kWhite, {30, 0, 70, 10}));
    root->addChild(outer);
    // Drawn after the nested masks and outside them, so blue shows at 65 only if the earlier
    // stencils have been undone.
    root->addChild(window({60, 0, 10, 10}, ColorLayer::create(colors::kBlue)));

    RenderTexture* target = RenderTexture::create(100, 10);
    target->clear(colors::kBlack);
    paint(*target, root);
    const Image image = target->readImage();

    for (const auto& [x, color] : {std::pair{2, colors::kGreen},
                                   {7, colors::kBlack},
                                   {20, colors::kRed},
                                   {35, colors::kWhite},
                                   {50, colors::kBlack},
                                   {65, colors::kBlue}}) {
        EXPECT_EQ(pixelAt({static_cast<float>(x), 5}), color) << x;
        EXPECT_EQ(image.at(x, 5), color) << x;
    }
}

TEST_F(ClippingTest, TheScissorCountsFromTheSurfaceAndSparesARenderTexture)
{
    RenderTexture* target = RenderTexture::create(10, 10);
    director().draw();
    Renderer& renderer = shared<Renderer>();
    renderer.beginFrame({.frameSize = {400, 200}, .frameOrigin = {100, 50}});
    renderer.setScissor({20, 20, 10, 10});
    // Painted while the scissor is set: the pixel at (0, 0) lies outside it and must turn green
    // all the same.
    paint(*target, ColorLayer::create(colors::kGreen));
    ColorLayer::create(colors::kRed)->visit(renderer, {});
    renderer.endFrame();

    const Image frame = renderer.readPixels();
    // The red layer is larger than the scissor, so exactly 10 * 10 pixels pass. They start at (20,
    // 20) of the surface, not shifted by the frame's origin of (100, 50).
    EXPECT_EQ(std::ranges::count(frame.pixels(), colors::kRed), 100);
    EXPECT_EQ(frame.at(20, 20), colors::kRed);
    EXPECT_EQ(target->readImage().at(0, 0), colors::kGreen);
}

} // namespace
