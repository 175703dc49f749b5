#pragma once

#include <string>

/// Something that the desktop host tells, or asks, a grown-up.
struct Notice {
    std::string title;
    std::string text;
    std::string link; ///< Opened once the grown-up has confirmed; empty when there is nothing to confirm.
    /// Whether the game should stop: two picture buttons, a large one to stay and a small one to leave.
    bool asksToLeave = false;
    /// A page of several paragraphs, on a larger panel in smaller type.
    bool isPage = false;
};
