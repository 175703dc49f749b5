/*
 * Checks the spoken lines in two ways: that they fit the time the game leaves them, and that a
 * speech recogniser makes out most of their words. For the second, recognise converts each line
 * with sox and runs pocketsphinx over the batch, then the words heard are compared with those of
 * the recipe, in order.
 */
#include "sound/BakedSound.h"

#include "core/Files.h"
#include "services/sound/SoundTemplate.h"
#include "sound/Process.h"

#include <fmt/core.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

using bake::sound::runProgram;
using Words = std::vector<std::string>;

Words wordsOf(std::string text)
{
    // Apostrophes stay, so that "Don't stop-now!" becomes don't, stop and now.
    for (char& letter : text)
        letter = std::isalpha(letter) || letter == '\'' ? std::tolower(letter) : ' ';
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The length of the longest common subsequence.
size_t wordsInCommon(const Words& said, const Words& heard)
{
    // After each spoken word, best[i + 1] is the longest match within the first i + 1 words heard,
    // and best[0] stays 0. Saying "a b c" and hearing "a c" gives 2; hearing nothing gives 0.
    std::vector<size_t> best(heard.size() + 1);
    for (const std::string& word : said) {
        const std::vector<size_t> before = best;
        for (size_t i = 0; i < heard.size(); ++i)
            best[i + 1] = word == heard[i] ? before[i] + 1 : std::max(best[i], before[i + 1]);
    }
    return best.back();
}

/// What the recogniser makes of each line, in their order.
std::vector<Words> recognise(const std::vector<const BakedSound*>& lines)
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vandrelo-speech-{}", getpid());
    std::filesystem::create_directories(folder);
    std::string names;
    for (const BakedSound* line : lines) {
        // Raw files have no header, so the rate and sample format must be those that the
        // recogniser expects. The padding puts 0.3 s of silence at either end.
        runProgram(folder, {"sox", "-R", line->path, "-r", "16000", "-e", "signed", "-b", "16", line->name + ".raw",
                            "pad", "0.3", "0.3"});
        names += line->name + "\n";
    }
    bake::writeFile(folder / "names.txt", names);
    // The recogniser adds .raw to each name in the list and reports in the list's order. The fixed
    // seed makes its dither the same on each run.
    runProgram(folder, {"pocketsphinx_batch", "-adcin", "yes", "-cepdir", ".", "-cepext", ".raw", "-ctl", "names.txt",
                        "-dither", "yes", "-seed", "1", "-hyp", "heard.txt"});

    std::vector<Words> heard;
    std::istringstream report(bake::readFile(folder / "heard.txt"));
    for (std::string line; std::getline(report, line);)
        heard.push_back(wordsOf(line.substr(0, line.rfind('('))));
    std::filesystem::remove_all(folder);
    return heard;
}

TEST_F(BakedSounds, EndWithinTheTimeTheGameGivesThem)
{
    constexpr double kTalkSeconds[] = {7, 4, 6, 4, 5, 7, 6, 5, 5, 4, 5, 5, 5, 5, 3, 4, 5};
    // The times stand in the order of the games, from P001_nurse to P017_nurse, so a new one must
    // go in at its game's place.
    for (int game = 1; const double seconds : kTalkSeconds)
        EXPECT_LE(named(fmt::format("P{:03}_nurse", game++)).seconds(), seconds);
    EXPECT_LE(named("start_nurse").seconds(), 2.2);

    for (const auto& [key, row] : SoundTemplate::mapdata()) {
        // A duration of 0 sets no limit, and a loop is meant to be cut off by its duration.
        if (row.duration == 0 || row.loop)
            continue;
        EXPECT_LE(named(std::filesystem::path(row.files).stem()).seconds(), row.duration) << key;
    }
}

TEST_F(BakedSounds, SpeechIsMostlyUnderstood)
{
    const auto lines = ofKind(BakedSound::Kind::Speech);
    const std::vector<Words> heard = recognise(lines);
    // Lines and results are paired by index below, so one result missing would shift all that
    // follow.
    ASSERT_EQ(heard.size(), lines.size());

    double spoken = 0;
    double understood = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Words said = wordsOf(lines[i]->words);
        const size_t common = wordsInCommon(said, heard[i]);
        // One short line can lose most of its words to near misses ("and jared" for "injured"), but never all.
        EXPECT_GT(common, 0u) << lines[i]->name << " was heard as " << testing::PrintToString(heard[i]);
        spoken += said.size();
        understood += common;
    }
    std::cout << understood << " of " << spoken << " words understood\n";
    // The share is taken over all words together, so long lines weigh more: 3 of 4 and 10 of 12
    // make 13 of 16, about 0.81.
    EXPECT_GT(understood / spoken, 0.75);
}

} // namespace
