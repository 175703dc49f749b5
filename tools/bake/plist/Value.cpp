/*
 * Builds a tree of values and writes it as compact JSON through cJSON, or as a property list
 * through pugixml. Both writers are visitors that std::visit calls on the variant, and that visit
 * again for nested arrays and objects. Numbers pass through the same rounding in both, so the two
 * outputs agree.
 */
#include "plist/Value.h"

#include <cJSON.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <sstream>

namespace bake {
namespace {

// Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0.0, which would
// otherwise be written as "-0".
double rounded(double number)
{
    constexpr double kPrecision = 10000;
    return std::round(number * kPrecision) / kPrecision + 0.0;
}

/// The caller owns the result.
struct JsonMaker {
    cJSON* operator()(std::monostate) const { return cJSON_CreateNull(); }
    cJSON* operator()(bool value) const { return cJSON_CreateBool(value); }
    cJSON* operator()(double value) const { return cJSON_CreateNumber(rounded(value)); }
    cJSON* operator()(const std::string& value) const { return cJSON_CreateString(value.c_str()); }

    cJSON* operator()(const Value::Array& elements) const
    {
        cJSON* array = cJSON_CreateArray();
        // The array takes ownership of its items, so freeing the root in json() frees the whole
        // tree.
        for (const Value& element : elements)
            cJSON_AddItemToArray(array, std::visit(*this, element.data));
        return array;
    }

    cJSON* operator()(const Value::Object& members) const
    {
        cJSON* object = cJSON_CreateObject();
        for (const auto& [key, member] : members)
            cJSON_AddItemToObject(object, key.c_str(), std::visit(*this, member.data));
        return object;
    }
};

struct PlistWriter {
    pugi::xml_node parent;

    void text(const char* tag, const std::string& value) { parent.append_child(tag).text() = value.c_str(); }

    // A property list has no null, so an empty text stands in for it.
    void operator()(std::monostate) { text("string", ""); }
    void operator()(bool value) { parent.append_child(value ? "true" : "false"); }
    void operator()(const std::string& value) { text("string", value); }

    void operator()(double value)
    {
        // The test looks at the rounded number: 2.99996 becomes 3 and is an integer, while 2.5
        // stays a real.
        text(rounded(value) == std::round(value) ? "integer" : "real", fmt::format("{:.10g}", rounded(value)));
    }

    void operator()(const Value::Array& elements)
    {
        PlistWriter array{parent.append_child("array")};
        for (const Value& element : elements)
            std::visit(array, element.data);
    }

    void operator()(const Value::Object& members)
    {
        PlistWriter dictionary{parent.append_child("dict")};
        for (const auto& [key, member] : members) {
            dictionary.text("key", key);
            std::visit(dictionary, member.data);
        }
    }
};

} // namespace

Value& Value::operator[](const std::string& key)
{
    if (std::holds_alternative<std::monostate>(data))
        data = Object();
    // Throws std::bad_variant_access if the value already holds something other than an object.
    auto& members = std::get<Object>(data);
    for (auto& [name, member] : members)
        if (name == key)
            return member;
    return members.emplace_back(key, Value()).second;
}

void Value::add(Value element)
{
    if (std::holds_alternative<std::monostate>(data))
        data = Array();
    std::get<Array>(data).push_back(std::move(element));
}

std::string Value::json() const
{
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(std::visit(JsonMaker(), data), cJSON_Delete);
    // The text that cJSON allocates is copied into the result before the temporary pointer frees
    // it.
    return std::unique_ptr<char, decltype(&cJSON_free)>(cJSON_PrintUnformatted(tree.get()), cJSON_free).get();
}

std::string Value::plist() const
{
    pugi::xml_document document;
    PlistWriter writer{document.append_child("plist")};
    writer.parent.append_attribute("version") = "1.0";
    std::visit(writer, data);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace bake
