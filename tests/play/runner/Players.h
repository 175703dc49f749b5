#pragma once

#include "play/runner/Player.h"

#include <functional>
#include <map>
#include <memory>

/// Each game's player by its page, for the tests that go through every game. A game's test makes its own known:
///
///     const KnownPlayer<LionPlayer> kKnown(P001_Heal::kPage);
std::map<int, std::function<std::unique_ptr<Player>()>>& knownPlayers();

template <class GamePlayer>
struct KnownPlayer {
    explicit KnownPlayer(int page)
    {
        knownPlayers()[page] = [] { return std::make_unique<GamePlayer>(); };
    }
};
