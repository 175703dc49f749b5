#pragma once

namespace engine {

/// Owns one object of the GL context. When the context is lost the object is gone with it, and this reads as empty.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : m_kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { reset(); }

    explicit operator bool() const;
    unsigned name() const { return m_name; }

    /// Makes a new object in place of the present one.
    void generate();
    void reset();

    /// Empties every instance without touching GL.
    static void abandonAll();

private:
    Kind m_kind;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

} // namespace engine
