/*
 * Gives forgiving, typed access to a parsed JSON tree. A document owns the cJSON tree and a
 * `Source`, and hands out `Json` views that point at both and own neither. A getter that wants a
 * number and meets another type records the key in the shared `Source` under its mutex, so const
 * views can report from several threads.
 */
#include "engine/storage/Json.h"

#include "engine/system/Log.h"

#include <cJSON.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace engine {

struct Json::Source {
    std::string fileName;
    mutable std::mutex mutex;
    mutable std::set<std::string, std::less<>> reportedKeys;
};

namespace {

std::string_view kindOf(const cJSON* value)
{
    if (cJSON_IsString(value))
        return "a text";
    if (cJSON_IsBool(value))
        return "a truth value";
    if (cJSON_IsNull(value))
        return "null";
    if (cJSON_IsArray(value))
        return "a list";
    return cJSON_IsObject(value) ? "an object" : "something else";
}

} // namespace

bool Json::isObject() const
{
    return cJSON_IsObject(m_value);
}

bool Json::isArray() const
{
    return cJSON_IsArray(m_value);
}

Json Json::operator[](const char* name) const
{
    return {isObject() ? cJSON_GetObjectItem(m_value, name) : nullptr, m_source};
}

std::vector<Json> Json::items() const
{
    std::vector<Json> items;
    // Arrays and objects both chain their contents from `child`; for a text or a number it is
    // null, and the list stays empty.
    for (const cJSON* item = m_value ? m_value->child : nullptr; item; item = item->next)
        items.push_back({item, m_source});
    return items;
}

std::string Json::key() const
{
    return m_value && m_value->string ? m_value->string : "";
}

std::string_view Json::fileName() const
{
    return m_source ? std::string_view(m_source->fileName) : std::string_view();
}

void Json::reportWrongKind(std::string_view wanted) const
{
    const std::string name = key();
    if (m_source) {
        // Keys are compared by name alone, so "x" in two objects is logged once, and array
        // elements, whose key is empty, share one report. The lock ends before the logging.
        const std::lock_guard lock(m_source->mutex);
        if (!m_source->reportedKeys.insert(name).second)
            return;
    }
    const std::string_view file = fileName();
    log::error("{}: \"{}\" holds {} where {} belongs; it is read as if it were not there",
               file.empty() ? "a JSON text" : file, name, kindOf(m_value), wanted);
}

std::optional<std::string> Json::text() const
{
    if (!cJSON_IsString(m_value))
        return std::nullopt;
    return m_value->valuestring;
}

float Json::number(float fallback) const
{
    if (!m_value)
        return fallback;
    if (!cJSON_IsNumber(m_value)) {
        reportWrongKind("a number");
        return fallback;
    }
    // Compared as doubles, since casting a double beyond float's range is undefined; 1e39 gives 0.
    const bool fits = std::abs(m_value->valuedouble) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(m_value->valuedouble) : 0;
}

int Json::integer(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    if (!m_value)
        return fallback;
    if (!cJSON_IsNumber(m_value)) {
        reportWrongKind("a number");
        return fallback;
    }
    // Clamped before the cast, which would be undefined outside int: 1e10 becomes 2147483647, but
    // 1e39 has already become 0 in `number`.
    return static_cast<int>(std::clamp<double>(number(), Limits::min(), Limits::max()));
}

bool Json::boolean(bool fallback) const
{
    return m_value ? cJSON_IsTrue(m_value) : fallback;
}

JsonDocument::JsonDocument(std::string_view text, std::string fileName)
    : m_root(cJSON_ParseWithLength(text.data(), text.size()), cJSON_Delete), m_source(std::make_unique<Json::Source>())
{
    m_source->fileName = std::move(fileName);
}

bool JsonDocument::hasValuesOfTheWrongKind() const
{
    const std::lock_guard lock(m_source->mutex);
    return !m_source->reportedKeys.empty();
}

// Defaulted here, where `Json::Source` is complete, as its unique_ptr needs to delete it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

} // namespace engine
