#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int kDressUpPage = 1018;
constexpr int kHubPage = 1101;

/// Seconds.
struct TimeLimits {
    float threeMedals;
    float twoMedals;
    float total;
};

/// All that the page base knows of a page by its number, from its row in `roster::kRows`.
struct PageFacts {
    /// One of these tracks is played; with 0, what is playing goes on.
    struct Music {
        int first = 0;
        int choices = 1;
    };

    int number = 0;
    Music music;
    /// How long the nurse's mouth moves in the introduction.
    float talkSeconds = 0;
    std::string_view sentence;
    /// Only a timed game has them.
    std::optional<TimeLimits> limits;

    /// A number without a row gives a silent, untimed page with an empty introduction.
    static PageFacts of(int number);

    std::string soundGroup() const;
    /// The sound key of the nurse's introduction.
    std::string nurseLine() const;
    /// The sound keys played when the page has appeared.
    std::vector<std::string> greeting() const;
    /// The name of the patient's picture in the introduction; empty for other pages.
    std::string pictureName() const;
};
