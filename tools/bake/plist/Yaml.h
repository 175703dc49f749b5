#pragma once

#include "core/Job.h"

#include <yaml-cpp/yaml.h>

namespace bake {

/// Throws an error with the file's name and the line if it is malformed, or holds anything but a map.
YAML::Node readYaml(const fs::path& file);

/// "file:line".
std::string placeOf(const fs::path& file, const YAML::Node& node);

/// The items of a sequence, or of a text with commas between them.
std::vector<std::string> itemsOf(const YAML::Node& node);

} // namespace bake
