/*
 * Damages files that the game reads and checks that a player can still get on by touch. One suite
 * records what is read between launch and forest, then spoils those files one by one, split over
 * shards. The other damages chosen files in particular ways, such as flipped bytes, noise, a huge
 * picture header or numbers turned into strings, and plays on through visits and games. Loops that
 * go on to another file keep the original bytes and write them back, so that only the damage under
 * test is in place.
 */
#include "core/nurse/DressModel.h"
#include "core/router/Middle.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "hub/title/Welcome.h"
#include "play/runner/Mischief.h"
#include "play/runner/Play.h"
#include "support/game/QuickGame.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

using namespace engine;

namespace {

// Shard 3 takes files 3, 19, 35 and so on. The count is even, so one shard meets only even or only
// odd indices and therefore only one of the two kinds of damage below.
constexpr int kShards = 16;

/// What a screen that lost one of its files can be left with: nothing at all, or half of it.
std::string damaged(const std::string& bytes, std::size_t index)
{
    // An even index gives an empty file, an odd one the first half: 1001 bytes become 500.
    return index % 2 == 0 ? std::string() : bytes.substr(0, bytes.size() / 2);
}

bool isSettledInTheForest()
{
    // The forest counts as reached only when the interlude is gone and the car may roam. The null
    // check comes first, since another screen may be running.
    const MainScene* hub = GameTest::running<MainScene>();
    return hub && !GameTest::running<Middle>() && hub->queryStage() == stage::kRoam;
}

/// Damages each file that the way from the launch to the forest reads, one at a time, and goes that way again by
/// touch. Each shard takes every `kShards`th file.
class BadFiles : public Play, public testing::WithParamInterface<int> {
protected:
    /// From the launch, by the play button, as a child would.
    void playToTheForest()
    {
        // A title that could not be built may lead straight to the forest, so either screen is
        // accepted. A failed assertion here leaves only this helper, and the caller goes on to its
        // own checks.
        ASSERT_TRUE(runUntil([] { return running<Welcome>() || running<MainScene>(); }, 10)) << "no title, no forest";
        if (const Welcome* title = running<Welcome>()) {
            run(6);
            finger.tap(centerOf(*title->getLayout()->find("playButton")));
        }
    }

    std::vector<std::string> readOnTheWay()
    {
        // Lets reads be reported from more than one thread at a time.
        std::mutex mutex;
        // The set drops repeated reads and sorts the paths. Each shard builds the list for itself,
        // so a fixed order is what gives the shards separate files.
        std::set<std::string> read;
        files::watchReads([&](std::string_view path) {
            const std::lock_guard lock(mutex);
            read.emplace(path);
        });
        launch();
        playToTheForest();
        hub.waitUntilHome();
        // The watcher refers to the local mutex and set, so it is taken away before they go out of
        // scope.
        files::watchReads({});
        return {read.begin(), read.end()};
    }
};

TEST_P(BadFiles, EachFileOnTheWayToTheForestDamagedInTurnLeavesAWayThereByTouch)
{
    // Without this there is no forest to play in, and it leads back to the title. The car goes on without its own
    // files.
    const std::set<std::string, std::less<>> forestCannotStandWithout = {"game/json/MainScene.json"};
    const std::set<std::string, std::less<>> carFiles = {
        "game/skeleton/car/car.atlas",
        "game/skeleton/car/car.json",
        "game/skeleton/car/car.png",
    };
    const std::vector<std::string> files = readOnTheWay();
    // Guards against an empty run: with too few files recorded, the loop below would do little or
    // nothing and still pass.
    ASSERT_GT(files.size(), 100u);
    // std::ranges::includes needs both ranges sorted, which holds because each comes from a set.
    EXPECT_TRUE(std::ranges::includes(files, forestCannotStandWithout));
    EXPECT_TRUE(std::ranges::includes(files, carFiles));
    allowErrors("");
    for (std::size_t index = GetParam(); index < files.size(); index += kShards) {
        const std::string& file = files[index];
        SCOPED_TRACE(file);
        const std::optional<std::string> bytes = files::readQuietly(file);
        ASSERT_TRUE(bytes);
        writeAsset(file, damaged(*bytes, index));
        restartAfresh();
        playToTheForest();
        if (forestCannotStandWithout.contains(file)) {
            EXPECT_TRUE(runUntil([] { return running<Welcome>() && !running<Middle>(); }, 30));
            const Welcome* title = running<Welcome>();
            EXPECT_TRUE(title && title->getLayout()->isVisible());
        } else {
            EXPECT_TRUE(runUntil(isSettledInTheForest, 30));
            EXPECT_TRUE(running<MainScene>() && running<MainScene>()->queryMainMap());
            EXPECT_TRUE(GameConsole::shared()->queryAvatar());
        }
        // Restored before the next turn, so that a failure can be blamed on the one file named in
        // the trace.
        writeAsset(file, *bytes);
    }
}

// The range leaves out its end, so the shards are 0 to 15 and match the stride of the loop.
INSTANTIATE_TEST_SUITE_P(BadFiles, BadFiles, testing::Range(0, kShards));

/// The text with each of its numbers written as a string: `"x": 12` becomes `"x": "12"`. What is inside strings stays.
std::string withNumbersAsTexts(std::string_view json)
{
    std::string copy;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Outside strings, JSON numbers begin with a minus or a digit, so words such as true and
        // null are copied unchanged.
        const bool startsNumber = c == '-' || (c >= '0' && c <= '9');
        if (isInText || !startsNumber) {
            copy += c;
            // Copies an escaped character together with its backslash; otherwise the quote in \"
            // would seem to end the string.
            if (isInText && c == '\\' && i + 1 < json.size())
                copy += json[++i];
            else if (c == '"')
                isInText = !isInText;
            continue;
        }
        // In {"x": -1.5e3} the number starts at 6 and this finds the brace at 12. For a number
        // that runs to the end of the text it gives npos, so substr takes the rest and the loop
        // ends.
        const std::size_t end = json.find_first_not_of("-+.eE0123456789", i);
        copy += '"' + std::string(json.substr(i, end - i)) + '"';
        // Steps back by one because the loop adds one before it reads the next character.
        i = end - 1;
    }
    return copy;
}

/// Whether the node and all that hold it are shown.
bool isShown(const Node& node)
{
    // A visible node under a hidden parent is not drawn, so each holder up to the root must be
    // visible too.
    for (const Node* holder = &node; holder; holder = holder->getParent()) {
        if (!holder->isVisible())
            return false;
    }
    return true;
}

/// The names of the shown pictures below the layout that are drawn at no size at all.
std::vector<std::string> partsDrawnAtNoSize(const ZQLayerJson& layout)
{
    std::vector<std::string> parts;
    for (int i = 0; i < layout.getSubNodeCount(); ++i) {
        const Node* part = layout.getSubNodeByIndex(i);
        const auto* picture = dynamic_cast<const Sprite*>(part);
        // Nodes that draw no picture may rightly have no size, so they are passed over.
        if (!picture || !picture->getTexture() || !isShown(*picture))
            continue;
        // The bounding box is given in the parent's space, so the parent's transform is the one
        // that takes it to the world.
        const Rect box = part->getParent()->nodeToWorld().applyToBox(part->getBoundingBox());
        // Written as a negated "large enough" so that a NaN size is reported too: a NaN fails each
        // comparison and would slip past a plain "too small".
        if (!(box.width > 0.5f && box.height > 0.5f))
            parts.emplace_back(layout.getSubKeyByIndex(i));
    }
    return parts;
}

// Adds a helper that rewrites one asset through a given function and hands back the original bytes
// for a later restore.
class BadFilesPlayed : public Play {
protected:
    /// Writes the damaged copy of an asset in its place.
    std::string damage(const std::string& file, const std::function<std::string(const std::string&)>& how)
    {
        const std::optional<std::string> bytes = files::readQuietly(file);
        // A missing file is reported without stopping, since an ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(bytes) << file;
        writeAsset(file, how(bytes.value_or("")));
        return bytes.value_or("");
    }
};

/// The bytes of a PNG file whose header, whole and checked, says that it is as large as given; no picture follows.
std::string pngHeaderOfSize(std::uint32_t width, std::uint32_t height)
{
    // PNG stores numbers with the highest byte first: 30000 is 0x7530 and gives the bytes 00 00 75
    // 30.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The CRC-32 that PNG uses, one bit at a time. Taking the lowest bit from zero gives a mask of
    // all ones or all zeros, so the constant is mixed in only when that bit was set.
    const auto crc = [](std::string_view bytes) {
        std::uint32_t sum = 0xffffffff;
        for (const char byte : bytes) {
            sum ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum >> 1) ^ (0xedb88320 & (0 - (sum & 1)));
        }
        return ~sum;
    };
    // The explicit length keeps the zero bytes, where a plain literal would end at the first of
    // them.
    const std::string header = "IHDR" + bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    // The length 13 counts the two sizes and the five bytes after them, 4 + 4 + 5, without the
    // chunk's name. The checksum does cover the name.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + header + bigEndian(crc(header));
}

TEST_F(BadFilesPlayed, ACarWhoseFilesAreDamagedStillTakesTheChildThroughTheForest)
{
    using How = std::function<std::string(const std::string&)>;
    // Inverts every 97th byte beginning with the first, so the file keeps its size but its opening
    // character is already wrong.
    const How flipped = [](const std::string& bytes) {
        std::string copy = bytes;
        for (std::size_t i = 0; i < copy.size(); i += 97)
            copy[i] = static_cast<char>(~copy[i]);
        return copy;
    };
    const How noise = [](const std::string& bytes) {
        std::string copy(bytes.size(), '\0');
        // The fixed start gives the same noise on each run. Unsigned overflow wraps by definition,
        // and the shift picks higher bits, since the lowest bits of such a generator repeat
        // quickly.
        unsigned state = 12345;
        for (char& c : copy)
            c = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
        return copy;
    };
    // The header asks for 900 million pixels, about 3.6 GB at four bytes each, while the file
    // itself is tiny.
    const How huge = [](const std::string&) { return pngHeaderOfSize(30000, 30000); };
    const struct {
        std::string name;
        std::vector<std::pair<std::string, How>> damages;
    } cases[] = {
        {"flipped", {{"game/skeleton/car/car.json", flipped}}},
        {"noise", {{"game/skeleton/car/car.atlas", noise}}},
        {"huge", {{"game/skeleton/car/car.png", huge}}},
        // With the interlude's car damaged too, the nurse drives alone.
        {"alone", {{"game/skeleton/car/car.json", flipped}, {"game/skeleton/car/interlude.atlas", noise}}},
    };
    // The interlude's car is gone with its files.
    allowErrors("game/skeleton/car/");
    allowErrors("game/json/middle.json");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<std::pair<std::string, std::string>> kept;
        for (const auto& [file, how] : each.damages)
            kept.emplace_back(file, damage(file, how));
        // Nothing has been started before the first case, so it launches; later cases restart
        // afresh, which also puts the medals back to none.
        each.name == cases[0].name ? launch() : restartAfresh();
        expectError(each.name == "alone" ? "it drives without a picture, the nurse alone"
                                         : "it drives as the interlude's car");
        QuickGame::standInFor(entity::kFirstPatient);
        ASSERT_EQ(hub.enter().queryStage(), stage::kRoam);
        const float start = HubDriver::car().getOffset().x;
        hub.driveBy(400);
        // Asks for 400 and accepts anything above 300, since the point is that the car still
        // moves.
        EXPECT_GT(HubDriver::car().getOffset().x, start + 300);
        hub.driveBy(-200);
        EXPECT_FALSE(HubDriver::car().isForward());
        EXPECT_TRUE(findBelow<DressModel>(HubDriver::car()));
        if (each.name == "huge" || each.name == "alone")
            saveScreen("forest-car-damaged-" + each.name);

        hub.visit(entity::kFirstPatient);
        tapIntroductionAway();
        finger.tap({700, 400});
        // The one medal shows that the damaged car did not keep the visit from being played and
        // paid.
        EXPECT_EQ(hub.waitUntilHome().queryMedalLabel()->getText(), "x1");
        for (const auto& [file, bytes] : kept)
            writeAsset(file, bytes);
    }
}

TEST_F(BadFilesPlayed, ASiteWhoseSkeletonIsDamagedIsLeftOutAndToldOnceByName)
{
    // Keeps the first third, so the JSON breaks off in the middle.
    damage("game/skeleton/fire/fire.json", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); });
    allowErrors("game/skeleton/fire/fire.json");
    expectError("the map goes without entity 1014 (game/skeleton/fire/fire)");
    launch();
    QuickGame::standInFor(entity::kFirstPatient);
    hub.enter();
    EXPECT_FALSE(Entity::findFirst(1014));
    // A neighbouring entity is still placed, so only the damaged one is left out.
    EXPECT_TRUE(Entity::findFirst(1013));
    hub.visit(entity::kFirstPatient);
    tapIntroductionAway();
    finger.tap({700, 400});
    hub.waitUntilHome();
    EXPECT_FALSE(Entity::findFirst(1014));
    // The map has been entered twice by now, at the start and on the way home, yet the message
    // stands once.
    EXPECT_EQ(countLogLines("the map goes without entity"), 1);
}

TEST_F(BadFilesPlayed, ATitleWhoseNumbersAreTextsLeadsOnIntoTheForest)
{
    const std::string file = "game/json/welcome.json";
    damage(file, withNumbersAsTexts);
    allowErrors(file);
    launch();
    // No button is tapped here, so the title has to move on by itself.
    EXPECT_TRUE(runUntil(isSettledInTheForest, 30));
    EXPECT_EQ(countLogLines(file + ": \"scaleX\" holds a text where a number belongs"), 1);
    EXPECT_EQ(countLogLines(file + ": the layout holds values of the wrong kind"), 1);
}

// Each either plays with all its parts in sight, or leads back to the forest.
TEST_F(BadFilesPlayed, AGameWhoseNumbersAreTextsPlaysWithNothingAtNoSizeOrLeadsBackToTheForest)
{
    const struct {
        int page;
        std::string file;
    } cases[] = {
        {1004, "game/json/P004_HealScrat.json"},
        {1010, "game/json/P010_HealZebra.json"},
        {1014, "game/json/P014_HealPlanting.json"},
        {1004, "game/json/P004_EarHole.json"},
    };
    launch();
    HubDriver::unlockEveryGame();
    hub.enter();
    for (const auto& [page, file] : cases) {
        SCOPED_TRACE(file);
        const std::string bytes = damage(file, withNumbersAsTexts);
        allowErrors(file);
        GameConsole::shared()->setGameNo(page);
        Middle::gotoMiddleScene(JumpType::Game);
        ASSERT_TRUE(runUntil([] { return running<Middle>() != nullptr; }, 10));
        // Waits for either outcome, as a game that cannot be built may end in the forest.
        ASSERT_TRUE(
            runUntil([page] { return (running() && running()->getPageNumber() == page) || running<MainScene>(); }, 30));
        if (PBase* game = running(); game && game->getPageNumber() == page) {
            tapIntroductionAway();
            run(2);
            // A page may use more than one layout, so the damaged one need not be open at this
            // moment.
            if (const ZQLayerJson* layout = findLayout(file)) {
                EXPECT_THAT(partsDrawnAtNoSize(*layout), testing::IsEmpty());
            }
            Mischief mischief(static_cast<unsigned>(page));
            // The address is compared before the game is used again, because a touch may have led
            // to another screen.
            for (int burst = 0; burst < 3 && running() == game; ++burst) {
                mischief.burst(finger, *game);
                run(0.5f);
            }
            finger.up();
            if (running() == game)
                pressBackKey();
        }
        EXPECT_TRUE(runUntil(isSettledInTheForest, 30));
        EXPECT_GE(countLogLines(file + ": \""), 1);
        // Two rows share page 1004, so the first file must be whole again before the second is
        // tried.
        writeAsset(file, bytes);
    }
}

} // namespace
