/*
 * Holds one language setting, made on demand, which takes the saved number or else the device's
 * language and turns it into the name that the content tables compare.
 */
#include "services/config/ConfigLanguageSetting.h"

#include "engine/memory/Shared.h"
#include "engine/storage/UserDefaults.h"

#include <array>
#include <optional>

using namespace engine;

namespace {

constexpr std::string_view kLanguageKey = "LanguageType";
constexpr int kFollowDevice = -1;

// Indexed by the language's number, so the order must follow that of Language.
constexpr std::array kNames = {"English", "Chinese", "French",   "Italian",   "German",     "Spanish", "Dutch",
                               "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic"};

using Instance = std::optional<ConfigLanguageSetting>;

} // namespace

ConfigLanguageSetting* ConfigLanguageSetting::instance()
{
    auto& setting = shared<Instance>();
    return setting ? &*setting : &setting.emplace();
}

void ConfigLanguageSetting::release()
{
    shared<Instance>().reset();
}

std::string ConfigLanguageSetting::calcLanguageName(Language language)
{
    // A negative number turns into a huge index and so gets "Default" too.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : "Default";
}

Language ConfigLanguageSetting::queryUsedLanguage()
{
    const int saved = userDefaults().getInt(kLanguageKey, kFollowDevice);
    m_language = saved == kFollowDevice ? deviceLanguage() : static_cast<Language>(saved);
    return m_language;
}

void ConfigLanguageSetting::setCurLanguage(Language language)
{
    userDefaults().setInt(kLanguageKey, static_cast<int>(language));
    userDefaults().flush();
    // The tables see the new name on their next read and rebuild, which ends the life of row
    // pointers taken before.
    m_language = language;
}
