#pragma once

namespace engine {

/// The numbers are saved in the user defaults, so they must not change.
enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

/// The language that the device is set to; English if it is none of these.
Language deviceLanguage();

} // namespace engine
