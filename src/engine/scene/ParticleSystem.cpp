/*
 * Loads a particle recipe and runs it: each update emits what is due, moves the live particles and
 * drops the dead ones, and draw() turns each survivor into a square textured region. Particles are
 * kept in the emitter's own space, so in world space mode they are shifted back whenever the
 * emitter moves. Stopping only ends the emission, and the rest live out their time.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    return engine::create<ParticleSystem>(file);
}

bool ParticleSystem::init(std::string_view file)
{
    std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    if (!recipe)
        return false;
    m_recipe = std::move(*recipe);
    setPosition(m_recipe.position);
    scheduleUpdate();
    return true;
}

void ParticleSystem::stop()
{
    m_active = false;
}

// The last world origin is kept, since it follows the node and not the emission.
void ParticleSystem::restart()
{
    m_particles.clear();
    m_elapsed = 0.f;
    m_due = 0.f;
    m_active = true;
}

void ParticleSystem::update(float dt)
{
    // Before emit(), so that particles born in this step, whose origin is zero, are not shifted by
    // a move that came before them.
    leaveParticlesBehind();
    if (m_active)
        emit(dt);
    for (Particle& particle : m_particles)
        advance(particle, dt);
    // Written as a negation so that a life that is not a number also ends. What remains has a life
    // above zero, which draw() divides by.
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
    // Comes last, since leaving the parent may release the last reference to this object.
    if (m_autoRemove && !m_active && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::leaveParticlesBehind()
{
    const Vec2 origin = convertToWorldSpace({});
    // Recorded in both modes, so a later switch to world space does not replay old movement. The
    // first call has no earlier origin and shifts nothing.
    const Vec2 last = std::exchange(m_lastWorldOrigin, origin).value_or(origin);
    if (m_space != Space::World || last == origin)
        return;
    // An unscaled, unrotated emitter that goes from (10, 0) to (15, 0) shifts its particles by
    // (-5, 0), which leaves them in place on screen.
    const Vec2 shift = convertToNodeSpace(last) - convertToNodeSpace(origin);
    for (Particle& particle : m_particles)
        particle.origin += shift;
}

void ParticleSystem::emit(float dt)
{
    // Fractions carry over: a rate of 25 over 0.1 s makes 2.5 due, so two are born and 0.5 waits.
    m_due += dt * m_recipe.rate;
    for (; m_due >= 1.f && getParticleCount() < m_recipe.maxParticles; m_due -= 1.f)
        m_particles.push_back(newParticle());
    // While the system is full the debt stays at one particle at most, so freed room does not set
    // off a burst.
    m_due = std::min(m_due, 1.f);

    m_elapsed += dt;
    // A negative duration never ends. The step that passes the limit has already emitted in full.
    if (m_recipe.duration >= 0.f && m_elapsed > m_recipe.duration)
        stop();
}

ParticleSystem::Particle ParticleSystem::newParticle() const
{
    using Range = ParticleRecipe::Range;
    const ParticleRecipe& recipe = m_recipe;
    // The same picked start size serves as the end size when the recipe's mean end size is
    // negative, so the particle keeps its size.
    const float size = std::max(recipe.startSize.pick(), 0.f);
    const float angle = toRadians(recipe.angle.pick());
    Particle particle{
        .offset = {Range{0.f, recipe.spread.x}.pick(), Range{0.f, recipe.spread.y}.pick()},
        .velocity = Vec2{recipe.speed.pick(), 0.f}.rotated(angle),
        .radialAcceleration = recipe.radialAcceleration.pick(),
        .tangentialAcceleration = recipe.tangentialAcceleration.pick(),
        .life = recipe.life.pick(),
        .size = {size, recipe.endSize.mean < 0.f ? size : std::max(recipe.endSize.pick(), 0.f)},
        .spin = {recipe.startSpin.pick(), recipe.endSpin.pick()},
    };
    for (std::size_t i = 0; i < particle.color.size(); ++i)
        particle.color[i] = {std::clamp(recipe.startColor[i].pick(), 0.f, 1.f),
                             std::clamp(recipe.endColor[i].pick(), 0.f, 1.f)};
    return particle;
}

void ParticleSystem::advance(Particle& particle, float dt) const
{
    const Vec2 outward = particle.offset.normalized();
    const Vec2 around{-outward.y, outward.x};
    // Velocity changes before the offset, so the new velocity already counts in this step.
    particle.velocity +=
        (m_recipe.gravity + outward * particle.radialAcceleration + around * particle.tangentialAcceleration) * dt;
    particle.offset += particle.velocity * dt;
    particle.age += dt;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world)
{
    const Size picture = m_recipe.texture->size();
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const auto channel = [&](int index) { return toChannel(255.f * particle.color[index].at(progress)); };
        const Vec2 across = Vec2{particle.size.at(progress), 0.f}.rotated(-toRadians(particle.spin.at(progress)));
        // A quarter turn clockwise from `across` and equally long, so a picture that is not square
        // is still drawn as a square.
        const Vec2 down{across.y, -across.x};
        const Vec2 topLeft = particle.origin + particle.offset - (across + down) / 2.f;
        // Maps picture pixels to node units. For a 64 x 32 picture at size 16 without spin, pixel
        // (64, 32) lands at (8, -8) from the particle's centre.
        const Affine toNode{across.x / picture.width,
                            across.y / picture.width,
                            down.x / picture.height,
                            down.y / picture.height,
                            topLeft.x,
                            topLeft.y};
        renderer.drawRegion(Rect::from({}, picture), world * toNode,
                            premultiplied({channel(0), channel(1), channel(2)}, channel(3)),
                            {m_recipe.texture, m_recipe.blend});
    }
}

} // namespace engine
