#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, an array, a scalar, or null. It owns all that it contains.
/// Asking for what is not there gives null or the fallback, so look-ups chain: `list["metadata"]["format"].asInt()`.
class PropertyList {
public:
    struct Entry;

    /// Reads an asset. A missing or malformed file logs one error and gives null.
    static PropertyList load(std::string_view path);

    /// The same for text in memory; `name` is for the log.
    static PropertyList parse(std::string_view xml, std::string_view name);

    explicit operator bool() const { return m_kind != Kind::Null; }
    bool isDictionary() const { return m_kind == Kind::Dictionary; }
    bool isArray() const { return m_kind == Kind::Array; }

    const PropertyList& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;

    /// A dictionary's entries, in the order of the file.
    const std::vector<Entry>& entries() const { return m_entries; }

    /// An array's items.
    const std::vector<PropertyList>& items() const { return m_items; }

    /// Scalars convert freely: the string "12" is also a number, and true is 1.
    std::string asString(std::string_view fallback = {}) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    bool asBool(bool fallback = false) const;

    /// Read "{x,y}", "{width,height}" and "{{x,y},{width,height}}".
    Vec2 asPoint(Vec2 fallback = {}) const;
    Size asSize(Size fallback = {}) const;
    Rect asRect(Rect fallback = {}) const;

private:
    enum class Kind { Null, Scalar, Array, Dictionary };
    class Reader;

    Kind m_kind = Kind::Null;
    std::string m_text;
    std::vector<PropertyList> m_items;
    std::vector<Entry> m_entries;
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};

} // namespace engine
