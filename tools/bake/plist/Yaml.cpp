/*
 * Loads YAML files with yaml-cpp and turns its errors into messages that name the file and the
 * line.
 */
#include "plist/Yaml.h"

#include "core/Files.h"
#include "svg/Text.h"

namespace bake {

YAML::Node readYaml(const fs::path& file)
{
    try {
        const YAML::Node root = YAML::Load(readFile(file));
        // An empty file loads as null and passes as a map without entries.
        if (!root.IsMap() && !root.IsNull())
            throw Error(file.filename().string() + ": expected a map");
        return root;
    } catch (const YAML::Exception& error) {
        throw Error(file.filename().string() + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

std::string placeOf(const fs::path& file, const YAML::Node& node)
{
    return file.filename().string() + ":" + std::to_string(node.Mark().line + 1);
}

std::vector<std::string> itemsOf(const YAML::Node& node)
{
    if (!node)
        return {};
    // `key: #fff` arrives here as null, since the comment swallows the value; a missing key gives
    // an empty list instead.
    if (node.IsMap() || node.IsNull())
        throw Error("expected a list or a text (a \"#\" starts a comment)");
    return node.IsSequence() ? node.as<std::vector<std::string>>() : split(node.Scalar(), ",");
}

} // namespace bake
