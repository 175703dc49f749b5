#pragma once

#include "framework/skeleton/ZQSkeletonData.h"

#include <any>
#include <functional>
#include <map>
#include <mutex>

/// Loaded skeletons by the path of their JSON file. Any thread may look up and add; only the main thread may use what
/// it gets, which is borrowed until `removeUnusedSkeletonData`.
class ZQSkeletonDataCache {
public:
    using Callback =
        std::function<void(const std::string& skeletonJson, const std::string& atlasPath, const std::any& userData)>;

    /// The first call must be on the main thread; the preloader makes it before it starts its worker.
    static ZQSkeletonDataCache* getInstance();

    /// Null when there is no such entry.
    ZQSkeletonData* getSkeletonData(const std::string& key) const;
    /// Reads the files unless they are cached, and loads no texture. Null for a missing or malformed file.
    ZQSkeletonData* addSkeletonData(const std::string& skeletonJson, const std::string& atlasPath);
    /// False, and nothing changes, when the key is taken.
    bool addSkeletonData(const std::string& key, engine::Ref<engine::SkeletonData> skeletonData,
                         engine::Ref<engine::Atlas> atlas);
    /// Reads the files in the background, then calls back on the main thread, also when they were bad.
    void addSkeletonDataAsync(const std::string& skeletonJson, const std::string& atlasPath, std::any userData,
                              Callback callback);

    /// Drops every entry that no node uses. Main thread only.
    void removeUnusedSkeletonData();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, engine::Ref<ZQSkeletonData>> m_skeletonData;
};
