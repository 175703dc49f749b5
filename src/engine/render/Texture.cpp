/*
 * Keeps a picture in memory until it is bound, then hands it to GL. Binding makes the GL object if
 * there is none, uploads when the picture is stale and sets the filter when it changes. Pixels
 * that came from a file are dropped after the upload and read again for the next one.
 */
#include "engine/render/Texture.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> s_liveTextures = 0;
// The first texture gets 1, so 0 stands for no texture.
std::uint64_t s_lastSerial = 0;

// GL ES 2 itself promises mipmaps only for sides that are powers of two.
bool canMipmapAnySize()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

} // namespace

// Members are initialised in the order of their declaration: the sides are read before `image` is
// moved, and the coverage after `m_image` has it.
Texture::Texture(Image image, std::string file)
    : m_width(image.width()), m_height(image.height()), m_file(std::move(file)), m_image(std::move(image)),
      m_coverage(Coverage::of(m_image)), m_serial(++s_lastSerial)
{
    ++s_liveTextures;
}

Texture::Texture(int width, int height)
    : m_width(width), m_height(height), m_coverage(Coverage::whole(size())), m_isTarget(true), m_serial(++s_lastSerial)
{
    ++s_liveTextures;
}

Texture::~Texture()
{
    --s_liveTextures;
}

int Texture::liveCount()
{
    return s_liveTextures;
}

void Texture::replacePixels(Image image)
{
    if (image.width() != m_width || image.height() != m_height)
        return;
    // Quads that still wait were drawn with, or into, the old picture.
    shared<Renderer>().willChange(*this);
    m_image = std::move(image);
    // Otherwise a later upload would bring back the file's picture.
    m_file.clear();
    m_stale = true;
    if (!m_isTarget)
        m_coverage = Coverage::of(m_image);
}

void Texture::changeSerial()
{
    m_serial = ++s_lastSerial;
}

void Texture::bind(Filter filter)
{
    if (!m_object) {
        m_object.generate();
        // A new GL object has no pixels, whatever was uploaded before.
        m_stale = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    if (std::exchange(m_stale, false))
        upload();
    if (std::exchange(m_filter, filter) != filter)
        applyFilter();
}

void Texture::applyFilter()
{
    // Mipmaps are built on the first use that wants them after an upload; without them this filter
    // falls back to linear.
    if (m_filter == Filter::Mipmapped && !m_hasMipmaps && !m_isTarget && canMipmapAnySize()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        m_hasMipmaps = true;
    }
    const GLint plain = m_filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = m_filter == Filter::Mipmapped && m_hasMipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : plain);
}

void Texture::upload()
{
    if (m_image.empty() && !m_file.empty())
        m_image = Image::load(m_file).value_or(Image());
    // A file that can no longer be read, or has changed its size, leaves a blank picture of the
    // expected size. Targets start here too.
    if (m_image.width() != m_width || m_image.height() != m_height)
        m_image = Image(m_width, m_height);

    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_image.pixels().data());
    m_hasMipmaps = false;
    applyFilter();
    if (!m_file.empty())
        m_image = {};
}

} // namespace engine
