/*
 * Interprets the parsed JSON of a layout file: it maps class names to node types, finds picture
 * paths, pairs up sprite sheet files and unpacks skeleton settings. `readLayoutFile` comes first
 * and yields the document whose parts the other functions take. They keep no state between calls
 * and report what is absent through an empty optional, an empty vector or `Unknown`.
 */
#include "framework/layout/LayoutFormat.h"

#include "engine/storage/Files.h"
#include "engine/system/Log.h"
#include "utils/ZQFiles.h"

using namespace engine;

JsonNodeType getJsonNodeType(Json object)
{
    using enum JsonNodeType;
    static constexpr std::pair<std::string_view, JsonNodeType> kTypes[] = {
        {"Panel", Panel},           {"ImageView", ImageView},  {"Button", Button},
        {"Label", Label},           {"VDSpineView", Skeleton}, {"LabelBMFont", BitmapLabel},
        {"ScrollView", ScrollView}, {"ListView", ListView},    {"PageView", PageView},
    };
    const auto className = object["classname"].text();
    for (const auto& [name, type] : kTypes) {
        // An absent class name equals no entry, so it ends as `Unknown`, like one that is not in
        // the table.
        if (className == name)
            return type;
    }
    return Unknown;
}

std::optional<std::string> getJsonOptionsPath(Json options, const char* key)
{
    auto path = options[key]["path"].text();
    return path == "" ? std::nullopt : path;
}

std::optional<JsonDocument> readLayoutFile(const std::string& path)
{
    const auto text = files::read(path);
    if (!text)
        return std::nullopt;
    JsonDocument document(*text, path);
    if (document.root()["widgetTree"].isObject())
        return document;
    log::error("{}: malformed layout: {}", path, document.root().exists() ? "it has no widget tree" : "it is not JSON");
    return std::nullopt;
}

std::vector<LayoutSheet> getLayoutSheets(Json layout, const std::string& path)
{
    const std::vector<Json> lists = layout["textures"].items();
    const std::vector<Json> images = layout["texturesPng"].items();
    if (lists.size() != images.size())
        return {};

    // Entries pair up by index and are appended to the folder as they stand: folder "ui/" with
    // "a.plist" and "a.png" gives "ui/a.plist" and "ui/a.png".
    const std::string folder = ZQFiles::getFilePath(path);
    std::vector<LayoutSheet> sheets;
    for (std::size_t i = 0; i < lists.size(); ++i)
        sheets.push_back({folder + lists[i].text().value_or(""), folder + images[i].text().value_or("")});
    return sheets;
}

std::optional<LayoutSkeleton> getLayoutSkeleton(Json options)
{
    // The settings are a JSON text held inside a string, so they are parsed as a document of their
    // own. The result has its own copies of the strings, because this document ends with the call.
    const JsonDocument document(options["customProperty"].text().value_or(""), std::string(options.fileName()));
    const Json property = document.root();
    const auto jsonFile = property["JsonFile"].text();
    const auto atlasFile = property["AtlasFile"].text();
    if (!jsonFile || !atlasFile)
        return std::nullopt;
    return LayoutSkeleton{*jsonFile, *atlasFile, property["Skin"].text(), property["Animation"].text(),
                          property["AniLoop"].boolean()};
}
