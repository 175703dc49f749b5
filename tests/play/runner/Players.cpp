/*
 * Keeps both registries as function-local statics, built on first use, so that `KnownPlayer`
 * objects can register during static initialization.
 */
#include "play/runner/Players.h"

std::map<int, std::function<std::unique_ptr<Player>()>>& knownPlayers()
{
    static std::map<int, std::function<std::unique_ptr<Player>()>> players;
    return players;
}

std::map<int, std::string>& knownPictureNames()
{
    static std::map<int, std::string> names;
    return names;
}
