#pragma once

#include "engine/memory/Ref.h"
#include "engine/render/Coverage.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

#include <string>

namespace engine {

/// A picture that can be drawn, smoothly at any scale. It goes to GL when first drawn, and again after a lost context,
/// so making one needs no context. Textures of files come from the `TextureCache`. Main thread only.
class Texture : public RefCounted {
public:
    /// `image` is premultiplied. Given the `file` it came from, the texture keeps no copy of the pixels.
    explicit Texture(Image image, std::string file = {});

    /// A transparent texture for a `RenderTarget` to draw into.
    Texture(int width, int height);
    ~Texture() override;

    /// How many textures exist now, cached or not.
    static int liveCount();

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const std::string& file() const { return m_file; }
    const Coverage& coverage() const { return m_coverage; }

    /// Shows another picture of the same size from now on.
    void replacePixels(Image image);

    /// Differs from that of every other texture, and changes whenever the picture does.
    std::uint64_t serial() const { return m_serial; }

private:
    friend class Renderer;
    friend class RenderTarget;

    enum class Filter { Nearest, Linear, Mipmapped };

    /// Binds it to the active texture unit.
    void bind(Filter filter = Filter::Linear);
    void applyFilter();
    void upload();
    void changeSerial();

    int m_width;
    int m_height;
    std::string m_file;
    Image m_image;
    Coverage m_coverage;
    GlObject m_object{GlObject::Kind::Texture};
    bool m_isTarget = false;
    bool m_stale = false;
    bool m_hasMipmaps = false;
    Filter m_filter = Filter::Linear;
    std::uint64_t m_serial = 0;
};

} // namespace engine
