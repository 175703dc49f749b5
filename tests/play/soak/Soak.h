#pragma once

#include "play/runner/Mischief.h"
#include "play/soak/Watch.h"
#include "support/game/HubDriver.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Plays the whole application, by touch and keys alone, with seeded mischief of every kind that a child or a device
/// makes: taps, drags, several fingers, cancelled touches, the back key, the menu, going to the background and coming
/// back, a lost GL context, and quitting. Every step is watched (see `Watch`), and after each round a bounded way of
/// back keys and menu taps must lead to the hub. A failure names the seed and the start point.
///
/// VANDRELO_SOAK_SEED picks the seed, VANDRELO_SOAK_MINUTES the game minutes from each start point, and
/// VANDRELO_SOAK_PAGE limits the start points inside the pages to one.
class Soak : public GameTest {
public:
    static unsigned seed();
    static float minutes();
    static std::optional<std::string> onlyPage();

    /// Plays for the soak's length from where the game is now, which `startPoint` names.
    void soak(std::string_view startPoint);

    /// Many medals, most decorations bought, every site open and every patient cured, and photos in the album.
    void writeRichSave() const;

    HubDriver hub{finger};

private:
    /// Gives the game seconds played, those in the background left out.
    float playRound(Mischief& mischief, float seconds);
    /// Whether the soak under way has failed; an earlier one may have too.
    bool hasFailedHere() const;
    static int failures();
    /// Gives the seconds spent in the background.
    float act(Mischief& mischief);
    void tapToolbar(Mischief& mischief);
    float goToBackground(Mischief& mischief);
    /// Leads to the hub, as a parent would, with back keys and the menu's way back.
    void comeHome();
    /// Plays the host that quits when the game asks, and launches again on the same save.
    void relaunchIfAsked();
    void startWatching();
    void drawFrame();

    std::array<Finger, 3> m_fingers{Finger(1), Finger(2), Finger(3)};
    std::optional<Watch> m_watch;
    int m_failuresBefore = 0;
};
