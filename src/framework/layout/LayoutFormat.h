#pragma once

#include "engine/storage/Json.h"

// What the loader and the preloader both know of a layout file. Usable on any thread.

enum class JsonNodeType {
    Unknown,
    Panel,
    ImageView,
    Button,
    Label,
    Skeleton,
    BitmapLabel,
    ScrollView,
    ListView,
    PageView
};

/// By the object's "classname".
JsonNodeType getJsonNodeType(engine::Json object);

/// The "path" of the object under `key`; nothing for no picture.
std::optional<std::string> getJsonOptionsPath(engine::Json options, const char* key);

/// Logs an error and gives nothing for a missing file, and for one without a widget tree.
std::optional<engine::JsonDocument> readLayoutFile(const std::string& path);

struct LayoutSheet {
    std::string list;
    std::string image;
};

/// The sprite sheets of the layout at `path`; none when its two lists differ in length.
std::vector<LayoutSheet> getLayoutSheets(engine::Json layout, const std::string& path);

struct LayoutSkeleton {
    std::string jsonFile;
    std::string atlasFile;
    std::optional<std::string> skin;
    std::optional<std::string> animation;
    bool loop = false;
};

/// Nothing unless the options name both files.
std::optional<LayoutSkeleton> getLayoutSkeleton(engine::Json options);
