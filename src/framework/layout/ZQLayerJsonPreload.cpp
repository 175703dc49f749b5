/*
 * Moves preload jobs back and forth between the main thread and one worker. A job is queued for
 * the worker, comes back Parsed, has its pictures loaded and, if it lists skeletons, goes to the
 * worker again and returns as Done. Two queues, each with its own mutex, pass the jobs across, and
 * a timer on the main thread polls for results as long as any are pending.
 */
#include "framework/layout/ZQLayerJsonPreload.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/PreloadResources.h"
#include "framework/skeleton/ZQSkeletonDataCache.h"

using namespace engine;

struct ZQLayerJsonPreload::Job {
    // A job is still Parsed while its pictures load and when it goes to the worker a second time;
    // that is how the worker knows to read skeletons instead of the request's file.
    enum class Stage { Requested, Parsed, Done };

    void doCallback() const
    {
        if (request.callback)
            request.callback(request.path, request.userData);
    }

    PreloadInfo request;
    PreloadResources resources;
    Stage stage = Stage::Requested;
};

ZQLayerJsonPreload* ZQLayerJsonPreload::getInstance()
{
    return &shared<ZQLayerJsonPreload>();
}

ZQLayerJsonPreload::ZQLayerJsonPreload()
    : m_skeletonCache(*ZQSkeletonDataCache::getInstance()),
      m_thread([this](std::stop_token stop) { parseJsonThreadRun(stop); })
{}

// Defined here because Job is complete only in this file. The jthread member asks the worker to
// stop and joins it, so a job being read is finished first.
ZQLayerJsonPreload::~ZQLayerJsonPreload() = default;

void ZQLayerJsonPreload::asyncPreload(const std::string& layoutPath, std::any userData, Callback callback)
{
    asyncPreload({layoutPath, "", std::move(userData), std::move(callback)});
}

// The atlas path must not be empty, because the worker takes a request without one for a layout.
void ZQLayerJsonPreload::asyncPreloadSpine(const std::string& skeletonJson, const std::string& atlasPath,
                                           std::any userData, Callback callback)
{
    asyncPreload({skeletonJson, atlasPath, std::move(userData), std::move(callback)});
}

void ZQLayerJsonPreload::asyncPreload(PreloadInfo request)
{
    giveToWorker(std::make_unique<Job>(Job{std::move(request)}));
}

// Serves new requests and the second trip alike. The count goes up once per trip, matching the one
// decrement when the job comes back.
void ZQLayerJsonPreload::giveToWorker(JobPtr job)
{
    {
        const std::lock_guard lock(m_requestMutex);
        m_requests.push(std::move(job));
    }
    m_requestCondition.notify_one();
    ++m_pendingCount;
    m_timers.schedule(&ZQLayerJsonPreload::onCheckPreloadTimer, 0.f, [this](float) { onCheckPreloadTimer(); });
}

ZQLayerJsonPreload::JobPtr ZQLayerJsonPreload::takeResult()
{
    const std::lock_guard lock(m_resultMutex);
    if (m_results.empty())
        return nullptr;
    JobPtr job = std::move(m_results.front());
    m_results.pop();
    return job;
}

void ZQLayerJsonPreload::onCheckPreloadTimer()
{
    // While one job's pictures load, further results stay queued, because m_currentResult and
    // m_loadedImageCount can follow only one job.
    JobPtr job = m_currentResult ? nullptr : takeResult();
    if (!job)
        return;
    // The timer is stopped before the callback runs. A callback that asks for another preload
    // schedules it again, and stopping it afterwards would leave that request unpolled.
    if (--m_pendingCount == 0)
        m_timers.unschedule(&ZQLayerJsonPreload::onCheckPreloadTimer);
    if (job->stage == Job::Stage::Done)
        job->doCallback();
    else
        loadImages(std::move(job));
}

void ZQLayerJsonPreload::loadImages(JobPtr job)
{
    m_currentResult = std::move(job);
    m_loadedImageCount = 0;
    for (const std::string& image : m_currentResult->resources.images)
        shared<TextureCache>().loadAsync(image, [this](Texture*) { onAsyncLoadImageCallback(); });
    // Without pictures nothing else would report completion, so one call is made by hand: the
    // count becomes 1, which is at least 0.
    if (m_currentResult->resources.images.empty())
        onAsyncLoadImageCallback();
}

void ZQLayerJsonPreload::onAsyncLoadImageCallback()
{
    if (++m_loadedImageCount >= m_currentResult->resources.images.size()) {
        // Completion is put off to a timer because it empties m_currentResult, which loadImages
        // may still be reading if a picture reports back during its loop.
        m_timers.scheduleOnce(&ZQLayerJsonPreload::onAsyncLoadImageAllCompleted, 0.f,
                              [this](float) { onAsyncLoadImageAllCompleted(); });
    }
}

void ZQLayerJsonPreload::onAsyncLoadImageAllCompleted()
{
    // Moving the job out frees the slot for the next result, even before the callback runs.
    JobPtr job = std::move(m_currentResult);
    if (job->resources.skeletons.empty())
        job->doCallback();
    else
        giveToWorker(std::move(job));
}

ZQLayerJsonPreload::JobPtr ZQLayerJsonPreload::waitForRequest(std::stop_token stop)
{
    std::unique_lock lock(m_requestMutex);
    m_requestCondition.wait(lock, stop, [this] { return !m_requests.empty(); });
    // A stop wins over waiting requests, which stay in the queue; the null ends the worker's loop.
    if (stop.stop_requested())
        return nullptr;
    JobPtr job = std::move(m_requests.front());
    m_requests.pop();
    return job;
}

void ZQLayerJsonPreload::parseJsonThreadRun(std::stop_token stop)
{
    while (JobPtr job = waitForRequest(stop)) {
        const PreloadInfo& request = job->request;
        if (job->stage == Job::Stage::Parsed) {
            // The atlases get their textures later, on the main thread, when a node is made from them.
            for (const auto& [skeletonJson, atlasPath] : job->resources.skeletons)
                m_skeletonCache.addSkeletonData(skeletonJson, atlasPath);
            job->stage = Job::Stage::Done;
        } else {
            if (request.atlasPath.empty())
                job->resources.addLayout(request.path);
            else
                job->resources.addSkeleton(request.path, request.atlasPath);
            job->stage = Job::Stage::Parsed;
        }
        const std::lock_guard lock(m_resultMutex);
        m_results.push(std::move(job));
    }
}
