#pragma once

#include "engine/scene/Timers.h"

#include <any>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

class ZQSkeletonDataCache;

/// Gets the pictures and skeletons of a layout into their caches without stalling the game. A worker reads the files,
/// the main thread has the pictures loaded, the worker reads the skeletons, and the main thread calls back: once for
/// each request, also when its files were bad. Call it from the main thread only.
class ZQLayerJsonPreload {
public:
    using Callback = std::function<void(const std::string& path, const std::any& userData)>;

    struct PreloadInfo {
        std::string path;      ///< Of a layout, or of a skeleton.
        std::string atlasPath; ///< Empty for a layout.
        std::any userData;
        Callback callback;
    };

    /// The first call starts the worker.
    static ZQLayerJsonPreload* getInstance();

    ZQLayerJsonPreload();
    /// Drops what is unfinished, without calling back.
    ~ZQLayerJsonPreload();

    void asyncPreload(const std::string& layoutPath, std::any userData, Callback callback);
    void asyncPreloadSpine(const std::string& skeletonJson, const std::string& atlasPath, std::any userData,
                           Callback callback);
    void asyncPreload(PreloadInfo request);

private:
    /// A request on its way. Only the thread that holds the pointer touches it.
    struct Job;
    using JobPtr = std::unique_ptr<Job>;

    void giveToWorker(JobPtr job);
    JobPtr takeResult();
    void onCheckPreloadTimer();
    void loadImages(JobPtr job);
    void onAsyncLoadImageCallback();
    void onAsyncLoadImageAllCompleted();

    void parseJsonThreadRun(std::stop_token stop);
    JobPtr waitForRequest(std::stop_token stop);

    ZQSkeletonDataCache& m_skeletonCache;

    std::mutex m_requestMutex;
    std::condition_variable_any m_requestCondition;
    std::queue<JobPtr> m_requests;
    std::mutex m_resultMutex;
    std::queue<JobPtr> m_results;

    // The main thread's own.
    engine::Timers m_timers;
    int m_pendingCount = 0; ///< Jobs that the worker has, or has handed back unseen.
    JobPtr m_currentResult; ///< The job whose pictures are loading.
    std::size_t m_loadedImageCount = 0;

    std::jthread m_thread; ///< Last, so that it starts after the rest exists and ends before the rest goes.
};
