// The same moving, turning sprites through the engine's scene graph and through SDL's own batching renderer.
#include "bench/Sprites.h"

#include "bench/Harness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <random>

using namespace engine;

namespace {

// The machine may be busy with other work: the median of a few runs stands for them.
constexpr int kRepetitions = 3;

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr int kIterations = 300;
constexpr std::uint32_t kSeed = 7;

/// A ball with a soft rim and transparent corners; premultiplied for the engine, straight for SDL.
Image ball(bool premultiplied)
{
    Image image(kSide, kSide);
    const float radius = kSide / 2.f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance from the pixel's centre, hence the halves, to the middle of the image.
            const float reach = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // Opaque up to 15 pixels from the middle and clear from 16 on, with a rim one pixel
            // wide between: a reach of 15.5 gives 0.5. The corner pixel, at about 21.9, is clamped
            // to 0.
            const float alpha = std::clamp(radius - reach, 0.f, 1.f);
            // Premultiplied colour carries its alpha already: red at 229.5 with alpha 0.5 becomes
            // 114.75, while the straight form stays at 229.5.
            const auto channel = [&](float value) { return toChannel(premultiplied ? value * alpha : value); };
            image.at(x, y) = {channel(0.9f * 255), channel((y / float(kSide)) * 255), channel(0.3f * 255),
                              toChannel(alpha * 255)};
        }
    }
    return image;
}

/// Where each sprite is at each frame, the same for both renderers: y grows upward, angles clockwise.
class Flock {
public:
    struct Pose {
        Vec2 position;
        float degrees;
    };

    Flock()
    {
        // Each benchmark makes its own Flock, and the fixed seed gives both the same birds.
        std::mt19937 random(kSeed);
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        // Values in braces are evaluated from left to right, so the random numbers reach the
        // fields in a fixed order. Velocities lie within 3 pixels a frame along each axis, and
        // spins within 4 degrees a frame.
        for (int i = 0; i < kSprites; ++i)
            m_birds.push_back({{unit(random) * Harness::kWidth, unit(random) * Harness::kHeight},
                               {unit(random) * 6 - 3, unit(random) * 6 - 3},
                               unit(random) * 360,
                               unit(random) * 8 - 4});
    }

    // A pose follows from the start and the frame number alone, with nothing added up between
    // frames, so rounding does not build up and both renderers get the same pose for the same
    // frame.
    Pose at(int bird, int frame) const
    {
        const Bird& it = m_birds[bird];
        const Vec2 moved = it.start + it.velocity * static_cast<float>(frame);
        // fmod keeps the sign, so the angle may be negative: -370 becomes -10, the same direction.
        return {{wrap(moved.x, Harness::kWidth), wrap(moved.y, Harness::kHeight)},
                std::fmod(it.angle + it.spin * static_cast<float>(frame), 360.f)};
    }

private:
    struct Bird {
        Vec2 start;
        Vec2 velocity;
        float angle;
        float spin;
    };

    // floor rounds down below zero too, so a bird that leaves on one side returns on the other: on
    // a length of 1363, -10 becomes 1353 and 1373 becomes 10.
    static float wrap(float value, float length) { return value - length * std::floor(value / length); }

    std::vector<Bird> m_birds;
};

void throughEngine(benchmark::State& state)
{
    const Flock flock;
    Scene* scene = Scene::create();
    // One texture serves all the sprites, as it does on SDL's side, so neither has to switch
    // between textures.
    const Ref<Texture> texture = make<Texture>(ball(true));
    // Plain pointers for moving the sprites; they are used only while the scene that holds the
    // sprites is running.
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        sprites.push_back(Sprite::createWithTexture(texture));
        scene->addChild(sprites.back());
    }
    director().replaceScene(scene);
    // Brings the scene in before the timing starts.
    director().step();
    int frame = 0;
    for (auto _ : state) {
        // Working out the poses is timed here and in throughSdl alike, so it weighs on both.
        for (int i = 0; i < kSprites; ++i) {
            const Flock::Pose pose = flock.at(i, frame);
            sprites[i]->setPosition(director().getVisibleOrigin() + pose.position);
            sprites[i]->setRotation(pose.degrees);
        }
        // Draws without a step, so the director's update of the scene stays out of the time.
        director().draw();
        finishDrawing();
        ++frame;
    }
    // Puts an empty scene in place, so that the sprites do not burden the benchmarks that follow.
    director().replaceScene(Scene::create());
    director().step();
}

void throughSdl(benchmark::State& state)
{
    // SDL reads these hints when the renderer is created, so they must come first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("sdl", 0, 0, Harness::kWidth, Harness::kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
        SDL_DestroyWindow);
    // Without a window the renderer is null as well, so one test below covers both failures. The
    // holders are destroyed in reverse order: texture, surface, renderer, then window.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr, SDL_DestroyRenderer);
    if (!renderer) {
        // The attempt may have changed the current GL context, so the game's is restored on this
        // way out too.
        harness().makeCurrent();
        return state.SkipWithError(("SDL has no renderer: " + std::string(SDL_GetError())).c_str());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // A hint is only a wish; the label tells which driver SDL really took.
    state.SetLabel(info.name);

    Image picture = ball(false);
    // The surface uses the picture's pixels without copying them, so the picture must outlive it.
    // A row is 32 pixels of 4 bytes, 128 in all.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), kSide, kSide, 32, kSide * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
        SDL_CreateTextureFromSurface(renderer.get(), surface.get()), SDL_DestroyTexture);
    // This mode multiplies colour by alpha while blending, which is why the picture holds straight
    // colours.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

    const Flock flock;
    int frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        for (int i = 0; i < kSprites; ++i) {
            const Flock::Pose pose = flock.at(i, frame);
            // SDL places a box by its top left corner with y growing downward: a centre at y = 100
            // gives a top of 768 - 100 - 16 = 652. The angle needs no change, as SDL also turns
            // clockwise, about the box's middle.
            const SDL_FRect box{pose.position.x - kSide / 2.f, Harness::kHeight - pose.position.y - kSide / 2.f, kSide,
                                kSide};
            SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &box, pose.degrees, nullptr, SDL_FLIP_NONE);
        }
        // Batched copies wait in SDL's queue until this sends them to GL.
        SDL_RenderFlush(renderer.get());
        // Reading a pixel waits until everything before it is drawn.
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        ++frame;
    }
    // SDL's renderer made its own context current, and later benchmarks draw with the game's.
    harness().makeCurrent();
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    // Null stands for a benchmark that the selection left out.
    if (benchmark)
        benchmark->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly()
            ->Iterations(kIterations);
}

} // namespace

void registerSpriteBenchmarks(const Selection& selection)
{
    inMilliseconds(selection.add("Sprites/engine", throughEngine));
    inMilliseconds(selection.add("Sprites/sdl", throughSdl));
}
