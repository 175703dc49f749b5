/*
 * Turns the filter option into a regular expression, and decides by it which benchmarks get
 * registered.
 */
#include "bench/Selection.h"

#include <stdexcept>

namespace {

constexpr std::string_view kFilter = "--benchmark_filter=";

} // namespace

Selection::Selection(std::string filter)
{
    if (filter.starts_with('-')) {
        m_negative = true;
        filter.erase(0, 1);
    }
    // After the '-' is cut off, "-all" also becomes ".", negated, which selects no named
    // benchmark.
    if (filter.empty() || filter == "all")
        filter = ".";
    try {
        m_expression = std::regex(filter, std::regex::extended | std::regex::nosubs);
    } catch (const std::regex_error&) {
        throw std::invalid_argument("the filter '" + filter + "' is no regular expression");
    }
}

Selection Selection::takeFrom(int& argc, char** argv)
{
    std::string filter;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The last such option wins; the other arguments close up in place, in their order.
        if (i > 0 && argument.starts_with(kFilter))
            filter = argument.substr(kFilter.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return Selection(filter);
}

bool Selection::selects(std::string_view name) const
{
    // The inequality flips the result for a negative filter.
    return std::regex_search(name.begin(), name.end(), m_expression) != m_negative;
}
