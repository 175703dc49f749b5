/*
 * Walks a layout without building any node and collects the picture files it will need, so that
 * they can be decoded ahead. Sheets are looked at first, because a layout with sheets names frames
 * instead of files in its nodes; skeletons are followed through their atlas to its page pictures
 * in either case. Results gather in the two public containers over any number of calls, and the
 * set of images drops duplicates.
 */
#include "framework/layout/PreloadResources.h"

#include "engine/skeleton/Atlas.h"
#include "engine/storage/Files.h"
#include "framework/layout/LayoutFormat.h"
#include "utils/ZQTexts.h"

using namespace engine;

void PreloadResources::addLayout(const std::string& path)
{
    if (const auto layout = readLayoutFile(path))
        addLayout(layout->root(), path);
}

void PreloadResources::addLayout(Json layout, const std::string& path)
{
    const std::vector<LayoutSheet> sheets = getLayoutSheets(layout, path);
    for (const LayoutSheet& sheet : sheets)
        addImage(sheet.image);
    addNode(layout["widgetTree"], !sheets.empty());
}

void PreloadResources::addSkeleton(const std::string& skeletonJson, const std::string& atlasPath)
{
    // A missing atlas is reported by the skeleton's own load, once.
    const Ref<Atlas> atlas = files::exists(atlasPath) ? Atlas::fromFile(atlasPath) : nullptr;
    if (!atlas)
        return;
    for (const AtlasPage& page : atlas->pages())
        addImage(page.path);
    // The first atlas given for a skeleton file stays; a later call with another atlas still adds
    // that one's pictures but does not replace the entry.
    skeletons.try_emplace(skeletonJson, atlasPath);
}

void PreloadResources::addNode(Json node, bool usesSheets)
{
    // With sheets, the paths are frame names, and the sheet images already cover them.
    if (!usesSheets)
        addPictures(node);
    if (getJsonNodeType(node) == JsonNodeType::Skeleton) {
        if (const auto skeleton = getLayoutSkeleton(node["options"]))
            addSkeleton(skeleton->jsonFile, skeleton->atlasFile);
    }
    for (const Json child : node["children"].items())
        addNode(child, usesSheets);
}

void PreloadResources::addPictures(Json node)
{
    const Json options = node["options"];
    const JsonNodeType type = getJsonNodeType(node);
    if (type == JsonNodeType::ImageView) {
        addImage(getJsonOptionsPath(options, "fileNameData"));
    } else if (type == JsonNodeType::BitmapLabel) {
        std::string font = getJsonOptionsPath(options, "fileNameData").value_or("");
        // The font's picture is taken to have the font file's name: "num.fnt" leads to "num.png".
        // Without a font the text stays empty, and `addImage` drops it.
        ZQTexts::replace(font, ".fnt", ".png");
        addImage(font);
    } else if (type == JsonNodeType::Button) {
        for (const char* look : {"normalData", "pressedData", "disabledData"})
            addImage(getJsonOptionsPath(options, look));
    }
}

void PreloadResources::addImage(const std::optional<std::string>& path)
{
    // Keeps out absolute paths such as "/a.png" and "C:/a.png". The length test comes first, so
    // that both characters exist when they are read.
    if (path && path->size() > 1 && (*path)[0] != '/' && (*path)[1] != ':')
        images.insert(*path);
}
