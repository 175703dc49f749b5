/*
 * Maps the first locale that SDL reports as preferred to a `Language`, with English as the
 * fallback.
 */
#include "engine/system/Language.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace engine {

Language deviceLanguage()
{
    // In the order of the enumeration.
    constexpr std::array<std::string_view, 13> kCodes = {"en", "zh", "fr", "it", "de", "es", "nl",
                                                         "ru", "ko", "ja", "hu", "pt", "ar"};

    // SDL ends the list with an entry whose language is null, so an empty list fails the second
    // test below.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return Language::English;
    const auto found = std::ranges::find(kCodes, preferred->language);
    // The index is the enumerator's number: "de" is found at 4, which is `German`.
    return found == kCodes.end() ? Language::English : static_cast<Language>(found - kCodes.begin());
}

} // namespace engine
