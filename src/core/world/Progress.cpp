/*
 * Checks the saved progress and replaces what the game cannot have written. Tables of rules give
 * each key its range; a repair works out the text that the rule allows and, if the stored text
 * differs, hands both to setRight, which logs the change and stores the new value or a fitting
 * spare copy. The public repair goes through numbers, lists and the day first, and then through
 * rules that tie values together. Keys that were never saved stay missing in the number and day
 * checks.
 */
#include "core/world/Progress.h"

#include "core/nurse/DressModel.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Language.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>

using namespace engine;

namespace progress {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

/// A whole number between `least` and `most`. What is no number is set to `fallback`, and so is a number out of range,
/// unless it is a count, which stops at the nearer end.
struct Number {
    std::string_view key;
    int least;
    int most;
    int fallback;
    bool isCount = false;
};

// A count keeps as much as its range allows, while a switch or a choice falls back. A negative
// medal count becomes 0 as the nearer end; a mute switch of 7 becomes 0 because that is its
// fallback.
constexpr Number kNumbers[] = {
    {kMedalCount, 0, kMost, 0, true},
    {kLastGameMedals, 0, kMostMedalsAGame, 0, true},
    {kDressUpCount, 0, kMost, 0, true},
    {kDaysCount, 0, kMost, 0, true},
    {kLastGamePage, -1, roster::lastGame(), -1},
    // The switches and the language of the layers below.
    {"isBGMusicMute", 0, 1, 0},
    {"isEffectMute", 0, 1, 0},
    {"LanguageType", -1, static_cast<int>(Language::Arabic), -1},
};

struct List {
    utils::CommaList list;
    int most; ///< Of an entry; the least is 0.
};

// The limit holds for every entry of a list. Those with a limit of 1 are yes-or-no flags.
constexpr List kLists[] = {
    {kSiteStars, kMostMedalsAGame},
    {kSiteMedalsPaid, kMostMedalsAGame},
    {kSitesUnlocked, 1},
    {kDecorationsBought, 1},
    {kCures, kMost},
    {kSitesFinished, kMost},
    {kSitesPerfect, 1},
    {kAchievementsEarned, 1},
};

// The whole text must be the number: "12a", " 12", "+12" and an empty text give nothing, and so
// does a number too large for long long.
std::optional<long long> wholeNumber(std::string_view text)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// What a number that the game cannot have saved is set to.
std::string numberSetRight(const Number& rule, std::string_view text)
{
    const auto number = wholeNumber(text);
    const bool fits = number && *number >= rule.least && *number <= rule.most;
    const int right = fits                     ? static_cast<int>(*number)
                      : number && rule.isCount ? static_cast<int>(std::clamp<long long>(*number, rule.least, rule.most))
                                               : rule.fallback;
    return std::to_string(right);
}

void repair(const Number& rule)
{
    if (!userDefaults().contains(rule.key))
        return;
    const std::string text = userDefaults().getString(rule.key);
    // Texts are compared, not values, so "007" is rewritten as "7". A spare copy passes only if
    // the same rule would leave it unchanged.
    if (const std::string right = numberSetRight(rule, text); right != text)
        setRight(rule.key, text, right,
                 [&rule](std::string_view spare) { return numberSetRight(rule, spare) == spare; });
}

// Gives exactly as many entries as the list has. With a length of 4 and a limit of 1, "1,x,5"
// becomes "1,0,1,0": the unreadable entry turns to 0, the 5 is clamped and the missing entry is
// filled with 0. Entries beyond the length are dropped.
std::string listSetRight(const List& rule, std::string_view text)
{
    std::string right;
    std::string_view rest = text;
    for (int index = 0; index < rule.list.length; ++index) {
        long long entry = 0;
        if (!rest.empty()) {
            const auto comma = rest.find(',');
            entry = wholeNumber(rest.substr(0, comma)).value_or(0);
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
        right += (index == 0 ? "" : ",") + std::to_string(std::clamp<long long>(entry, 0, rule.most));
    }
    return right;
}

void repair(const List& rule)
{
    const std::string text = userDefaults().getString(rule.list.key);
    // An empty list reads as a missing one.
    if (text.empty())
        return;
    if (const std::string right = listSetRight(rule, text); right != text)
        setRight(rule.list.key, text, right,
                 [&rule](std::string_view spare) { return listSetRight(rule, spare) == spare; });
}

/// "20240131"
bool isDay(std::string_view text)
{
    using namespace std::chrono;
    const auto digits = wholeNumber(text);
    // Division splits 20240131 into 2024, 1 and 31. ok() then refuses days that the calendar
    // lacks, such as 20240230, and the size check refuses leading zeros that make the text longer.
    const year_month_day date =
        digits ? year(static_cast<int>(*digits / 10000)) / month(*digits / 100 % 100) / day(*digits % 100)
               : year_month_day{};
    return text.size() == 8 && date.ok();
}

void repairDay(std::string_view key)
{
    constexpr std::string_view kLongAgo = "19700101";
    if (!userDefaults().contains(key))
        return;
    if (const std::string text = userDefaults().getString(key); !isDay(text))
        setRight(key, text, kLongAgo, isDay);
}

} // namespace

void setRight(std::string_view key, std::string_view wrong, std::string_view right, const IsRight& isRight)
{
    constexpr std::size_t kShownLength = 40;
    // Only a value that the game can have saved, and that was saved under the key, is taken from the spare copy.
    const std::optional<std::string> spare = isRight ? userDefaults().spareValue(key) : std::nullopt;
    // The spare copy wins over the computed value if it differs from the wrong text and passes the
    // rule. Without an `isRight` it is not even read, and `right` is stored as given.
    const std::string taken = spare && *spare != wrong && isRight(*spare) ? *spare : std::string(right);
    log::error(R"(saved progress: "{}" cannot hold "{}"; it now holds "{}"{})", key, wrong.substr(0, kShownLength),
               taken.substr(0, kShownLength), taken == right ? "" : ", from the spare copy");
    userDefaults().keepAside();
    userDefaults().setString(key, taken);
}

int added(int count, int more)
{
    // Adds in long long, where two ints cannot overflow, and then clamps: one more than kMost
    // stays kMost, and 2 with -5 added gives 0.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + more, 0, kMost));
}

// The order matters: the step that opens paid sites relies on a payment list that has already been
// put right.
void repair()
{
    for (const Number& rule : kNumbers)
        repair(rule);
    for (const List& rule : kLists)
        repair(rule);
    repairDay(kLastDay);

    // A site is open once it is paid for.
    const std::string unlocked = userDefaults().getString(kSitesUnlocked.key);
    for (int site = 0; site < entity::kSiteCount; ++site) {
        if (kSiteMedalsPaid.at(site) == kMostMedalsAGame)
            kSitesUnlocked.setWithoutFlush(site, 1);
    }
    // Called only if a site was opened above. No `isRight` is passed, since a spare copy could
    // lack the very site just opened.
    if (const std::string open = userDefaults().getString(kSitesUnlocked.key); open != unlocked)
        setRight(kSitesUnlocked.key, unlocked, open);
    DressModel::repairSavedClothes();
}

} // namespace progress
