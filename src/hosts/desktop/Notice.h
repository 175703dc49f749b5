#pragma once

#include <string>

/// Something that the desktop host tells, or asks, a grown-up.
struct Notice {
    std::string title;
    std::string text;
    std::string link; ///< Opened once the grown-up has confirmed; empty when there is nothing to confirm.
};
