#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
class RenderTexture;
class Texture;
} // namespace engine

/// Keeps one screenshot at a time, and saves it. Part of ZQUtils. The textures and the image are borrowed: they last
/// until the next capture or `releaseLastScreenShot`.
class ZQScreenshots {
public:
    /// Draws `node` into a new screenshot. An `area` of no width is the visible area. With `scaleByView` the picture
    /// has the surface's pixels, not design units.
    static engine::Texture* captureScreen(engine::Node* node, engine::Rect area, bool scaleByView);
    static engine::Texture* captureScreen(engine::Node* node, bool scaleByView)
    {
        return captureScreen(node, {}, scaleByView);
    }
    static engine::Texture* captureScreenFromRender(const engine::RenderTexture& picture);
    static engine::Texture* captureScreenFromFile(std::string_view path);

    static engine::Texture* getLastScreenShotTexture();
    /// Null when the screenshot came from a file.
    static const engine::Image* getLastScreenShotImage();
    static void releaseLastScreenShot();

    /// True when the file was written. Its format follows the extension; `jpeg` leaves the alpha out.
    static bool saveLastScreenShot(const std::string& path, bool jpeg, bool unblend);
    /// Saves to the temporary folder. Gives the path, or an empty text when nothing was written.
    static std::string saveLastScreenShot(bool jpeg, bool unblend);
    /// Saves under `name` and the time, and tells the host of the file once it is written.
    static bool saveLastScreenShotToSystemAlbum(std::string_view name, bool jpeg, bool unblend);
};
