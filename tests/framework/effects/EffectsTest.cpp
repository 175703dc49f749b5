#include "engine/scene/ColorLayer.h"
#include "framework/effects/ZQLayerTile.h"
#include "framework/effects/ZQSpriteAni.h"
#include "framework/effects/ZQSpriteShader.h"
#include "support/HeadlessTest.h"

using namespace engine;

namespace {

class EffectsTest : public HeadlessTest {
protected:
    static constexpr Vec2 kPlace{50, 50};
    static constexpr Color4 kRust{200, 100, 50}; // Hue 20 degrees, saturation 0.6, lightness 125.

    static Ref<Texture> plain(Color4 color) { return make<Texture>(Image(8, 8, color)); }

    template <class T>
    static T* rust()
    {
        scene().removeAllChildren();
        T* sprite = add(autoreleased<T>(), kPlace);
        sprite->initWithTexture(plain(kRust));
        return sprite;
    }

    template <class T>
    static Color4 masked(Color4 mask)
    {
        rust<T>()->setMaskTexture(plain(mask));
        return pixelAt(kPlace);
    }
};

TEST_F(EffectsTest, ShaderSpritesCombineThePictureWithTheMask)
{
    constexpr Color4 kGrey{128, 128, 128};
    EXPECT_THAT(masked<ZQSpriteShaderMultiply>({255, 128, 0}), IsColor({200, 50, 0}));
    EXPECT_THAT(masked<ZQSpriteShaderScreen>({255, 128, 0}), IsColor({255, 178, 50}));
    EXPECT_THAT(masked<ZQSpriteShaderOverlay>(kGrey), IsColor(kRust));
    EXPECT_THAT(masked<ZQSpriteShaderOverlay>({0, 255, 0}), IsColor({145, 200, 0}));
    EXPECT_THAT(masked<ZQSpriteShaderHue>(colors::kBlue), IsColor({50, 50, 200}));
    EXPECT_THAT(masked<ZQSpriteShaderHue>({255, 0, 128}), IsColor({200, 50, 125}));
    EXPECT_THAT(masked<ZQSpriteShaderHue>(colors::kClear), IsColor(kRust));
    EXPECT_THAT(masked<ZQSpriteShaderSaturation>(kGrey), IsColor({125, 125, 125}));
    EXPECT_THAT(masked<ZQSpriteShaderColor>(colors::kGreen), IsColor({0, 250, 0}));
    EXPECT_THAT(masked<ZQSpriteShaderLuminosity>({50, 50, 50}), IsColor({80, 40, 20}));
}

TEST_F(EffectsTest, TheHslSpriteFollowsItsColourAndScales)
{
    auto* sprite = rust<ZQSpriteShaderColorHSL>();
    sprite->setMaskColor({102, 102, 102});
    EXPECT_THAT(pixelAt(kPlace), IsColor({50, 50, 50}));
    sprite->setMaskColor({0, 0, 255});
    sprite->setLuminosityScale(2);
    sprite->setSaturationScale(0.5f);
    EXPECT_THAT(pixelAt(kPlace), IsColor({88, 88, 162}));
}

TEST_F(EffectsTest, ABlendEquationHoldsForItsOwnSpriteAlone)
{
    writePicture("rust.png", 8, 8, kRust);
    add(ColorLayer::create({120, 120, 120}));
    ZQSpriteBlendEquation* sprite = add(ZQSpriteBlendEquation::create("rust.png"), kPlace);
    sprite->setBlendFunc(kBlendAdditive);
    add(Sprite::create("rust.png"), {80, 50})->setBlendFunc(kBlendAdditive);

    sprite->setGL_FUNC_SUBTRACT();
    EXPECT_THAT(pixelAt(kPlace), IsColor({80, 0, 0}));
    sprite->setGL_FUNC_REVERSE_SUBTRACT();
    EXPECT_THAT(pixelAt(kPlace), IsColor({0, 20, 70}));
    EXPECT_THAT(pixelAt({80, 50}), IsColor({255, 220, 170}));
}

TEST_F(EffectsTest, TilesGrowRightwardAndDownward)
{
    writePicture("tile.png", 100, 50, colors::kRed);
    const ZQLayerTile* layer = add(ZQLayerTile::create("tile.png", 0.5f, 3, 2), {200, 200});
    EXPECT_EQ((Size{layer->getTileWidth(), layer->getTileHeight()}), (Size{150, 50}));
    EXPECT_EQ(layer->getChildAt(0)->getChildrenCount(), 6);
    const Image image = screen();
    EXPECT_EQ(std::ranges::count(image.pixels(), colors::kRed), 150 * 50);
    EXPECT_EQ(pixelAt({349, 150}), colors::kRed);

    expectError("missing.png");
    EXPECT_EQ(ZQLayerTile::create("missing.png", 1, 1, 1), nullptr);
}

TEST_F(EffectsTest, AnAnimatedSpritePlaysNumberedFilesAndStopsWhereItIsTold)
{
    writePicture("fish.png", 8, 8, colors::kWhite);
    writePicture("fish_01.png", 8, 8, colors::kRed);
    writePicture("fish_02.png", 8, 8, colors::kGreen);
    writePicture("fish_03.png", 8, 8, colors::kBlue);
    ZQSpriteAni* fish = add(ZQSpriteAni::create("fish.png"), kPlace);
    fish->initAni("fish_", 3, 1.f, 1, false, 1, 2);

    fish->playAni(false, false, true);
    run(0.5f);
    EXPECT_EQ(pixelAt(kPlace), colors::kBlue);
    fish->playAni(true, false, false);
    EXPECT_EQ(fish->numberOfRunningActions(), 1);
    run(4.5f);
    fish->stopAni(false);
    run(1);
    EXPECT_EQ(pixelAt(kPlace), colors::kGreen);
    fish->stopAni(true);
    EXPECT_EQ(pixelAt(kPlace), colors::kWhite);
}

} // namespace
