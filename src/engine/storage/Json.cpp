#include "engine/storage/Json.h"

#include <cJSON.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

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
    return Json(isObject() ? cJSON_GetObjectItem(m_value, name) : nullptr);
}

std::vector<Json> Json::items() const
{
    std::vector<Json> items;
    for (const cJSON* item = m_value ? m_value->child : nullptr; item; item = item->next)
        items.push_back(Json(item));
    return items;
}

std::string Json::key() const
{
    return m_value && m_value->string ? m_value->string : "";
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
    const bool fits = cJSON_IsNumber(m_value) && std::abs(m_value->valuedouble) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(m_value->valuedouble) : 0;
}

int Json::integer(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    return m_value ? static_cast<int>(std::clamp<double>(number(), Limits::min(), Limits::max())) : fallback;
}

bool Json::boolean(bool fallback) const
{
    return m_value ? cJSON_IsTrue(m_value) : fallback;
}

JsonDocument::JsonDocument(std::string_view text)
    : m_root(cJSON_ParseWithLength(text.data(), text.size()), cJSON_Delete)
{}

} // namespace engine
