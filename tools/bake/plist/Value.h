#pragma once

#include <string>
#include <variant>
#include <vector>

namespace bake {

/// A tree of data, to be written as JSON or as a property list. An object keeps its members in order.
struct Value {
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool value) : data(value) {}
    Value(int value) : data(static_cast<double>(value)) {}
    Value(double value) : data(value) {}
    Value(const char* value) : data(std::string(value)) {}
    Value(std::string value) : data(std::move(value)) {}
    Value(Array value) : data(std::move(value)) {}
    Value(Object value) : data(std::move(value)) {}

    /// A member, added if missing; a null value becomes an object. Adding one moves the others.
    Value& operator[](const std::string& key);
    /// Appends an element; a null value becomes an array.
    void add(Value element);

    std::string json() const;
    std::string plist() const;

    std::variant<std::monostate, bool, double, std::string, Array, Object> data;
};

} // namespace bake
