#pragma once

#include "core/Job.h"
#include "svg/Image.h"

namespace bake {

/// Collects pictures, and packs them into padded pages.
class Atlas {
public:
    /// Returns the name of the picture's region. Its transparent margin is not stored; equal pictures share a region.
    std::string add(Image image);

    /// Writes `path` + ".atlas" and its pages into a job's folder.
    void write(const fs::path& folder, const std::string& path) const;

private:
    std::vector<Image> m_images;
};

} // namespace bake
