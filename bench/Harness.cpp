/*
 * Runs the whole game in a hidden GL window, with a manual clock and a seeded random source, and
 * takes it from screen to screen for measuring or for pictures. Waits are counted in steps of the
 * director, not in wall time. open() leaves the last screen, builds the next, steps until it runs
 * and taps its introduction away; driving can start after that, and leaving a screen ends it.
 * harness() holds the one instance, whose constructor must have launched the game before a screen
 * can be opened.
 */
#include "bench/Harness.h"

#include "app/Game.h"
#include "app/Splash.h"
#include "core/content/EntityTemplate.h"
#include "core/page/PBase.h"
#include "core/router/SceneTable.h"
#include "core/world/GameConsole.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "framework/layout/ZQLayerJson.h"
#include "hub/MainScene.h"

#include <GLES2/gl2.h>

#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr std::time_t kStartTime = 1'718'452'800; // Noon, UTC, on 15 June 2024.
constexpr auto kIntroductionFile = "game/json/MiniGameTalking.json";
constexpr int kFinger = 0;
// Where the road runs, from the map's top, and how far ahead of the car the finger holds.
constexpr float kRoadY = 672.f;
constexpr float kAhead = 500.f;

// A part of a step is dropped: at 60 steps a second, 0.99 s would give 59.
constexpr int stepsIn(float seconds)
{
    return static_cast<int>(seconds * kStepsPerSecond);
}

void fail(const std::string& reason)
{
    // SDL's text is the last error it recorded, which may be older than this failure; without one,
    // the reason stands alone.
    throw std::runtime_error(reason + (SDL_GetError()[0] ? std::string(": ") + SDL_GetError() : ""));
}

std::string makeDataFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vandrelo-bench-XXXXXX").native();
    // mkdtemp writes the folder's real name over the six X's, so the pattern must be a string that
    // can be changed.
    if (!::mkdtemp(pattern.data()))
        fail("cannot make a data folder");
    return pattern + "/";
}

/// The first node below `root`, depth first, that passes the test.
Node* findBelow(const Node& root, const std::function<bool(Node&)>& test)
{
    // The root itself is not tested, and a child's whole subtree is searched before its next
    // sibling.
    for (Node* child : root.getChildren()) {
        if (test(*child))
            return child;
        if (Node* below = findBelow(*child, test))
            return below;
    }
    return nullptr;
}

Node* firstLayer()
{
    Scene* scene = director().getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

ZQLayerJson* introduction()
{
    Scene* scene = director().getRunningScene();
    // During a transition the answer is null even if the node exists, so a wait for the
    // introduction to go can also end there.
    if (!scene || director().isInTransition())
        return nullptr;
    // The cast down holds because the test accepts only nodes that are a ZQLayerJson.
    return static_cast<ZQLayerJson*>(findBelow(*scene, [](Node& node) {
        const auto* layout = dynamic_cast<ZQLayerJson*>(&node);
        return layout && layout->getJsonFileName() == kIntroductionFile;
    }));
}

MainScene* hub()
{
    Scene* scene = director().getRunningScene();
    if (!scene || director().isInTransition())
        return nullptr;
    // Only direct children of the scene are looked at, unlike the deep search for the
    // introduction.
    for (Node* child : scene->getChildren()) {
        if (auto* main = dynamic_cast<MainScene*>(child))
            return main;
    }
    return nullptr;
}

Vec2 aheadOfTheCar()
{
    const Size screen = GameConsole::querySeamlessSize();
    // The map's scroll turns a height on the map into one on the screen, and the next line flips
    // it, as y grows upward there. Scrolled by 100, the road is 572 below the top; on a screen 768
    // high that is y = 196.
    const float roadFromTop = kRoadY - GameConsole::shared()->getcurMapPos().y;
    return director().getVisibleOrigin() + Vec2{screen.width / 2 + kAhead, screen.height - roadFromTop};
}

} // namespace

Harness& harness()
{
    // Built on the first call; should the constructor throw, the next call tries again.
    static Harness instance;
    return instance;
}

void finishDrawing()
{
    // glFinish waits only for commands that GL already has, so the renderer must hand over its own
    // first.
    shared<Renderer>().flush();
    glFinish();
}

Harness::Harness() : m_dataFolder(makeDataFolder())
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0)
        fail("SDL does not start");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_window = SDL_CreateWindow("vandrelo-bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_window)
        fail("there is no window");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        fail("OpenGL ES 2 is not available");
    // With a swap interval, a swap could wait for the display and hide the real cost of a frame.
    SDL_GL_SetSwapInterval(0);

    files::addAssetFolder(VANDRELO_ASSETS_DIR);
    files::setWritableFolder(m_dataFolder);
    // A fixed date and seed give every run the same start; both are set before the game is made,
    // so that its launch already sees them.
    shared<Clock>().makeManual(kStartTime);
    seedRandom(kSeed);
    audio().openDevice();
    director().setFrame({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    // The hidden window is never shown, so it keeps its picture, as the desktop's does on a software rasteriser.
    shared<Renderer>().setWindowKeepsPicture(true);
    m_game = makeGame();
    if (!m_game->applicationDidFinishLaunching())
        fail("the game does not launch");
    // Past the splash, which shows only once.
    constexpr float kSplash = 10.f;
    // A scene without children also counts as past the splash, since the cast of a null layer is
    // null.
    if (!runUntil([] { return !director().isInTransition() && !dynamic_cast<Splash*>(firstLayer()); }, kSplash))
        fail("the splash does not give way");
    // As the title's play button leaves it, for the first screen after it.
    PBase::s_needLoadingPage = false;
}

// The window and SDL stay until the process ends: closing them would unload the GL driver, and the leak check could
// then not tell the driver's memory from the game's.
Harness::~Harness()
{
    // Scenes, game and shared objects go before the context, because GL objects can be freed only
    // while it exists.
    director().end();
    m_game.reset();
    resetShared();
    SDL_GL_DeleteContext(m_context);
    std::filesystem::remove_all(m_dataFolder);
}

std::vector<Harness::Screen> Harness::screens() const
{
    const SceneTable& table = SceneTable::shared();
    std::vector<Screen> screens{{"title", 0, table.title}, {"hub", 0, table.hub}};
    // Page 12, for example, becomes "game12", the name that benchmarks and pictures carry.
    for (const auto& [page, build] : table.games)
        screens.push_back({"game" + std::to_string(page), page, build});
    return screens;
}

void Harness::open(const Screen& screen)
{
    // As the router does, the last screen has gone before the next is built.
    leaveScreen();
    // Set before the build, so that the scene can read its number while it is built. Page 0, the
    // title or the hub, leaves the console as it was.
    if (screen.page != 0) {
        GameConsole::shared()->setGameNo(screen.page);
        GameConsole::shared()->setJumpType(JumpType::Game);
    }
    Scene* scene = screen.build ? screen.build() : nullptr;
    if (!scene)
        fail("the screen " + screen.name + " cannot be built");
    director().replaceScene(scene);
    if (!runUntil([scene] { return director().getRunningScene() == scene && !director().isInTransition(); }, 1.f))
        fail("the screen " + screen.name + " does not come");
    skipIntroduction();
}

void Harness::leaveScreen()
{
    // The finger goes while the old scene still runs, so the touch ends in the scene where it
    // began.
    stopDriving();
    director().replaceScene(Scene::create());
    steps(1);
}

void Harness::forgetScreen()
{
    leaveScreen();
    // This must follow leaveScreen(): the textures of a scene that still runs are in use.
    shared<TextureCache>().purgeUnused();
    audio().shutDown();
    audio().openDevice();
}

// As a child does: waits until the nurse takes a tap, taps, and waits until she has gone.
void Harness::skipIntroduction()
{
    constexpr float kUntilTheNurseTalks = 3.f;
    constexpr float kUntilATapCounts = 1.1f;
    constexpr float kUntilPlay = 5.f;
    // A screen that shows no introduction in this time is taken to have none, and is ready without
    // a tap or a countdown.
    if (!runUntil([] { return introduction() != nullptr; }, kUntilTheNurseTalks))
        return;
    steps(stepsIn(kUntilATapCounts));
    tap(director().getWinSize().center());
    if (!runUntil([] { return introduction() == nullptr; }, kUntilPlay))
        fail("the introduction does not leave");
    // A timed game counts down before play.
    steps(stepsIn(kUntilPlay));
}

bool Harness::startDriving()
{
    if (!hub())
        return false;
    // Tells stopDriving() that there is a finger to take away.
    m_driving = true;
    input().fingerDown(kFinger, aheadOfTheCar());
    steps(1);
    return true;
}

void Harness::driveOn()
{
    // The point is worked out anew before each step, because the road's height on the screen
    // shifts as the map scrolls.
    input().fingerMoved(kFinger, aheadOfTheCar());
    director().step();
}

void Harness::stopDriving()
{
    // Reads and clears the flag at once, so a call while nothing drives costs no step;
    // leaveScreen() relies on this.
    if (!std::exchange(m_driving, false))
        return;
    input().fingerCancelled(kFinger);
    steps(1);
}

bool Harness::saveScreens(const std::string& folder)
{
    constexpr int kDrivingSteps = 90;
    std::filesystem::create_directories(folder);
    const auto save = [&](const std::string& name) {
        director().draw();
        Image image = shared<Renderer>().readPixels();
        // GL reads rows from the bottom up, while a picture file starts at the top.
        image.flipRows();
        // Blending leaves its own alpha in the frame; made opaque, the file shows the colours as
        // the window would.
        for (Color4& pixel : image.pixels())
            pixel.a = 255;
        return image.save(folder + "/" + name + ".png", false);
    };
    bool saved = true;
    for (const Screen& screen : screens()) {
        open(screen);
        // save() stands before the &&, so one failed picture does not keep the later ones from
        // being written.
        saved = save(screen.name) && saved;
        if (startDriving()) {
            for (int i = 0; i < kDrivingSteps; ++i)
                driveOn();
            saved = save("hub-driving") && saved;
            stopDriving();
        }
    }
    return saved;
}

std::string Harness::renderer() const
{
    // GL gives null when no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void Harness::makeCurrent() const
{
    SDL_GL_MakeCurrent(m_window, m_context);
}

void Harness::steps(int count)
{
    for (int i = 0; i < count; ++i)
        director().step();
}

bool Harness::runUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first step, so one that already holds costs no time. A
    // limit of 60 steps allows 60 steps and 61 tests, the last after the final step.
    for (int left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        director().step();
    }
    return true;
}

void Harness::tap(Vec2 point)
{
    input().fingerDown(kFinger, point);
    // A step between down and up lets the game see the finger held before it is lifted.
    director().step();
    input().fingerUp(kFinger, point);
    director().step();
}
