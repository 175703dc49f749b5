#pragma once

#include "play/runner/Player.h"
#include "support/game/HubDriver.h"

#include <set>

class Mischief;

/// The fixture of the play-throughs.
///
///     TEST_F(Play, Lion)
///     {
///         LionPlayer player;
///         playThrough(1001, "lion", player);
///     }
class Play : public GameTest {
public:
    /// Plays the game to its medal once cleanly, with pictures, and then once for each of a few seeds with mischief
    /// between the player's gestures. VANDRELO_SEEDS in the environment asks for another number of seeds.
    void playThrough(int page, std::string_view name, Player& player);

    // For a test of one moment of a game.

    /// Launches the game, drives through the hub to that page and taps the introduction away. With a seed, the chance
    /// is seeded with it as the page is entered, so that a game that draws its set-up draws another one.
    PBase& begin(int page, Player& player, std::optional<unsigned> seed = {});
    /// Lets the player go on until the condition holds after a gesture; it throws if that never comes.
    void playUntil(Player& player, const std::function<bool()>& condition);

    HubDriver hub{finger};

private:
    void playOnce(int page, Player& player, Mischief* mischief);
    void takeTurn(Player& player, std::optional<int> stepsUntilLetGo);
    void enter(int page, std::optional<unsigned> seed);
    void expectMedalsAtHome(int page, bool isTimed);
    void takePicture(std::string_view moment);

    bool m_isLaunched = false;
    int m_medalsBefore = 0;
    std::string m_pictureName; ///< Empty while no pictures are wanted.
    std::set<std::string, std::less<>> m_pictured;
    engine::Ref<PBase> m_page; ///< A gesture may outlast the page's scene.
};
