#pragma once

#include "play/runner/Player.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Each game's player by its page, for the tests that go through every game, and the name that its play-through's
/// pictures go by. A game's test makes its own known, and `PlayThrough` then plays it to its medal:
///
///     const KnownPlayer<LionPlayer> kKnown(P001_Heal::kPage, "lion");
std::map<int, std::function<std::unique_ptr<Player>()>>& knownPlayers();
std::map<int, std::string>& knownPictureNames();

template <class GamePlayer>
struct KnownPlayer {
    KnownPlayer(int page, std::string_view pictureName)
    {
        knownPlayers()[page] = [] { return std::make_unique<GamePlayer>(); };
        knownPictureNames()[page] = pictureName;
    }
};
