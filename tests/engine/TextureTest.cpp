/*
 * Follows pictures from file to texture: saving, loading with premultiplied alpha, caching,
 * prefetching and asynchronous loading. Tests write small pictures, load them through Image,
 * Sprite or the shared cache, and compare pixels, cache contents or the order of callbacks. Errors
 * are announced with expectError before the step that should cause them.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextureTest : public HeadlessTest {
protected:
    static TextureCache& cache() { return shared<TextureCache>(); }
};

TEST_F(TextureTest, PicturesAreSavedAsPngOrJpegAndLoadPremultiplied)
{
    const Image image(16, 16, {200, 100, 0, 128});
    struct Case {
        const char* file;
        bool withAlpha;
        const char* signature;
        Color4 loaded;
    };
    // Premultiplying scales each channel by alpha: 200 * 128 / 255 is about 100, and 100 becomes
    // 50. Saved without alpha, the colour stays 200, 100, 0 and loads opaque.
    for (const auto& [file, withAlpha, signature, loaded] : {Case{"a.png", true, "\x89PNG", {100, 50, 0, 128}},
                                                             {"b.png", false, "\x89PNG", {200, 100, 0}},
                                                             {"c.jpg", false, "\xFF\xD8", {200, 100, 0}}}) {
        const std::string path = dataFolder() + file;
        ASSERT_TRUE(image.save(path, withAlpha));
        EXPECT_TRUE(files::read(path)->starts_with(signature)) << file;
        EXPECT_THAT(Image::load(path)->at(8, 8), IsColor(loaded)) << file;
    }

    // On Linux this device opens normally but refuses each write as if the disk were full, so the
    // failure comes from writing.
    expectError("/dev/full");
    EXPECT_FALSE(image.save("/dev/full"));
}

TEST_F(TextureTest, TransparentOpaqueAndPartlyOpaquePixelsLoadPremultiplied)
{
    Image image(3, 2, {200, 100, 50, 255});
    image.at(0, 1) = {200, 100, 50, 0};
    image.at(1, 1) = {200, 100, 0, 128};
    const std::string path = dataFolder() + "kinds.png";
    ASSERT_TRUE(image.save(path));
    const std::optional<Image> loaded = Image::load(path);
    ASSERT_TRUE(loaded);
    // Pixels come row by row from the top, so the last three are the changed row: clear, half and
    // opaque side by side. A clear pixel loses its colour entirely.
    EXPECT_THAT(loaded->pixels(),
                ElementsAre(IsColor({200, 100, 50, 255}), IsColor({200, 100, 50, 255}), IsColor({200, 100, 50, 255}),
                            IsColor({0, 0, 0, 0}), IsColor({100, 50, 0, 128}), IsColor({200, 100, 50, 255})));
}

TEST_F(TextureTest, ABadPictureGivesOneErrorAndNothing)
{
    writePicture("whole.png", 64, 64);
    const std::string whole = *files::read("whole.png");
    writeAsset("cut.png", whole.substr(0, whole.size() / 2));
    writeAsset("empty.png", "");
    writeAsset("text.png", "not a picture");
    for (const char* file : {"cut.png", "empty.png", "text.png", "missing.png"}) {
        expectError(file);
        EXPECT_EQ(Sprite::create(file), nullptr);
    }
    // Failures leave no entry behind. whole.png was only read as bytes, so it does not count
    // either.
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureTest, PrefetchedPicturesAreCachedOnceAndBadOnesLeftToTheirOwnLoad)
{
    Image half(40, 20, {0, 0, 0, 0});
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            half.at(x, y) = {200, 100, 0, 128};
    writePicture("half.png", half);
    for (int i = 0; i < 9; ++i)
        writePicture("p" + std::to_string(i) + ".png", 8 + i, 8, {10, 20, static_cast<std::uint8_t>(30 * i), 255});
    writeAsset("text.png", "not a picture");
    // Names one good picture twice and two bad ones; with the nine below, ten distinct good
    // pictures remain. No error is expected until a sprite asks for a bad one itself.
    std::vector<std::string> paths = {"half.png", "text.png", "missing.png", "half.png"};
    for (int i = 0; i < 9; ++i)
        paths.push_back("p" + std::to_string(i) + ".png");

    cache().prefetch(paths);
    EXPECT_EQ(cache().size(), 10u);
    const Texture* prefetched = cache().find("half.png");
    ASSERT_NE(prefetched, nullptr);
    EXPECT_EQ(Sprite::create("half.png")->getTexture(), prefetched);
    EXPECT_EQ(prefetched->coverage().bounds, Coverage::of(*Image::load("half.png")).bounds);
    // The left half is clear, so the bounds must be narrower than the picture.
    EXPECT_LT(prefetched->coverage().bounds.width, 40.f);
    for (int i = 0; i < 9; ++i) {
        const Texture* texture = cache().find("p" + std::to_string(i) + ".png");
        ASSERT_NE(texture, nullptr) << i;
        // Each width differs, 8 to 16, so a picture stored under another's name would be noticed.
        EXPECT_EQ(texture->width(), 8 + i);
    }

    for (const char* file : {"text.png", "missing.png"}) {
        expectError(file);
        EXPECT_EQ(Sprite::create(file), nullptr);
    }
}

TEST_F(TextureTest, AFileHasOneTextureWhichThePurgeSparesWhileItIsInUse)
{
    writePicture("used.png", 4, 4);
    writePicture("idle.png", 4, 4);
    const Sprite* sprite = add(Sprite::create("used.png"), {50, 50});
    add(Sprite::create("idle.png"), {60, 60});
    director().draw();
    scene().getChildAt(1)->removeFromParent();
    // Lets the removed sprite go, so that nothing uses idle.png when the purge comes.
    step();

    cache().purgeUnused();
    EXPECT_EQ(cache().find("idle.png"), nullptr);
    // The full path has to find the same texture as the short name.
    EXPECT_EQ(cache().load(files::fullPath("used.png")), sprite->getTexture());
}

TEST_F(TextureTest, AsynchronousLoadsCallBackOnceAndInOrder)
{
    std::vector<int> widths;
    const auto note = [&](Texture* texture) { widths.push_back(texture ? texture->width() : 0); };
    for (const int width : {1, 2, 3})
        writePicture(std::to_string(width) + ".png", width, 1);
    cache().load("1.png");
    writeAsset("bad.png", "?");
    expectError("bad.png");

    for (const char* file : {"1.png", "2.png", "bad.png", "1.png", "2.png"})
        cache().loadAsync(file, note);
    cache().loadAsync("1.png", [&](Texture*) { cache().loadAsync("3.png", note); });
    // Only the first request is answered at once, as 1.png is cached and nothing waits before it.
    // The later request for 1.png queues behind 2.png and bad.png to keep the order.
    EXPECT_THAT(widths, ElementsAre(1));

    run(1);
    // The 0 stands for the null texture of bad.png. 3.png comes last because it is requested from
    // within a callback.
    EXPECT_THAT(widths, ElementsAre(1, 2, 0, 1, 2, 3));
    EXPECT_EQ(cache().size(), 3u);
}

TEST_F(TextureTest, FineLinesBlendInAShrunkenPicture)
{
    Image lines(200, 200, colors::kBlack);
    for (int y = 0; y < 200; y += 4)
        std::ranges::fill(lines.pixels().subspan(y * 200, 200), colors::kWhite);
    writePicture("lines.png", lines);
    add(Sprite::create("lines.png"), {100, 100})->setScale(0.125f);
    // Each screen pixel covers 8 rows, 2 of them white, which averages to 255 / 4, about 64.
    // Picking single rows instead would give black or white.
    for (const float y : {98.f, 99.f, 100.f})
        EXPECT_THAT(pixelAt({100, y}), IsColor({64, 64, 64}, 12));
}

} // namespace
