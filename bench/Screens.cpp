// Whole frames, steps and loads of every screen in the scene table, and the floor that they are measured against.
#include "bench/Screens.h"

#include "bench/Harness.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// The machine may be busy with other work: the median of a few runs stands for them.
constexpr int kRepetitions = 3;

// Fixed counts keep each screen in play for the same stretch of its own time.
constexpr int kFloorIterations = 400;
constexpr int kFrameIterations = 300; // Five seconds of play.
constexpr int kStepIterations = 600;
constexpr int kLoadIterations = 4;

void reportIfLeft(benchmark::State& state, const Scene* scene)
{
    if (director().getRunningScene() != scene || director().isInTransition())
        state.SkipWithError("the screen gave way to another while it was measured");
}

/// What the last frame asked of GL: draw calls, quads, and pixels filled for each pixel of the window, in all and
/// without blending.
void countDrawing(benchmark::State& state)
{
    const Renderer::Statistics& drawn = shared<Renderer>().statistics();
    state.counters["calls"] = drawn.drawCalls;
    state.counters["quads"] = drawn.quads;
    state.counters["fill"] = drawn.filledPixels / (Harness::kWidth * Harness::kHeight);
    state.counters["unblended"] = drawn.unblendedPixels / (Harness::kWidth * Harness::kHeight);
}

void measureFloor(benchmark::State& state)
{
    Renderer& renderer = shared<Renderer>();
    const Viewport& viewport = director().getViewport();
    const Rect view = viewport.visibleRect();
    const Color4 veil = premultiplied(kWhite, 128);
    const auto corner = [&](Vec2 point) { return Vertex{point, {}, veil}; };
    const Quad quad{corner(view.origin()), corner({view.right(), view.y}), corner({view.right(), view.top()}),
                    corner({view.x, view.top()})};
    // The same frame again would draw nothing.
    renderer.setDamageTracking(false);
    for (auto _ : state) {
        renderer.beginFrame(viewport);
        renderer.drawQuad(quad, {});
        renderer.endFrame();
        finishDrawing();
    }
    renderer.setDamageTracking(true);
    renderer.drawWholeNextFrame();
    countDrawing(state);
}

void measureFrame(benchmark::State& state, const Harness::Screen& screen, bool driving)
{
    harness().open(screen);
    const Scene* scene = director().getRunningScene();
    if (driving && !harness().startDriving())
        return state.SkipWithError("the screen has no car to drive");
    for (auto _ : state) {
        if (driving)
            harness().driveOn();
        else
            director().step();
        director().draw();
        finishDrawing();
    }
    reportIfLeft(state, scene);
    harness().stopDriving();
    countDrawing(state);
}

void measureStep(benchmark::State& state, const Harness::Screen& screen)
{
    harness().open(screen);
    const Scene* scene = director().getRunningScene();
    // Drawn once, so that nothing waits for a first draw.
    director().draw();
    finishDrawing();
    for (auto _ : state)
        director().step();
    reportIfLeft(state, scene);
}

void measureLoad(benchmark::State& state, const Harness::Screen& screen)
{
    for (auto _ : state) {
        state.PauseTiming();
        harness().forgetScreen();
        state.ResumeTiming();
        Scene* scene = screen.build();
        if (!scene)
            return state.SkipWithError("the screen cannot be built");
        director().replaceScene(scene);
        director().step();
        director().draw();
        finishDrawing();
    }
    harness().forgetScreen();
}

benchmark::internal::Benchmark* inMilliseconds(benchmark::internal::Benchmark* benchmark, int iterations)
{
    return benchmark->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly()
        ->Iterations(iterations);
}

} // namespace

void registerScreenBenchmarks()
{
    inMilliseconds(benchmark::RegisterBenchmark("Floor", measureFloor), kFloorIterations);
    const std::vector<Harness::Screen> screens = harness().screens();
    for (const Harness::Screen& screen : screens) {
        inMilliseconds(benchmark::RegisterBenchmark(("Frame/" + screen.name).c_str(), measureFrame, screen, false),
                       kFrameIterations);
        if (screen.name == "hub")
            inMilliseconds(benchmark::RegisterBenchmark("Frame/hub-driving", measureFrame, screen, true),
                           kFrameIterations);
    }
    for (const Harness::Screen& screen : screens)
        inMilliseconds(benchmark::RegisterBenchmark(("Step/" + screen.name).c_str(), measureStep, screen),
                       kStepIterations);
    for (const Harness::Screen& screen : screens)
        inMilliseconds(benchmark::RegisterBenchmark(("Load/" + screen.name).c_str(), measureLoad, screen),
                       kLoadIterations);
}
