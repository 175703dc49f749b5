#include "core/nurse/DressModel.h"
#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Clock.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"
#include "play/players/Dresser.h"
#include "play/players/FeedingPlayer.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include <chrono>
#include <fmt/format.h>
#include <memory>
#include <numeric>
#include <stdexcept>

using namespace engine;
using testing::Each;
using testing::ElementsAreArray;

namespace {

/// The one achievement that the whole game does not reach by itself: more medals than a child earns.
constexpr int kManyMedals = 9;
constexpr int kManyMedalsFrom = 1000;
/// Days on which the child comes back after the first, one a day, before the week has been played in a row.
constexpr int kDaysInARow = 7;

struct Game {
    int page;
    std::unique_ptr<Player> player;
};

/// Every game of that kind on the map, in the order of the save's lists, each with its known player. The feeding game,
/// whose play-through is a test of its own, is the one whose player is not known.
std::vector<Game> gamesOf(roster::Kind kind)
{
    std::vector<Game> games;
    for (const int page : roster::numbersOf({kind})) {
        if (page == feeding::Dinner::kPage) {
            games.push_back({page, std::make_unique<feeding::FeedingPlayer>()});
            continue;
        }
        const auto known = knownPlayers().find(page);
        if (known == knownPlayers().end())
            throw std::runtime_error(fmt::format("no player is known for the game {}", page));
        games.push_back({page, known->second()});
    }
    return games;
}

std::vector<Game> patients()
{
    return gamesOf(roster::Patient);
}

std::vector<Game> sites()
{
    return gamesOf(roster::Site);
}

/// The child who plays the whole game from a new install, over a week and more.
class Child {
public:
    explicit Child(Play& play) : m_play(play) {}

    /// Plays the game of a patient or an open site that the hub has in sight, and comes home.
    void play(const Game& game)
    {
        SCOPED_TRACE(fmt::format("page {}", game.page));
        const int medals = GameConsole::shared()->getmedalCount();
        hub().visit(game.page);
        m_play.takeOver(game.page, *game.player);
        m_play.finish(*game.player);
        ASSERT_EQ(userDefaults().getInt(progress::kLastGamePage), game.page) << "the game ended without a result";
        const int won = userDefaults().getInt(progress::kLastGameMedals);
        EXPECT_EQ(hub().waitUntilHome(seen).queryMedalLabel()->getText(), fmt::format("x{}", medals + won));
        ++m_gamesPlayed;
    }
    void cure(const Game& patient)
    {
        if (m_gamesPlayed > 0 && m_gamesPlayed <= kDaysInARow)
            shared<Clock>().advance(std::chrono::hours(24));
        play(patient);
    }
    void win(const Game& site)
    {
        hub().buySite(site.page);
        play(site);
        EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), progress::kMostMedalsAGame) << site.page;
    }
    void dressUp()
    {
        dressing::Dresser child(m_play.finger);
        hub().visit(P018_Dress::kPage);
        m_play.takeOver(P018_Dress::kPage, child);
        child.dressUp([](int) {});
        child.tapButton("back");
        hub().waitUntilHome(seen);
    }

    /// Everything that the whole game has won, in the save and on the map.
    void expectEverythingKept()
    {
        EXPECT_EQ(hub().scene().queryMedalLabel()->getText(), fmt::format("x{}", kManyMedalsFrom + 1));
        EXPECT_THAT(progress::kCures.read(), Each(testing::Ge(1)));
        for (const utils::CommaList& list : {progress::kSitesUnlocked, progress::kSitesPerfect,
                                             progress::kDecorationsBought, GameAchievement::kEarned})
            EXPECT_THAT(list.read(), Each(1)) << list.key;
        EXPECT_THAT(progress::kSiteStars.read(), Each(progress::kMostMedalsAGame));
        for (const int site : roster::numbersOf({roster::Site}))
            EXPECT_EQ(hub().entity<MiniGame>(site).getState(), kMiniGameState::Open) << site;
        for (int index = 0; index < progress::kDecorationsBought.length; ++index)
            EXPECT_EQ(hub().entity<Ornamental>(entity::kFirstDecoration + index).getState(), kOrnamentalState::Bought);
        for (const std::string_view category : {"mask", "earrings", "hat", "scarf"})
            EXPECT_EQ(DressModel::getItemSelect(category), 2) << category;
        EXPECT_GE(userDefaults().getInt(progress::kDressUpCount), 1);
    }

    /// Each congratulation, as it was seen, with a picture of it.
    HubDriver::Congratulated seen = [this](int achievement) {
        congratulated.push_back(achievement);
        Play::saveScreen(fmt::format("whole-congratulation-{:02}", achievement + 1));
    };
    std::vector<int> congratulated;

private:
    HubDriver& hub() { return m_play.hub; }

    Play& m_play;
    int m_gamesPlayed = 0;
};

} // namespace

TEST_F(Play, WholeGame)
{
    Child child(*this);
    launch();
    hub.enter();

    for (const Game& patient : patients())
        child.cure(patient);
    for (const Game& site : sites())
        child.win(site);
    child.dressUp();

    // A child saves up for the shop over many more games than these; the save is given what they leave short, and
    // every decoration is then bought by touch.
    int prices = 0;
    for (int index = 0; index < progress::kDecorationsBought.length; ++index)
        prices += GameOrnament::priceOf(index);
    ASSERT_LE(GameConsole::shared()->getmedalCount(), prices);
    GameConsole::shared()->setmedalCount(prices);
    for (int index = 0; index < progress::kDecorationsBought.length; ++index)
        hub.buyDecoration(index, child.seen);
    EXPECT_EQ(GameConsole::shared()->getmedalCount(), 0);

    std::vector<int> reached(GameAchievement::kCount);
    std::iota(reached.begin(), reached.end(), 0);
    reached.erase(reached.begin() + kManyMedals);
    std::vector<int> congratulated = child.congratulated;
    std::ranges::sort(congratulated);
    EXPECT_THAT(congratulated, ElementsAreArray(reached)) << "each congratulated once, in any order";
    EXPECT_EQ(GameAchievement::kEarned.at(kManyMedals), 0);

    SCOPED_TRACE("from a save of a thousand medals");
    GameConsole::shared()->setmedalCount(kManyMedalsFrom);
    restart();
    hub.enter();
    child.play(patients().front());
    EXPECT_EQ(child.congratulated.back(), kManyMedals);
    EXPECT_EQ(GameAchievement::kEarned.at(kManyMedals), 1);

    restart();
    hub.enter();
    child.expectEverythingKept();
}
