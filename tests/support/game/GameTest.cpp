/*
 * Starts, steps and ends the whole game inside a test, with `host` answering its requests.
 * Launching builds the application anew, and quitting drops it and sets back the globals that
 * outlive it; a restart runs quit, engine reset, attach and launch in that order. The waits step
 * the game until a condition holds and throw through `require` when it does not, and the taps are
 * built on them.
 */
#include "support/game/GameTest.h"

#include "app/Game.h"
#include "core/router/Middle.h"
#include "engine/audio/Audio.h"
#include "engine/storage/UserDefaults.h"
#include "services/sound/SoundTemplate.h"
#include "services/ui/VDPopupMenu.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

GameTest::GameTest()
{
    host.answers[HostAction::AlbumFolder] = photos.path().substr(0, photos.path().size() - 1);
    host.answers[HostAction::TemporaryFolder] = photos.path();
    host.answers[HostAction::IsMoreGamesEnabled] = "0";
    host.answers[HostAction::BannerSize] = "{0,0}";
}

GameTest::~GameTest()
{
    quit();
}

void GameTest::launch()
{
    m_application = makeGame();
    require(m_application->applicationDidFinishLaunching(), "the game did not launch");
    step();
}

void GameTest::launchPastSplash()
{
    launch();
    run(3.1f);
}

void GameTest::restart()
{
    userDefaults().flush();
    quit();
    restartEngine();
    // The engine's reset makes the game forget its host, so it is attached again before the launch
    // can ask for anything.
    host.attach();
    launch();
}

void GameTest::restartAfresh()
{
    quit();
    restartEngineAfresh();
    host.attach();
    launch();
}

void GameTest::quit()
{
    director().end();
    m_application.reset();
    // These globals live longer than the application, so the next launch in the same process would
    // inherit their values.
    TO_SCALE_HEIGHT = 1;
    PBase::s_needLoadingPage = true;
    PBase::s_gameCompletedCount = 0;
}

PBase& GameTest::waitForPage(int number, float limit)
{
    require(runUntil([number] { return running() && running()->getPageNumber() == number; }, limit),
            "page " + std::to_string(number) + " did not appear");
    return *running();
}

PBase& GameTest::openPage(int number)
{
    GameConsole::shared()->setGameNo(number);
    Middle::gotoMiddleScene(JumpType::Game);
    // Without this wait, a running page that already has the wanted number would be taken for the
    // new one.
    waitFor<Middle>();
    return waitForPage(number);
}

ZQLayerJson* GameTest::findLayout(std::string_view file)
{
    return findBelow<ZQLayerJson>(scene(), [file](ZQLayerJson& layout) { return layout.getJsonFileName() == file; });
}

ZQLayerJson* GameTest::endDialog()
{
    ZQLayerJson* dialog = findLayout("game/json/MiniGameComplete.json");
    // The layout can be in the scene while its parent hides it, and that does not count as open.
    return dialog && dialog->getParent()->isVisible() ? dialog : nullptr;
}

void GameTest::tapIntroductionAway()
{
    require(runUntil([] { return introduction() != nullptr; }), "no introduction appeared");
    run(1.1f);
    finger.tap(director().getWinSize().center());
    require(runUntil([] { return !introduction(); }), "the introduction did not leave");
}

void GameTest::tapOk()
{
    require(runUntil([] { return endDialog() != nullptr; }), "no end dialog appeared");
    run(0.5f);
    finger.tap(centerOf(*endDialog()->find("ok")));
}

void GameTest::tapMenuItem(int tag)
{
    const VDPopupMenu* menu = findBelow<VDPopupMenu>(scene());
    require(menu && menu->getItemByTag(tag), "there is no such menu item");
    if (!menu->isOpened()) {
        finger.tap(centerOf(*menu->getItemByTag(VDToolbar::kMainItemTag)));
        run(0.3f);
    }
    finger.tap(centerOf(*menu->getItemByTag(tag)));
}

bool GameTest::isSounding(std::string_view key)
{
    const SoundTemplate* row = SoundTemplate::find(key);
    // A misspelt key throws here, since a plain false would pass for silence. Below, a voice
    // matches when its path occurs in the row's `files` text.
    require(row != nullptr, "there is no sound " + std::string(key));
    return std::ranges::any_of(audio().voices(), [row](const Audio::Voice& voice) {
        return !voice.paused && row->files.find(voice.path) != std::string::npos;
    });
}

void GameTest::require(bool holds, const std::string& failure)
{
    if (!holds)
        throw std::runtime_error(failure);
}
