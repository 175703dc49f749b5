/*
 * Starts and stops the engine around each test and drives it by hand. Stepping and drawing are
 * separate: a step moves the game on, and a frame is drawn only when a test asks for pixels. The
 * two temporary folders outlive a restart, so saved data carries over unless it is cleared. The
 * renderer gets its GL context from a provider, and loss, resizing and restarting all drop the old
 * context and leave the next draw to ask for another.
 */
#include "support/HeadlessTest.h"

#include "engine/input/Input.h"
#include "engine/render/GlObject.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr std::time_t kStartTime = 1'718'452'800; // Noon, UTC, on 15 June 2024.

// Shared by all tests in the process: a hook left set also runs in the step that starts the next
// test's engine.
std::function<void()> s_afterStep;

int stepsIn(float seconds)
{
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

} // namespace

HeadlessTest::HeadlessTest()
{
    startEngine();
}

HeadlessTest::~HeadlessTest()
{
    // The engine ends while its context, if it has one, still lives; GL objects are abandoned once
    // that is gone.
    stopEngine();
    m_context.reset();
    GlObject::abandonAll();
}

void HeadlessTest::step(int steps)
{
    for (int i = 0; i < steps; ++i) {
        director().step();
        if (s_afterStep)
            s_afterStep();
    }
}

void HeadlessTest::setAfterStep(std::function<void()> hook)
{
    s_afterStep = std::move(hook);
}

void HeadlessTest::run(float seconds)
{
    step(stepsIn(seconds));
}

bool HeadlessTest::runUntil(const std::function<bool()>& condition, float limit)
{
    // The condition is tested before the first step and after the last, so a limit of zero tests
    // it once and takes no step.
    for (int left = stepsIn(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void HeadlessTest::pressBackKey()
{
    input().backKeyPressed();
    step();
}

Image HeadlessTest::screen()
{
    director().draw();
    Image image = shared<Renderer>().readPixels();
    // GL hands over the bottom row first.
    image.flipRows();
    // With every pixel opaque, none can equal the clear colour that pixelAt returns for a point
    // off the screen.
    for (Color4& pixel : image.pixels())
        pixel.a = 255;
    return image;
}

Image HeadlessTest::wholeScreen()
{
    Image image;
    onSpareSurface([&] { image = screen(); });
    return image;
}

void HeadlessTest::onSpareSurface(const std::function<void()>& draw)
{
    Renderer& renderer = shared<Renderer>();
    // The context comes with the first frame.
    if (!m_context)
        screen();
    m_context->useSpareSurface(true);
    // Damage tracking relies on what earlier frames drew, and this surface does not hold them.
    renderer.setDamageTracking(false);
    draw();
    renderer.setDamageTracking(true);
    m_context->useSpareSurface(false);
}

Color4 HeadlessTest::pixelAt(Vec2 worldPoint)
{
    const Image image = screen();
    const Viewport& viewport = director().getViewport();
    const Vec2 pixel = worldPoint * viewport.scale() + viewport.pixelRect().origin();
    const int x = static_cast<int>(std::floor(pixel.x));
    // Image rows run down while y runs up: in an image 100 high, a y of 0.5 becomes row 99.
    const int y = image.height() - 1 - static_cast<int>(std::floor(pixel.y));
    if (image.contains(x, y))
        return image.at(x, y);
    ADD_FAILURE() << testing::PrintToString(worldPoint) << " is off the screen";
    return colors::kClear;
}

void HeadlessTest::saveScreen(std::string_view name)
{
    screen().save(screensFolder() + std::string(name) + ".png", false);
}

void HeadlessTest::writePicture(std::string_view path, const Image& image) const
{
    image.save(m_assets.prepare(path));
}

void HeadlessTest::writePicture(std::string_view path, int width, int height, Color4 color) const
{
    writePicture(path, Image(width, height, color));
}

void HeadlessTest::restartEngine()
{
    stopEngine();
    startEngine();
}

void HeadlessTest::restartEngineAfresh()
{
    stopEngine();
    for (const auto& entry : std::filesystem::directory_iterator(m_data.path()))
        std::filesystem::remove_all(entry.path());
    startEngine();
}

void HeadlessTest::loseContext()
{
    m_context.reset();
    shared<Renderer>().recoverFromContextLoss();
    provideContextOnDemand();
}

void HeadlessTest::resizeSurface(Size size)
{
    director().setFrame(size);
    loseContext();
}

void HeadlessTest::startEngine()
{
    files::addAssetFolder(bakedAssetsFolder());
    // Added after the baked assets so that a test's own file is found before a baked one of the
    // same name.
    files::addAssetFolder(m_assets.path());
    files::setWritableFolder(m_data.path());
    shared<Clock>().makeManual(kStartTime);
    seedRandom(kSeed);
    loseContext();
    director().replaceScene(Scene::create());
    step();
}

void HeadlessTest::stopEngine()
{
    director().end();
    resetShared();
}

void HeadlessTest::provideContextOnDemand()
{
    shared<Renderer>().setContextProvider([this] {
        // Read when the context is made, not when the provider is set, so a frame size changed in
        // between counts.
        const Size size = director().getViewport().frameSize;
        m_context.emplace(static_cast<int>(size.width), static_cast<int>(size.height));
    });
    // An offscreen surface is never shown, and so keeps its picture.
    shared<Renderer>().setWindowKeepsPicture(true);
}
