#include "core/content/PageFacts.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "play/players/BridgePlayer.h"
#include "play/players/BurntTreePlayer.h"
#include "play/players/CarPlayer.h"
#include "play/players/FeedingPlayer.h"
#include "play/players/TentPlayer.h"
#include "play/runner/Play.h"

#include <fmt/format.h>
#include <iostream>
#include <memory>

using namespace engine;

namespace {

struct Site {
    int page;
    const char* name;
    std::function<std::unique_ptr<Player>()> player;
};

template <class T>
Site site(int page, const char* name)
{
    return {page, name, [] { return std::make_unique<T>(); }};
}

struct NamedPace {
    const char* name;
    Pace pace;
};

/// How one game went: the seconds on its end dialog, or none when the time ran out, and then the steps whose records
/// were still open.
struct Outcome {
    std::optional<int> seconds;
    int medals = 0;
    int steps = 0;
    std::vector<std::string> open;
};

std::string row(const Site& site, const NamedPace& pace, const Outcome& outcome, float limit)
{
    const std::string used = outcome.seconds ? fmt::format("{} of {:.0f} s", *outcome.seconds, limit)
                                             : fmt::format("out of time ({:.0f} s)", limit);
    // A step may be finished after the time ran out, too late to count.
    const std::string open = outcome.seconds        ? "-"
                             : outcome.open.empty() ? "no step open"
                                                    : fmt::format("{}", fmt::join(outcome.open, ", "));
    return fmt::format("| {} {} | {} | {} | {} | {} | {} |", site.page, site.name, pace.name, used, outcome.medals,
                       outcome.steps, open);
}

class MeasureTimedGames : public Play {
protected:
    Outcome playToTheEnd(const Site& site, Player& player)
    {
        PBase& page = begin(site.page, player);
        userDefaults().setInt(progress::kLastGamePage, 0);
        playUntil(player, [] { return endDialog() != nullptr; });
        // The end dialog writes its figures as it opens.
        run(3);
        Outcome outcome;
        if (page.isMiniGameCompleted()) {
            const auto* label = endDialog()->tryFind<Label>("time_0");
            outcome.seconds = label ? std::atoi(label->getText().c_str()) : -1;
            outcome.medals = userDefaults().getInt(progress::kLastGameMedals);
        }
        outcome.steps = page.getFinishedSteps();
        for (const MedicalRecord& record : page.getRecords()) {
            if (!record.finished)
                outcome.open.push_back(record.name);
        }
        tapOk();
        hub.waitUntilHome();
        return outcome;
    }
};

} // namespace

// Not a check: each timed game played to its end by its own player at a grown-up's pace and at a small child's, for the
// table in docs/timed-games.md. Run it on demand:
//
//     build/release/play-tests --gtest_also_run_disabled_tests --gtest_filter='*TimedGamesAtEachPace'
TEST_F(MeasureTimedGames, DISABLED_TimedGamesAtEachPace)
{
    const std::vector<Site> sites{
        site<car::CarPlayer>(car::Car::kPage, "car repair"),
        site<burnt::BurntTreePlayer>(burnt::Burnt::kPage, "burnt trees"),
        site<feeding::FeedingPlayer>(feeding::Dinner::kPage, "feeding"),
        site<tent::TentPlayer>(tent::Tent::kPage, "tent"),
        site<bridge::BridgePlayer>(bridge::Bridge::kPage, "bridge"),
    };
    const std::vector<NamedPace> paces{
        {"adult", Pace::adult()},
        {"child", Pace::child()},
        {"child, one miss a step", Pace::missingChild()},
    };
    std::vector<std::string> rows{"| game | pace | time used | medals | steps done | left undone |",
                                  "|---|---|---|---|---|---|"};
    for (const Site& each : sites) {
        const float limit = PageFacts::of(each.page).limits->total;
        for (const NamedPace& pace : paces) {
            SCOPED_TRACE(fmt::format("{} at the pace of the {}", each.name, pace.name));
            const std::unique_ptr<Player> player = each.player();
            player->setPace(pace.pace);
            rows.push_back(row(each, pace, playToTheEnd(each, *player), limit));
            std::cout << rows.back() << std::endl;
        }
    }
    std::cout << "\n";
    for (const std::string& line : rows)
        std::cout << line << "\n";
}
