#include "play/soak/Watch.h"

#include "core/page/PBase.h"
#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Clock.h"
#include "hub/MainScene.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/entities/Entity.h"
#include "hub/stages/StageNames.h"
#include "support/game/GameTest.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numeric>

using namespace engine;

namespace {

constexpr std::size_t kScenesRemembered = 8;

std::int64_t now()
{
    return shared<Clock>().milliseconds();
}

std::string classOf(const Node& node)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

std::string nameOf(const engine::Scene& scene)
{
    if (scene.getChildren().empty())
        return classOf(scene);
    const Node& content = *scene.getChildren().front();
    if (const auto* page = dynamic_cast<const PBase*>(&content))
        return fmt::format("{} (page {})", classOf(content), page->getPageNumber());
    return classOf(content);
}

/// The page whose content is the running scene's, out of a transition.
PBase* runningPage()
{
    if (director().isInTransition() || !director().getRunningScene())
        return nullptr;
    for (Node* child : director().getRunningScene()->getChildren()) {
        if (auto* page = dynamic_cast<PBase*>(child))
            return page;
    }
    return nullptr;
}

int counted()
{
    int all = 0;
    for (const int count : progress::kCures.read())
        all = progress::added(all, count);
    for (const int count : progress::kSitesFinished.read())
        all = progress::added(all, count);
    return all;
}

} // namespace

int Watch::ledger()
{
    const std::vector<int> paid = progress::kSiteMedalsPaid.read();
    const std::vector<int> bought = progress::kDecorationsBought.read();
    int spent = std::accumulate(paid.begin(), paid.end(), 0);
    for (int index = 0; index < std::ssize(bought); ++index)
        spent += bought[index] == 1 ? GameOrnament::priceOf(index) : 0;
    return userDefaults().getInt(progress::kMedalCount) + spent;
}

Watch::Watch(std::optional<int> ledger, std::map<std::string, int> visits)
    : m_launch(now()), m_lastLook(m_launch), m_ledger(ledger.value_or(Watch::ledger())), m_visits(std::move(visits)),
      m_counted(counted())
{
    m_timers.scheduleUpdate("look", [this](float seconds) { look(seconds); });
    // Saved between launches, so it must not have moved.
    checkMedals();
}

std::string Watch::whereabouts() const
{
    std::string scenes;
    for (const Scene& scene : m_scenes)
        scenes += fmt::format(" {} from {};", scene.name, seconds(std::max(scene.since, m_launch)));
    return fmt::format("at {} of this launch, after the scenes{} medals {}", seconds(now()), scenes,
                       userDefaults().getInt(progress::kMedalCount));
}

void Watch::look(float seconds)
{
    if (m_hasFound)
        return;
    followScenes();
    checkLoops();
    checkMedals();
    checkCounts();
    checkVisit(seconds);
    checkIntroduction();
    m_lastLook = now();
}

// From the tap to the game: the chest and the signboard open pop-ups over the forest instead.
void Watch::checkVisit(float seconds)
{
    const auto* hub = dynamic_cast<const MainScene*>(runningPage());
    const std::string stage = hub ? hub->queryStage() : "";
    const auto* visited = GameConsole::shared()->getCurrentEntity<Entity>();
    const bool isVisiting = (stage == stage::kPreCreatureTalk || stage == stage::kZoomIn ||
                             stage == stage::kCreatureTalk || stage == stage::kTurning) &&
                            visited && roster::isGame(visited->getEntityID());
    m_visitSeconds = isVisiting ? m_visitSeconds + seconds : 0;
    if (m_visitSeconds > kVisitSeconds)
        fail(fmt::format("the visit to {} has not reached its game in {} s, at the stage {}", visited->getEntityID(),
                         kVisitSeconds, stage));
}

// The introduction is laid out as the way in ends, before the page is looked at, and stays for a second at least.
void Watch::checkIntroduction()
{
    const PBase* page = runningPage();
    if (!page || page->getPageNumber() == kHubPage || page == m_introducedPage)
        return;
    m_introducedPage = page;
    const auto* introduction = findBelow<ZQLayerJson>(
        *page, [](ZQLayerJson& layout) { return layout.getJsonFileName() == "game/json/MiniGameTalking.json"; });
    if (!introduction)
        fail(fmt::format("page {} started without its introduction", page->getPageNumber()));
}

// A scene takes over at the end of a step, after this has looked: what sounds started before that step belongs to the
// scenes before it.
void Watch::followScenes()
{
    const engine::Scene* running = director().getRunningScene();
    if (!running || (!m_scenes.empty() && m_scenes.back().scene == running))
        return;
    // The first scene seen owns what sounded before.
    const std::int64_t since = m_scenes.empty() ? std::numeric_limits<std::int64_t>::min() : m_lastLook;
    m_scenes.push_back({running, since, nameOf(*running)});
    ++m_visits[m_scenes.back().name];
    if (m_scenes.size() > kScenesRemembered)
        m_scenes.erase(m_scenes.begin());
}

void Watch::checkLoops()
{
    if (director().isInTransition() || m_scenes.empty())
        return;
    const Scene& current = m_scenes.back();
    for (const Audio::Voice& voice : audio().voices()) {
        if (voice.loop && !voice.paused && voice.startedAt < current.since) {
            return fail(fmt::format("the loop {} of {}, started at {}, still sounds in {}", voice.path,
                                    sceneAt(voice.startedAt).name, seconds(voice.startedAt), current.name));
        }
    }
}

// Paying for a site or a decoration moves medals into the ledger's other side in the same step, so only an award may
// change it: once for each game completed, by what the game stored as its result.
void Watch::checkMedals()
{
    if (const PBase* page = runningPage()) {
        const bool isHub = page->getPageNumber() == kHubPage;
        if (!isHub && page->isCompleted())
            m_wonPage = page->getPageNumber();
        else if (isHub)
            m_wonPage.reset();
    }
    const int ledger = Watch::ledger();
    const int change = ledger - std::exchange(m_ledger, ledger);
    if (change == 0)
        return;
    const int won = userDefaults().getInt(progress::kLastGameMedals);
    const int wonPage = userDefaults().getInt(progress::kLastGamePage);
    if (change < 0)
        return fail(fmt::format("{} medals were lost", -change));
    if (!m_wonPage)
        return fail(fmt::format("{} medals came without a game won", change));
    if (*m_wonPage != wonPage || change != won)
        return fail(
            fmt::format("page {} was won, and {} medals came for page {}'s {}", *m_wonPage, change, wonPage, won));
    m_wonPage.reset();
}

// The hub counts a game in the statistics as it awards its medals, and never again.
void Watch::checkCounts()
{
    if (const PBase* page = runningPage(); page && page->getPageNumber() != kHubPage && page->isCompleted())
        m_hasUncountedWin = true;
    const int counted = ::counted();
    if (counted == m_counted)
        return;
    if (!std::exchange(m_hasUncountedWin, false))
        fail(fmt::format("the statistics went from {} to {} without a game won", m_counted, counted));
    m_counted = counted;
}

void Watch::fail(const std::string& fault)
{
    m_hasFound = true;
    ADD_FAILURE() << fault << ", " << whereabouts();
}

std::string Watch::seconds(std::int64_t time) const
{
    return fmt::format("{:.2f} s", static_cast<double>(time - m_launch) / 1000);
}

const Watch::Scene& Watch::sceneAt(std::int64_t time) const
{
    for (auto scene = m_scenes.rbegin(); scene != m_scenes.rend(); ++scene) {
        if (scene->since <= time)
            return *scene;
    }
    return m_scenes.front();
}
