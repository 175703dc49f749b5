#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include <cctype>
#include <ranges>

namespace {

/// A game that a player is known for, by its page.
class PlayThrough : public Play, public testing::WithParamInterface<int> {};

std::vector<int> knownPages()
{
    const auto pages = std::views::keys(knownPlayers());
    return {pages.begin(), pages.end()};
}

std::string nameOf(const testing::TestParamInfo<int>& info)
{
    std::string name = knownPictureNames().at(info.param);
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

} // namespace

// Every game that has a known player, played by touch to its medal: once cleanly, saving its pictures, and then once
// more for each seed of mischief.
TEST_P(PlayThrough, ToItsMedal)
{
    const int page = GetParam();
    const std::unique_ptr<Player> player = knownPlayers().at(page)();
    playThrough(page, knownPictureNames().at(page), *player);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayThrough, testing::ValuesIn(knownPages()), nameOf);
