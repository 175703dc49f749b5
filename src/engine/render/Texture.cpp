#include "engine/render/Texture.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

void setFilter(bool smooth)
{
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace

Texture::Texture(Image image, std::string file)
    : m_width(image.width()), m_height(image.height()), m_file(std::move(file)), m_image(std::move(image)),
      m_coverage(Coverage::of(m_image))
{}

Texture::Texture(int width, int height)
    : m_width(width), m_height(height), m_coverage(Coverage::whole(size())), m_isTarget(true)
{}

void Texture::replacePixels(Image image)
{
    if (image.width() != m_width || image.height() != m_height)
        return;
    // Quads that still wait were drawn with, or into, the old picture.
    shared<Renderer>().flush();
    m_image = std::move(image);
    m_file.clear();
    m_stale = true;
    if (!m_isTarget)
        m_coverage = Coverage::of(m_image);
}

void Texture::bind(bool smooth)
{
    if (!m_object) {
        m_object.generate();
        m_stale = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    if (std::exchange(m_stale, false))
        upload();
    if (std::exchange(m_smooth, smooth) != smooth)
        setFilter(smooth);
}

void Texture::upload()
{
    if (m_image.empty() && !m_file.empty())
        m_image = Image::load(m_file).value_or(Image());
    if (m_image.width() != m_width || m_image.height() != m_height)
        m_image = Image(m_width, m_height);

    setFilter(m_smooth);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_image.pixels().data());
    if (!m_file.empty())
        m_image = {};
}

} // namespace engine
