#pragma once

#include "services/config/ConfigDataTemplate.h"

/// A row of the sound table.
struct SoundTemplate : ConfigDataTemplate<SoundTemplate> {
    /// A group, a colon and a name: "general:finish01".
    std::string key;
    /// How one of several files is chosen: "NoRepetitionRandom", "Order", or anything else for plain chance.
    std::string mode;
    /// Asset paths, joined by colons.
    std::string files;
    /// Seconds after which the sound is cut; 0 lets it play to its end.
    float duration = 0;
    /// Seconds before it starts.
    float delay = 0;
    bool loop = false;

    static std::vector<SoundTemplate> makeRows();
};

/// Whether the sound table has a row for the key.
bool hasKey(std::string_view key);
