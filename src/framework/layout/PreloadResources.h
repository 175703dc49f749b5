#pragma once

#include "engine/storage/Json.h"

#include <map>
#include <set>

/// The files that layouts and skeletons need, found without loading any picture. Usable on any thread.
class PreloadResources {
public:
    /// A missing or malformed file adds nothing; all but a missing atlas log an error.
    void addLayout(const std::string& path);
    /// The same for a layout already read from `path`.
    void addLayout(engine::Json layout, const std::string& path);
    void addSkeleton(const std::string& skeletonJson, const std::string& atlasPath);

    std::set<std::string> images;                 ///< Relative paths only.
    std::map<std::string, std::string> skeletons; ///< The atlas of each skeleton file.

private:
    void addNode(engine::Json node, bool usesSheets);
    void addPictures(engine::Json node);
    void addImage(const std::optional<std::string>& path);
};
