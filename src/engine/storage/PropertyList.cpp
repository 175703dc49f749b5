/*
 * Turns an XML property list into a tree of values that own their text. `load` reads the bytes,
 * `parse` has pugixml build a document, and `Reader` walks it recursively into `PropertyList`
 * nodes. One problem anywhere makes the whole result null, so callers never get half a list.
 * Scalars stay text until a getter converts them, giving the fallback when that fails.
 */
#include "engine/storage/PropertyList.h"

#include "engine/storage/Files.h"
#include "engine/system/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// Bounds the recursion of `Reader`, so that a deeply nested file fails instead of exhausting the
// stack; the root is at depth 0.
constexpr int kMaxDepth = 64;
constexpr std::array<std::string_view, 5> kTextElements{"string", "integer", "real", "data", "date"};

/// The first N numbers of a text in which braces, commas and blanks stand between them.
template <std::size_t N, class Number = float>
std::optional<std::array<Number, N>> numbersIn(std::string_view text)
{
    std::array<Number, N> numbers{};
    for (Number& number : numbers) {
        // With only separators left, the search gives npos, cut to the size, and from_chars fails
        // on the empty text. The plus is skipped because from_chars refuses it. "{{1,2},{3,4}}"
        // gives 1, 2, 3, 4.
        text.remove_prefix(std::min(text.find_first_not_of("{},+ \t\r\n"), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan".
        if (error != std::errc{} || !std::isfinite(number))
            return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

} // namespace

/// Turns XML elements into values, and remembers the first thing that is wrong with them.
class PropertyList::Reader {
public:
    const std::string& problem() const { return m_problem; }

    PropertyList read(pugi::xml_node element, int depth)
    {
        const std::string_view name = element.name();
        PropertyList value;
        value.m_kind = Kind::Scalar;
        if (depth > kMaxDepth)
            fail("values are nested too deeply");
        else if (name == "dict")
            readDictionary(element, depth, value);
        else if (name == "array")
            readArray(element, depth, value);
        else if (name == "true" || name == "false")
            value.m_text = name == "true" ? "1" : "0";
        else if (std::ranges::count(kTextElements, name) != 0)
            value.m_text = element.child_value();
        else
            fail(element ? fmt::format("<{}> is not a value", name) : "a value is missing");
        return value;
    }

private:
    void readDictionary(pugi::xml_node element, int depth, PropertyList& value)
    {
        value.m_kind = Kind::Dictionary;
        // Keys and values alternate as siblings, so each step moves on by two. After a last key
        // without a value comes a null node, which `read` reports as missing and which ends the
        // loop.
        for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key")
                return fail("a dictionary has a value without a key");
            value.m_entries.push_back({key.child_value(), read(key.next_sibling(), depth + 1)});
        }
    }

    void readArray(pugi::xml_node element, int depth, PropertyList& value)
    {
        value.m_kind = Kind::Array;
        for (const pugi::xml_node item : element)
            value.m_items.push_back(read(item, depth + 1));
    }

    void fail(std::string problem)
    {
        if (m_problem.empty())
            m_problem = std::move(problem);
    }

    std::string m_problem;
};

PropertyList PropertyList::load(std::string_view path)
{
    const auto xml = files::read(path);
    return xml ? parse(*xml, path) : PropertyList{};
}

PropertyList PropertyList::parse(std::string_view xml, std::string_view name)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        log::error("{}: not a property list: {}", name, result.description());
        return {};
    }
    Reader reader;
    // Without a plist element, or with an empty one, this passes a null node, and `read` reports a
    // missing value.
    PropertyList root = reader.read(document.child("plist").first_child(), 0);
    if (!reader.problem().empty()) {
        log::error("{}: not a property list: {}", name, reader.problem());
        return {};
    }
    return root;
}

const PropertyList& PropertyList::operator[](std::string_view key) const
{
    // Static, so that the reference outlives the call and look-ups can chain through absent keys.
    // Of duplicate keys the first wins.
    static const PropertyList null;
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? null : entry->value;
}

bool PropertyList::contains(std::string_view key) const
{
    return static_cast<bool>((*this)[key]);
}

std::string PropertyList::asString(std::string_view fallback) const
{
    return m_kind == Kind::Scalar ? m_text : std::string(fallback);
}

int PropertyList::asInt(int fallback) const
{
    // Read as double, which holds every int exactly, where float would turn 16777217 into
    // 16777216. Fractions are cut: "2.9" gives 2; "3000000000" gives the fallback.
    const auto numbers = numbersIn<1, double>(m_text);
    const bool fits = numbers && std::abs(numbers->front()) <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(numbers->front()) : fallback;
}

float PropertyList::asFloat(float fallback) const
{
    const auto numbers = numbersIn<1>(m_text);
    return numbers ? numbers->front() : fallback;
}

bool PropertyList::asBool(bool fallback) const
{
    // These words come from text elements; a `<true/>` was stored as "1" and takes the numeric
    // path.
    if (m_text == "true" || m_text == "false")
        return m_text == "true";
    return asFloat(fallback ? 1.f : 0.f) != 0.f;
}

Vec2 PropertyList::asPoint(Vec2 fallback) const
{
    // All or nothing: "{5}" gives the whole fallback, not a half-filled point.
    const auto n = numbersIn<2>(m_text);
    return n ? Vec2{(*n)[0], (*n)[1]} : fallback;
}

Size PropertyList::asSize(Size fallback) const
{
    const auto n = numbersIn<2>(m_text);
    return n ? Size{(*n)[0], (*n)[1]} : fallback;
}

Rect PropertyList::asRect(Rect fallback) const
{
    const auto n = numbersIn<4>(m_text);
    return n ? Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]} : fallback;
}

} // namespace engine
