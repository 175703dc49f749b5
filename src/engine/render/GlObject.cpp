/*
 * Makes and deletes GL objects by kind, stamping each with the number of the context it was made
 * in. Once `abandonAll` raises that number, older objects read as empty.
 */
#include "engine/render/GlObject.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {
namespace {

// Counts contexts. It belongs to the process, as the context does, and so outlives every shared object.
unsigned s_context = 1;

} // namespace

GlObject::operator bool() const
{
    return m_name != 0 && m_context == s_context;
}

void GlObject::generate()
{
    reset();
    m_context = s_context;
    switch (m_kind) {
    case Kind::Texture:
        return glGenTextures(1, &m_name);
    case Kind::Framebuffer:
        return glGenFramebuffers(1, &m_name);
    case Kind::Renderbuffer:
        return glGenRenderbuffers(1, &m_name);
    case Kind::Program:
        m_name = glCreateProgram();
    }
}

void GlObject::reset()
{
    const bool live = static_cast<bool>(*this);
    // The name is forgotten even when its context is gone. It is not deleted then, since the new
    // context may have given the same number to another object.
    const GLuint name = std::exchange(m_name, 0);
    if (!live)
        return;
    switch (m_kind) {
    case Kind::Texture:
        return glDeleteTextures(1, &name);
    case Kind::Framebuffer:
        return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer:
        return glDeleteRenderbuffers(1, &name);
    case Kind::Program:
        return glDeleteProgram(name);
    }
}

void GlObject::abandonAll()
{
    ++s_context;
}

} // namespace engine
