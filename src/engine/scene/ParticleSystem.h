#pragma once

#include "engine/render/ParticleRecipe.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Emits particles from its origin, from the moment it is in the running scene. Its scale and rotation apply to them.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1.f;

    enum class Space {
        World,   ///< Particles stay behind when the emitter moves. The default.
        Emitter, ///< Particles move with the emitter.
    };

    /// Null, with a logged error, for a missing or malformed property list.
    static ParticleSystem* create(std::string_view file);
    bool init(std::string_view file);

    /// Ends the emission; the live particles finish.
    void stop();

    /// Drops the live particles and emits from the beginning.
    void restart();

    /// Whether it is emitting.
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    void setDuration(float seconds) { m_recipe.duration = seconds; }
    void setAngle(float degrees) { m_recipe.angle.mean = degrees; }
    void setSpeed(float speed) { m_recipe.speed.mean = speed; }
    void setSpace(Space space) { m_space = space; }

    /// Leaves its parent once the emission has ended and the last particle has died.
    void setAutoRemove(bool remove) { m_autoRemove = remove; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& world) override;

private:
    /// A value that runs evenly from birth to death.
    struct Span {
        float start = 0.f;
        float end = 0.f;

        float at(float progress) const { return start + (end - start) * progress; }
    };
    struct Particle {
        Vec2 origin; ///< Where the emitter was at its birth, in the emitter's present space.
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration = 0.f;
        float tangentialAcceleration = 0.f;
        float age = 0.f;
        float life = 0.f;
        Span size;
        Span spin;
        std::array<Span, 4> color;
    };

    void leaveParticlesBehind();
    void emit(float dt);
    Particle newParticle() const;
    void advance(Particle& particle, float dt) const;

    ParticleRecipe m_recipe;
    std::vector<Particle> m_particles;
    std::optional<Vec2> m_lastWorldOrigin;
    Space m_space = Space::World;
    float m_elapsed = 0.f;
    float m_due = 0.f;
    bool m_active = true;
    bool m_autoRemove = false;
};

} // namespace engine
