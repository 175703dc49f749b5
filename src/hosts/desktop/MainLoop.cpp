/*
 * Puts the splash on the screen in the constructor, before run() creates the game, and then
 * alternates between events and frames until the director ends. In the background it sleeps until
 * an event arrives and draws nothing. Each frame is drawn by the director, or without a game step
 * while a notice is open, and is followed by the host's photo and notice requests. A notice's
 * outcome is acted on here, after the view has been taken down.
 */
#include "hosts/desktop/MainLoop.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Links.h"

#include <thread>

using namespace engine;

namespace {

constexpr auto kSplashFile = "host/splash.png";
constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;

/// Its texture is not the cache's, so that the memory is freed with it.
Ref<Node> makeSplash()
{
    std::optional<Image> picture = Image::load(kSplashFile);
    if (!picture)
        return nullptr;
    Sprite* splash = Sprite::createWithTexture(make<Texture>(std::move(*picture), kSplashFile));
    const Size size = splash->getContentSize();
    // The larger ratio covers the whole surface and lets the rest stick out. A picture of 1024 by
    // 768 is scaled by 1.331, so it is 1363 wide and about 1022 high.
    splash->setScale(std::max(kGameSize.width / size.width, kGameSize.height / size.height));
    splash->setPosition(kGameSize.center());
    return splash;
}

} // namespace

MainLoop::MainLoop(Window& window) : m_window(window), m_splash(makeSplash())
{
    const bool keeps = m_window.keepsPicture();
    log::debug("the window {} its picture when shown", keeps ? "keeps" : "does not keep");
    shared<Renderer>().setWindowKeepsPicture(keeps);
    fitSurface();
    drawAlone({m_splash});
    m_window.present();
    log::debug("the splash is on the screen");
}

bool MainLoop::run()
{
    m_game.emplace(m_host);
    while (!director().hasEnded()) {
        SDL_Event event;
        if (m_game->isInBackground()) {
            if (SDL_WaitEvent(&event))
                handle(event);
            continue;
        }
        while (SDL_PollEvent(&event))
            handle(event);
        frame();
        waitForNextFrame();
    }
    return m_game->hasLaunched();
}

void MainLoop::frame()
{
    // The events handled just before may have ended the game or sent it to the background.
    if (director().hasEnded() || m_game->isInBackground())
        return;
    fitSurface();
    if (m_notice)
        drawAlone({director().getRunningScene(), m_notice});
    else
        director().frame();

    // The director has had its frame by now, so without a notice the game moves on behind the
    // splash. Once the host stops showing it, dropping the reference lets its texture go.
    if (m_host.isShowingSplash())
        drawAlone({m_splash});
    else
        m_splash = nullptr;
    // A frame in which nothing changed leaves the window as it is.
    if (shared<Renderer>().takeNewPicture())
        m_window.present();
    followNotice();
}

void MainLoop::fitSurface()
{
    const Rect surface = m_window.letterbox().surface();
    director().setFrame(surface.size(), surface.origin());
}

/// Draws a frame of these nodes, without a step of the game.
void MainLoop::drawAlone(std::initializer_list<Node*> nodes)
{
    auto& renderer = shared<Renderer>();
    renderer.beginFrame(director().getViewport());
    for (Node* node : nodes) {
        if (node)
            node->visit(renderer, {});
    }
    renderer.endFrame();
}

void MainLoop::followNotice()
{
    constexpr int kAboveEverything = 1 << 20;
    if (Scene* scene = director().getRunningScene(); m_host.takePhotoSaved() && scene)
        scene->addChild(make<PhotoSign>().get(), kAboveEverything);
    if (std::optional<Notice> notice = m_host.takeNotice())
        m_notice = make<NoticeView>(std::move(*notice));
    if (!m_notice)
        return;
    m_notice->follow();
    if (m_notice->outcome() == NoticeView::Outcome::Pending)
        return;
    // Emptying m_notice first lets the game go on after every outcome, and leaves room for the
    // failure notice below. That one has no link, so it can only be dismissed.
    const Ref<NoticeView> closed = std::exchange(m_notice, nullptr);
    if (closed->outcome() != NoticeView::Outcome::Confirmed)
        return;
    if (closed->notice().asksToLeave)
        return DesktopHost::grantExit();
    if (!links::open(closed->notice().link))
        m_notice =
            make<NoticeView>(Notice{"It could not be opened", "This computer has no program for opening links."});
}

// Presenting waits for most displays. This is for the others, and for those faster than the game's steps.
void MainLoop::waitForNextFrame()
{
    // A frame that ran late moves the schedule to the present, so the next ones are not rushed to
    // catch up.
    m_nextFrame = std::max(m_nextFrame + kFrameTime, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_nextFrame);
}
