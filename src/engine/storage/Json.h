#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct cJSON;

namespace engine {

/// A value inside a `JsonDocument`, which must outlive it, or an absent value.
///
/// The getters give their fallback only for an absent value; one of another type reads as 0, false or no text.
class Json {
public:
    Json() = default;

    bool exists() const { return m_value != nullptr; }
    bool isObject() const;
    bool isArray() const;

    /// The first member of that name, whatever its letter case; absent when there is none.
    Json operator[](const char* name) const;
    /// The elements of an array or the members of an object, in file order; empty for anything else.
    std::vector<Json> items() const;
    /// The name that this value has as a member of an object.
    std::string key() const;

    std::optional<std::string> text() const;
    /// Always finite: a number too large for a float reads as 0.
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool boolean(bool fallback = false) const;

private:
    friend class JsonDocument;
    explicit Json(const cJSON* value) : m_value(value) {}

    const cJSON* m_value = nullptr;
};

/// Owns a parsed JSON text. Usable on any thread.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);

    /// Absent when the text was not JSON.
    Json root() const { return Json(m_root.get()); }

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> m_root;
};

} // namespace engine
