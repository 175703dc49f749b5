#pragma once

#include "core/Job.h"
#include "sound/Recipe.h"
#include "sound/Samples.h"

namespace bake::sound {

/// The outside programs that make and encode sound. Every operation throws if its program fails.
class Studio {
public:
    /// Makes the folder for the programs' files, and removes it again at the end.
    explicit Studio(fs::path folder);
    Studio(const Studio&) = delete;
    ~Studio();

    Samples play(const Instrument& instrument, const std::string& notes, const Notation& notation) const;
    /// A pace of 1 is the voice's own. The result has no silence at its ends.
    Samples speak(const std::string& sentence, float pace) const;
    Samples synthesise(const std::string& wave, float seconds) const;
    Samples apply(Samples sound, const std::string& effects) const;
    std::string encodeMp3(const Samples& sound) const;

private:
    Samples sox(const std::string& input, const std::string& effects) const;
    void store(const Samples& sound) const;

    fs::path m_folder;
};

} // namespace bake::sound
