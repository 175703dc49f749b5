#pragma once

#include "engine/skeleton/SkeletonData.h"

/// One loaded skeleton with its atlas, shared by the cache and the nodes made from it.
struct ZQSkeletonData : engine::RefCounted {
    ZQSkeletonData(engine::Ref<engine::SkeletonData> skeletonData, engine::Ref<engine::Atlas> atlas)
        : atlas(std::move(atlas)), skeletonData(std::move(skeletonData))
    {}

    const engine::Ref<engine::Atlas> atlas;
    const engine::Ref<engine::SkeletonData> skeletonData;
};
