#pragma once

#include <string>

/// The text of a layout's node. `options` are further members of its options; `children` a list of such texts.
inline std::string widget(const std::string& type, const std::string& name, const std::string& options = "",
                          const std::string& children = "")
{
    const std::string className = R"("classname": ")" + type + '"';
    return "{" + className + R"(, "options": {)" + className + R"(, "name": ")" + name + '"' +
           (options.empty() ? "" : ", " + options) + R"(}, "children": [)" + children + "]}";
}

inline std::string picture(const std::string& path, const std::string& key = "fileNameData")
{
    return '"' + key + R"(": {"path": ")" + path + R"("})";
}

/// The options of a skeleton that plays the puppet's "slide" in its skin "plain".
inline const std::string kPuppetOptions =
    R"("customProperty": "{\"JsonFile\": \"toy/puppet.json\", \"AtlasFile\": \"toy/puppet.atlas\",)"
    R"( \"Skin\": \"plain\", \"Animation\": \"slide\", \"AniLoop\": true}")";

/// A whole file whose root is anchored at its bottom left; `more` are further members of the file.
inline std::string layoutOf(const std::string& children, const std::string& more = "")
{
    const std::string root = R"("width": 1363, "height": 768, "anchorPointX": 0, "anchorPointY": 0)";
    return R"({"widgetTree": )" + widget("Panel", "root", root, children) + (more.empty() ? "" : ", " + more) + "}";
}
