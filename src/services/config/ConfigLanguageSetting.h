#pragma once

#include "engine/system/Language.h"

#include <string>

/// The language of the content tables: the saved choice, or else the device's at the time of first use.
class ConfigLanguageSetting {
public:
    /// Made on first use; the pointer is good until `release`.
    static ConfigLanguageSetting* instance();
    static void release();

    /// "Default" for a number that is no language.
    static std::string calcLanguageName(engine::Language language);

    ConfigLanguageSetting() { queryUsedLanguage(); }

    /// Reads the saved choice and the device's language again.
    engine::Language queryUsedLanguage();

    engine::Language getCurLanguage() const { return m_language; }
    std::string getCurLanguageName() const { return calcLanguageName(m_language); }
    /// Saves the choice at once.
    void setCurLanguage(engine::Language language);

private:
    engine::Language m_language = engine::Language::English;
};
