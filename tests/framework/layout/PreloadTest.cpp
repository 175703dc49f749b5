#include "engine/render/TextureCache.h"
#include "framework/layout/LayoutText.h"
#include "framework/layout/PreloadResources.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/layout/ZQLayerJsonPreload.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/skeleton/ZQSkeletonDataCache.h"
#include "support/Puppet.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PreloadTest : public HeadlessTest {
protected:
    PreloadTest() { puppet::write(*this); }

    void preload(const std::string& path)
    {
        ZQLayerJsonPreload::getInstance()->asyncPreload(path, 7, [this](const std::string& done, const std::any& data) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_EQ(std::any_cast<int>(data), 7);
            finished.push_back(done);
        });
    }

    /// The worker runs in real time, so no number of steps is sure to be enough.
    void awaitCallbacks(
        std::size_t count, const std::function<void()>& meanwhile = [] {})
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (finished.size() < count && std::chrono::steady_clock::now() < giveUp) {
            meanwhile();
            step();
        }
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> finished;
};

TEST_F(PreloadTest, FindsEachRelativePictureOnceAndOnlySheetsWhenThereAreAny)
{
    const std::string nodes =
        widget("ImageView", "a", picture("a.png"), widget("ImageView", "root", picture("/b.png"))) + "," +
        widget("Button", "b",
               picture("a.png", "normalData") + "," + picture("c:d.png", "pressedData") + "," +
                   picture("off.png", "disabledData")) +
        "," + widget("LabelBMFont", "c", picture("font.fnt")) + "," + widget("VDSpineView", "d", kPuppetOptions);
    writeAsset("ui/loose.json", layoutOf(nodes));
    writeAsset("ui/packed.json", layoutOf(nodes, R"("textures": ["s.plist"], "texturesPng": ["s.png"])"));

    PreloadResources loose, packed;
    loose.addLayout("ui/loose.json");
    packed.addLayout("ui/packed.json");
    EXPECT_THAT(loose.images, ElementsAre("a.png", "font.png", "off.png", "toy/page.png"));
    EXPECT_THAT(packed.images, ElementsAre("toy/page.png", "ui/s.png"));
    EXPECT_THAT(packed.skeletons, ElementsAre(testing::Pair(puppet::kJsonPath, puppet::kAtlasPath)));
}

TEST_F(PreloadTest, CallsBackInOrderOnTheMainThreadEvenForBadFiles)
{
    writePicture("a.png", 4, 4);
    writeAsset("pictures.json", layoutOf(widget("ImageView", "a", picture("a.png")) + "," +
                                         widget("ImageView", "b", picture("lost.png"))));
    writeAsset("empty.json", layoutOf(""));
    expectError("lost.png");
    expectError("lost.json");
    for (const char* path : {"pictures.json", "lost.json", "empty.json"})
        preload(path);
    awaitCallbacks(3);
    EXPECT_THAT(finished, ElementsAre("pictures.json", "lost.json", "empty.json"));
    EXPECT_NE(shared<TextureCache>().find("a.png"), nullptr);

    preload("empty.json");
    restartEngine();
    EXPECT_EQ(finished.size(), 3u);
}

TEST_F(PreloadTest, FillsTheSkeletonCacheWhileTheMainThreadUsesIt)
{
    writeAsset("toys.json", layoutOf(widget("VDSpineView", "toy", kPuppetOptions)));
    ZQSkeletonDataCache& cache = *ZQSkeletonDataCache::getInstance();
    cache.addSkeletonDataAsync(puppet::kJsonPath, puppet::kAtlasPath, {},
                               [&](const std::string& json, const std::string& atlas, const std::any&) {
                                   EXPECT_NE(cache.getSkeletonData(json), nullptr);
                                   finished.push_back(atlas);
                               });
    preload("toys.json");
    awaitCallbacks(2, [] { ZQLayerJson::create("toys.json"); });
    EXPECT_THAT(finished, ElementsAre(puppet::kAtlasPath, "toys.json"));

    auto* toy = add(ZQLayerJson::create("toys.json"))->getSubSkeletonByKey("toy");
    EXPECT_FALSE(toy->isOwnsSkeletonData());
    EXPECT_EQ(toy->skeleton().data().atlas->pages()[0].texture, shared<TextureCache>().find("toy/page.png"));
}

} // namespace
