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
/// The getters give their fallback for an absent value. A number of another type also reads as its fallback, with an
/// error that names the file and the key, once for each; a boolean of another type reads as false, and a text as none.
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
    /// The name of the file that the document was read from; empty when it was not named.
    std::string_view fileName() const;

    std::optional<std::string> text() const;
    /// Always finite: a number too large for a float reads as 0.
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool boolean(bool fallback = false) const;

    struct Source;

private:
    friend class JsonDocument;
    Json(const cJSON* value, const Source* source) : m_value(value), m_source(source) {}
    /// Logs, once for its key, that the value is not of the kind asked for.
    void reportWrongKind(std::string_view wanted) const;

    const cJSON* m_value = nullptr;
    const Source* m_source = nullptr;
};

/// Owns a parsed JSON text. Usable on any thread.
class JsonDocument {
public:
    /// `fileName` names the text in the errors of its values.
    explicit JsonDocument(std::string_view text, std::string fileName = {});
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    /// Absent when the text was not JSON.
    Json root() const { return {m_root.get(), m_source.get()}; }
    /// Whether a value has been asked for that is of another kind than the caller wanted.
    bool hasValuesOfTheWrongKind() const;

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> m_root;
    // Apart, so that the values keep it when the document moves.
    std::unique_ptr<Json::Source> m_source;
};

} // namespace engine
