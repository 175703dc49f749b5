/*
 * Plays rounds of random actions, all drawn from one seeded `Mischief`, and after each round looks
 * for a way back to the hub. `soak` alternates `playRound` and `comeHome` until the game time is
 * used up or a failure is recorded. The `Watch` lives beside them in `m_watch` and reports through
 * the test result, which is why the loops keep asking `hasFailedHere`. When the game asks to exit,
 * `relaunchIfAsked` starts it again and hands the old watch's ledger and visits to a new one.
 */
#include "play/soak/Soak.h"

#include "core/router/Middle.h"
#include "core/world/Progress.h"
#include "engine/render/Image.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Clock.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/title/Welcome.h"
#include "services/ui/VDPopupMenu.h"
#include "services/ui/VDSnapshotLayer.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr unsigned kDefaultSeed = 1;
constexpr float kDefaultMinutes = 1.f;
/// After each round the hub must be reached.
constexpr float kRoundSeconds = 90.f;
// With up to 15 s of settling before each try, the twelve tries can take about 180 game seconds.
constexpr int kMostWaysHome = 12;
constexpr float kSettleSeconds = 15.f;
constexpr int kMostRequestsKept = 1000;

const char* environment(const char* name)
{
    // A variable set to nothing counts as unset.
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// The seed of one start point: the same for the same name, different across names.
unsigned seedFor(std::string_view startPoint, unsigned seed)
{
    // Unsigned arithmetic wraps, and the cast to unsigned char gives a letter the same value
    // whether or not plain char is signed, so a seed repeats across platforms.
    unsigned hash = 2166136261u;
    for (const char letter : startPoint)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash ^ (seed * 2654435761u);
}

double gameSeconds()
{
    // This is the game's clock, not the wall's: it jumps ahead in the background and starts again
    // with a new launch.
    return static_cast<double>(shared<Clock>().milliseconds()) / 1000;
}

bool isShown(const Node& node)
{
    return node.isVisible() && (!node.getParent() || isShown(*node.getParent()));
}

bool isOnScreen(Vec2 point)
{
    return Rect::from(director().getVisibleOrigin(), director().getVisibleSize()).contains(point);
}

void collectToolbarItems(const Node& parent, std::vector<Node*>& items)
{
    static constexpr std::array kTags{VDToolbar::kMainItemTag,   VDToolbar::kMusicTag,   int{PBase::kBackTag},
                                      int{PBase::kCameraTag},    int{PBase::kAlbumTag},  int{PBase::kRateTag},
                                      int{PBase::kMailTag},      int{PBase::kSocialTag}, int{PBase::kMoreGamesTag},
                                      VDSnapshotLayer::kCloseTag};
    // A toolbar may lack some of the tags, and an item may be hidden or have its middle off the
    // screen; those are left out, so whatever is collected can be tapped.
    for (Node* child : parent.getChildren()) {
        if (const auto* toolbar = dynamic_cast<VDToolbar*>(child)) {
            for (const int tag : kTags) {
                Node* item = toolbar->getItemByTag(tag);
                if (item && isShown(*item) && isOnScreen(GameTest::centerOf(*item)))
                    items.push_back(item);
            }
        }
        collectToolbarItems(*child, items);
    }
}

/// The way that a parent knows: through the menu, else by the back key.
void tapMenuBack(GameTest& test)
{
    const VDPopupMenu* menu = findBelow<VDPopupMenu>(GameTest::scene());
    if (menu && menu->getItemByTag(PBase::kBackTag) && isShown(*menu->getItemByTag(VDToolbar::kMainItemTag)))
        test.tapMenuItem(PBase::kBackTag);
    else
        GameTest::pressBackKey();
}

/// Or, while the intro runs, anywhere to end it.
void tapPlay(const Welcome& title)
{
    // A hidden button means the intro still runs, and then the middle of the window is tapped.
    const ZQSprite* play = title.getLayout()->find<ZQSprite>("playButton");
    Finger finger;
    finger.tap(play && isShown(*play) ? GameTest::centerOf(*play) : director().getWinSize().center());
    GameTest::run(2);
}

} // namespace

unsigned Soak::seed()
{
    const char* wanted = environment("VANDRELO_SOAK_SEED");
    return wanted ? static_cast<unsigned>(std::strtoul(wanted, nullptr, 10)) : kDefaultSeed;
}

float Soak::minutes()
{
    // Text that is no number reads as zero, and the soak then plays no round.
    const char* wanted = environment("VANDRELO_SOAK_MINUTES");
    return wanted ? std::strtof(wanted, nullptr) : kDefaultMinutes;
}

std::optional<std::string> Soak::onlyPage()
{
    const char* wanted = environment("VANDRELO_SOAK_PAGE");
    return wanted ? std::optional<std::string>(wanted) : std::nullopt;
}

void Soak::soak(std::string_view startPoint)
{
    const std::string where =
        fmt::format("the soak from {} with seed {} (VANDRELO_SOAK_SEED={} --gtest_filter=Soak.{})", startPoint, seed(),
                    seed(), testing::UnitTest::GetInstance()->current_test_info()->name());
    SCOPED_TRACE(where);
    // A crash prints no trace, but this is in its log.
    fmt::print(stderr, "{}, for {} game minutes\n", where, minutes());

    Mischief mischief(seedFor(startPoint, seed()));
    // Counted before the watch starts, so that whatever it reports belongs to this soak.
    m_failuresBefore = failures();
    startWatching();
    float played = 0;
    try {
        while (played < minutes() * 60 && !hasFailedHere()) {
            // The last round is cut to what is left: 2.5 minutes give a round of 90 s and one of
            // about 60 s. The time spent coming home is not counted.
            played += playRound(mischief, std::min(kRoundSeconds, minutes() * 60 - played));
            if (!hasFailedHere())
                comeHome();
        }
    } catch (const std::exception& failure) {
        // The watch is missing if a relaunch threw after dropping the old one.
        ADD_FAILURE() << failure.what() << (m_watch ? ", " + m_watch->whereabouts() : "");
    }
    if (hasFailedHere())
        saveScreen(fmt::format("soak-{}-{}", seed(), startPoint));
    std::string visits;
    for (const auto& [name, count] : m_watch ? m_watch->visits() : std::map<std::string, int>())
        visits += fmt::format(" {} x{};", name, count);
    fmt::print(stderr, "it played {:.0f} game seconds, saw{} and left {} medals\n", played, visits,
               userDefaults().getInt(progress::kMedalCount));
    m_watch.reset();
}

float Soak::playRound(Mischief& mischief, float seconds)
{
    float played = 0;
    while (played < seconds && !hasFailedHere()) {
        // Time in the background is taken off: if the clock moves 20.5 s, 20 of them away, half a
        // second was played. The floor of one step covers a clock that went back, and lets the
        // round end even if its actions take no time.
        const double before = gameSeconds();
        const float away = act(mischief);
        // A new launch starts the clock again.
        played += std::max(static_cast<float>(gameSeconds() - before) - away, kStepSeconds);
    }
    return played;
}

int Soak::failures()
{
    // Counts the parts recorded for the whole test, which may hold several soaks; hence the
    // comparison with the count at the start of this one.
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

bool Soak::hasFailedHere() const
{
    return failures() > m_failuresBefore;
}

float Soak::act(Mischief& mischief)
{
    float away = 0;
    // The gestures look at the scene between their steps, which may replace it.
    const Ref<Scene> current = &scene();
    // Out of 100: 55 bursts, 10 chords of two or three fingers, 6 back keys, 8 toolbar taps, 3
    // trips to the background, 2 lost contexts and 16 waits of 0.1 to 6 s. Changing a share or the
    // order of the draws changes what every seed plays.
    const int roll = mischief.below(100);
    if (roll < 55) {
        mischief.burst(finger, *current);
    } else if (roll < 65) {
        mischief.chord(std::span(m_fingers).first(2 + mischief.below(2)), *current);
    } else if (roll < 71) {
        pressBackKey();
    } else if (roll < 79) {
        tapToolbar(mischief);
    } else if (roll < 82) {
        away = goToBackground(mischief);
    } else if (roll < 84) {
        loseContext();
        drawFrame();
    } else {
        run(0.1f * static_cast<float>(1 + mischief.below(60)));
    }
    if (mischief.below(8) == 0)
        drawFrame();
    // An exit is only noted by the host, so the relaunch can wait until the action is over.
    relaunchIfAsked();
    return away;
}

void Soak::tapToolbar(Mischief& mischief)
{
    std::vector<Node*> items;
    collectToolbarItems(scene(), items);
    // Without a toolbar item to tap, the turn goes to the back key.
    if (items.empty())
        return pressBackKey();
    finger.tap(centerOf(*items[mischief.below(static_cast<int>(items.size()))]));
    step(mischief.below(30));
}

float Soak::goToBackground(Mischief& mischief)
{
    // In one case of three a finger stays down across the whole trip and is lifted only after the
    // first step back.
    const bool isHolding = mischief.below(3) == 0;
    if (isHolding)
        finger.down(director().getWinSize().center());
    application().applicationDidEnterBackground();
    if (mischief.below(2) == 0)
        loseContext();
    // Now and then long enough for the game to count a new session.
    const int away = 500 + mischief.below(45000);
    // The clock jumps by 0.5 to 45.5 s without any step being run, as for a suspended application.
    shared<Clock>().advance(std::chrono::milliseconds(away));
    application().applicationWillEnterForeground();
    step();
    if (isHolding)
        finger.up();
    drawFrame();
    return static_cast<float>(away) / 1000;
}

void Soak::comeHome()
{
    // Counts the tries made on the title. The first two tap play, and each third falls through to
    // the back key or the menu, in case something covers the button.
    int triesOnTheTitle = 0;
    for (int way = 0; way < kMostWaysHome && !hasFailedHere(); ++way) {
        // `Middle` does not count as settled although it is a page. If nothing settles in time, a
        // key or the menu is tried all the same.
        const bool settled = runUntil(
            [] {
                return !director().isInTransition() &&
                       (running<MainScene>() || running<Welcome>() || (running<PBase>() && !running<Middle>()));
            },
            kSettleSeconds);
        if (settled && running<MainScene>()) {
            HubDriver::waitUntilHome();
            return;
        }
        // On the title the play button leads on, unless something covers it: then the back key quits.
        if (settled && running<Welcome>() && ++triesOnTheTitle % 3 != 0)
            tapPlay(*running<Welcome>());
        else if (way % 2 == 0)
            pressBackKey();
        else
            tapMenuBack(*this);
        // A back key may have quit the game, and the next try needs a running one.
        relaunchIfAsked();
    }
    if (!hasFailedHere())
        ADD_FAILURE() << "the hub cannot be reached, " << m_watch->whereabouts();
}

void Soak::relaunchIfAsked()
{
    const std::size_t exits = host.argumentsOf(HostAction::Exit).size();
    // Requests pile up over a long soak, so they are dropped now and then, but only once it is
    // clear that no exit is among them.
    if (exits == 0) {
        if (host.requests.size() > kMostRequestsKept)
            host.requests.clear();
        return;
    }
    // Cleared first, or the same exit would cause another relaunch at the next look.
    host.requests.clear();
    // Ledger and visits must be read before the watch goes. It is dropped before the restart
    // because it remembers scenes and pages of the old launch by address. The new watch compares
    // the old ledger with the save, so medals lost or gained between launches are found.
    const int ledger = m_watch->lastLedger();
    std::map<std::string, int> visits = m_watch->visits();
    m_watch.reset();
    restart();
    m_watch.emplace(ledger, std::move(visits));
}

void Soak::startWatching()
{
    m_watch.emplace();
}

void Soak::drawFrame()
{
    director().draw();
}

void Soak::writeRichSave() const
{
    constexpr int kMedals = 240;
    constexpr int kLeftInTheShop = 3;
    constexpr int kPhotos = 3;
    constexpr int kLastGameWon = 1006;
    // Takes the length from the list itself, so the save keeps fitting when a list grows.
    const auto all = [](const utils::CommaList& list, int value) { return std::vector(list.length, value); };

    userDefaults().setInt(progress::kMedalCount, kMedals);
    std::vector<int> bought = all(progress::kDecorationsBought, 1);
    // The last three decorations stay unbought, which leaves the shop something to sell for the
    // 240 medals.
    std::fill(bought.end() - kLeftInTheShop, bought.end(), 0);
    utils::setDataByKey(progress::kDecorationsBought.key, bought);
    utils::setDataByKey(progress::kSitesUnlocked.key, all(progress::kSitesUnlocked, 1));
    utils::setDataByKey(progress::kSiteMedalsPaid.key, all(progress::kSiteMedalsPaid, 3));
    utils::setDataByKey(progress::kSiteStars.key, all(progress::kSiteStars, 2));
    utils::setDataByKey("cureComplete", std::vector(entity::kPatientCount, 2));
    utils::setDataByKey("miniComplete", all(progress::kSiteStars, 1));
    std::vector<int> earned = all(GameAchievement::kEarned, 1);
    // One achievement is left to earn.
    earned.back() = 0;
    utils::setDataByKey(GameAchievement::kEarned.key, earned);
    userDefaults().setInt(progress::kDressUpCount, 4);
    // The result of the last game won, which the game never clears.
    userDefaults().setInt(progress::kLastGamePage, kLastGameWon);
    userDefaults().setInt(progress::kLastGameMedals, 1);
    userDefaults().flush();

    for (int photo = 1; photo <= kPhotos; ++photo)
        Image(400, 300, {200, 120, 40, 255}).save(fmt::format("{}Vandrelo_{}.png", photos.path(), photo));
}
