#include "utils/ZQScreenshots.h"

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr std::string_view kCacheKey = "_K_ZQ_SC";

/// At most one of the two is set.
struct LastScreenshot {
    std::optional<Image> image;
    std::string file;
};

std::string extension(bool jpeg)
{
    return jpeg ? ".jpg" : ".png";
}

void drawMagnified(Node& node, Vec2 origin, float factor, bool aboutCorner)
{
    const Vec2 scale{node.getScaleX(), node.getScaleY()};
    const Vec2 position = node.getPosition();
    const Vec2 anchor = node.getAnchorPoint();
    const auto arrange = [&](Vec2 newScale, Vec2 newPosition, Vec2 newAnchor) {
        node.setScaleX(newScale.x);
        node.setScaleY(newScale.y);
        node.setPosition(newPosition);
        node.setAnchorPoint(newAnchor);
    };

    arrange(scale * factor, position - origin * factor, aboutCorner ? Vec2{} : anchor);
    ZQUtils::setCaptureScreen(true);
    RenderTexture::drawNode(node);
    ZQUtils::setCaptureScreen(false);
    arrange(scale, position, anchor);
}

bool saveFromFile(const std::string& file, const std::string& path, bool jpeg)
{
    if (jpeg && ZQUtils::endWith(file, ".png")) {
        const std::optional<Image> image = Image::load(file);
        return image && image->save(path, false);
    }
    ZQUtils::copyFile(file, path);
    return files::exists(path) && files::read(path) == files::read(file);
}

} // namespace

Texture* ZQScreenshots::captureScreen(Node* node, Rect area, bool scaleByView)
{
    const Viewport& viewport = director().getViewport();
    if (area.width == 0)
        area = viewport.visibleRect();
    const float factor = scaleByView ? viewport.scale() : 1.f;

    RenderTexture* picture =
        RenderTexture::create(static_cast<int>(area.width * factor), static_cast<int>(area.height * factor));
    if (!picture)
        return nullptr;
    picture->beginWithClear({0, 0, 0, 0});
    drawMagnified(*node, area.origin(), factor, scaleByView);
    picture->end();
    return captureScreenFromRender(*picture);
}

Texture* ZQScreenshots::captureScreenFromRender(const RenderTexture& picture)
{
    releaseLastScreenShot();
    const Image& image = shared<LastScreenshot>().image.emplace(picture.readImage());
    return shared<TextureCache>().add(kCacheKey, image);
}

Texture* ZQScreenshots::captureScreenFromFile(std::string_view path)
{
    releaseLastScreenShot();
    Texture* texture = shared<TextureCache>().load(path);
    if (texture)
        shared<LastScreenshot>().file = path;
    return texture;
}

Texture* ZQScreenshots::getLastScreenShotTexture()
{
    const auto& last = shared<LastScreenshot>();
    auto& cache = shared<TextureCache>();
    if (!last.image)
        return last.file.empty() ? nullptr : cache.load(last.file);
    // A purge may have taken it.
    Texture* cached = cache.find(kCacheKey);
    return cached ? cached : cache.add(kCacheKey, *last.image);
}

const Image* ZQScreenshots::getLastScreenShotImage()
{
    const std::optional<Image>& image = shared<LastScreenshot>().image;
    return image ? &*image : nullptr;
}

void ZQScreenshots::releaseLastScreenShot()
{
    const LastScreenshot last = std::exchange(shared<LastScreenshot>(), {});
    shared<TextureCache>().remove(last.file.empty() ? kCacheKey : last.file);
}

bool ZQScreenshots::saveLastScreenShot(const std::string& path, bool jpeg, bool unblend)
{
    const LastScreenshot& last = shared<LastScreenshot>();
    if (!last.image)
        return !last.file.empty() && saveFromFile(last.file, path, jpeg);

    Image copy = *last.image;
    if (unblend)
        copy.unpremultiply();
    return copy.save(path, !jpeg);
}

std::string ZQScreenshots::saveLastScreenShot(bool jpeg, bool unblend)
{
    const std::string path = ZQUtils::getTemporaryFolderPath() + "screenshot" + extension(jpeg);
    return saveLastScreenShot(path, jpeg, unblend) ? path : std::string();
}

bool ZQScreenshots::saveLastScreenShotToSystemAlbum(std::string_view name, bool jpeg, bool unblend)
{
    const std::string album = ZQUtils::callaction_retstr(HostAction::AlbumFolder, name);
    const std::string path = album + "/" + std::string(name) + ZQUtils::getSystemYMDHMS() + extension(jpeg);
    if (album.empty() || !saveLastScreenShot(path, jpeg, unblend))
        return false;
    ZQUtils::callaction_void(HostAction::AddToAlbum, path);
    ZQUtils::callaction_void(HostAction::AlbumSaved);
    return true;
}
