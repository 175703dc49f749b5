/*
 * Builds a GL program from one fixed vertex stage and a given fragment source, and feeds it
 * uniforms lazily. Setting a uniform only records its value, so it needs no program yet. Calling
 * use() links on demand, binds the program and uploads just the values that changed; linking anew
 * marks all recorded values as unsent, so a fresh program receives them again.
 */
#include "engine/render/Shader.h"

#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The xy of u_view is the world point that lands in the centre of clip space, and zw is the scale:
// with (100, 50, 0.01, 0.02), position (150, 75) becomes (0.5, 0.5).
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_view;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4((a_position - u_view.xy) * u_view.zw, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// A software rasteriser emulates the lower precisions, which makes them the slower ones.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
)";

void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only flagged for deletion; GL frees it along with the program.
    glDeleteShader(shader);
}

std::string linkLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(length, '\0');
    GLsizei written = 0;
    glGetProgramInfoLog(program, length, &written, text.data());
    // The queried length counts the terminating null but `written` does not, so this trims it.
    text.resize(written);
    return text;
}

} // namespace

Shader::Shader(std::string fragmentSource) : m_source(std::move(fragmentSource)) {}

Shader::~Shader() = default;

void Shader::setUniform(const std::string& name, std::initializer_list<float> value)
{
    setUniform(name, std::span<const float>(value.begin(), value.size()));
}

void Shader::setUniform(const std::string& name, std::span<const float> value)
{
    // use() indexes its setters by size, so no other size may enter the map.
    if (value.size() < 1 || value.size() > 4)
        return;
    Uniform& uniform = m_uniforms[name];
    if (std::ranges::equal(uniform.value, value))
        return;
    uniform.value.assign(value.begin(), value.end());
    uniform.sent = false;
}

void Shader::setMask(Texture* mask)
{
    m_mask = mask;
}

Texture* Shader::mask() const
{
    return m_mask;
}

bool Shader::use()
{
    if (!m_program)
        link();
    // The program object outlives a failed link, so later calls stop here instead of building and
    // logging again.
    if (!m_linked)
        return false;

    glUseProgram(m_program.name());
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // A program keeps its uniforms, so only changed ones go to GL.
    for (auto& [name, uniform] : m_uniforms) {
        if (std::exchange(uniform.sent, true))
            continue;
        // A name the program lacks stays at -1, a location GL silently ignores.
        if (uniform.location < 0)
            uniform.location = glGetUniformLocation(m_program.name(), name.c_str());
        // Three floats pick setters[2], glUniform3fv.
        setters[uniform.value.size() - 1](uniform.location, 1, uniform.value.data());
    }
    return true;
}

void Shader::link()
{
    m_program.generate();
    for (auto& [name, uniform] : m_uniforms)
        uniform = {.value = std::move(uniform.value)};
    const GLuint program = m_program.name();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, kFragmentPrelude + m_source);
    // Attribute bindings take effect at the next link, so they must come before it.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);

    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    m_linked = status == GL_TRUE;
    if (!m_linked)
        return log::error("cannot build a shader: {}", linkLog(program));
    // glUniform1i writes to the program in use, so it must be bound first.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_mask"), kMaskUnit);
}

} // namespace engine
