#pragma once

#include "engine/memory/Ref.h"
#include "engine/render/GlObject.h"

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// A fragment program over the engine's one vertex program, which gives it the varyings `v_fragmentColor` and
/// `v_texCoord`. The drawn texture is the sampler `u_texture` and the mask is `u_mask`; floats default to high
/// precision. It is compiled when first drawn with; a faulty source logs one error and draws nothing.
class Shader : public RefCounted {
public:
    explicit Shader(std::string fragmentSource);
    ~Shader() override;

    /// Sets a float or vector uniform of one to four components, for the draws that follow.
    void setUniform(const std::string& name, std::initializer_list<float> value);

    /// The shader keeps the mask alive. Without one, `u_mask` reads as white.
    void setMask(Texture* mask);
    Texture* mask() const;

private:
    friend class Renderer;

    bool use();
    void link();
    void setUniform(const std::string& name, std::span<const float> value);

    std::string m_source;
    struct Uniform {
        std::vector<float> value;
        int location = -1;
        bool sent = false; ///< Whether the program holds `value`.
    };

    std::map<std::string, Uniform, std::less<>> m_uniforms;
    Ref<Texture> m_mask;
    GlObject m_program{GlObject::Kind::Program};
    bool m_linked = false;
};

} // namespace engine
