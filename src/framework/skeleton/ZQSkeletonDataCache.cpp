/*
 * Keeps loaded skeletons by key so that several nodes can share one. A mutex guards the map, but
 * files are read outside it. Look-ups return plain pointers that the cache's own reference keeps
 * alive, so a caller that wants to keep an entry must hold a reference before
 * removeUnusedSkeletonData runs.
 */
#include "framework/skeleton/ZQSkeletonDataCache.h"

#include "engine/memory/Shared.h"
#include "framework/layout/ZQLayerJsonPreload.h"

using namespace engine;

ZQSkeletonDataCache* ZQSkeletonDataCache::getInstance()
{
    return &shared<ZQSkeletonDataCache>();
}

ZQSkeletonData* ZQSkeletonDataCache::getSkeletonData(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_skeletonData.find(key);
    return found == m_skeletonData.end() ? nullptr : found->second.get();
}

ZQSkeletonData* ZQSkeletonDataCache::addSkeletonData(const std::string& skeletonJson, const std::string& atlasPath)
{
    // The skeleton path alone is the key; on a hit the atlas path is not looked at.
    if (ZQSkeletonData* cached = getSkeletonData(skeletonJson))
        return cached;

    // Read without the lock, so that look-ups do not wait. Reference counts are not atomic, so every reference moves
    // into the cache and none is left for this thread to drop.
    Ref<SkeletonData> data = SkeletonData::fromFiles(skeletonJson, atlasPath);
    if (!data)
        return nullptr;
    // Taken out first, because data is empty once it has been moved.
    Ref<Atlas> atlas = data->atlas;
    addSkeletonData(skeletonJson, std::move(data), std::move(atlas));
    // Looked up again because another thread may have added the key during the reading; its entry
    // then stays, and both callers get the same one.
    return getSkeletonData(skeletonJson);
}

bool ZQSkeletonDataCache::addSkeletonData(const std::string& key, Ref<SkeletonData> skeletonData, Ref<Atlas> atlas)
{
    const std::lock_guard lock(m_mutex);
    // An existing entry is never replaced; the result is false then.
    return m_skeletonData.try_emplace(key, make<ZQSkeletonData>(std::move(skeletonData), std::move(atlas))).second;
}

void ZQSkeletonDataCache::addSkeletonDataAsync(const std::string& skeletonJson, const std::string& atlasPath,
                                               std::any userData, Callback callback)
{
    // The atlas path is copied into the handler, which may outlive this call. An empty callback is
    // allowed.
    auto done = [atlasPath, callback = std::move(callback)](const std::string& path, const std::any& data) {
        if (callback)
            callback(path, atlasPath, data);
    };
    ZQLayerJsonPreload::getInstance()->asyncPreloadSpine(skeletonJson, atlasPath, std::move(userData), std::move(done));
}

void ZQSkeletonDataCache::removeUnusedSkeletonData()
{
    const std::lock_guard lock(m_mutex);
    // A count of 1 is the cache's own reference. Nodes made from an entry hold another, and so do
    // their sharing clones, so entries in use stay.
    std::erase_if(m_skeletonData, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}
