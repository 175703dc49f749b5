/*
 * Maps each picture file or key to one shared texture. A plain load decodes on the spot,
 * prefetching spreads the decoding over threads and waits for it, and background loads queue in
 * the loader, which delivers a few a step. In all three, workers only decode: textures are made
 * and callbacks run on the calling side, through `adopt`.
 */
#include "engine/render/TextureCache.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"

#include "engine/scene/Timers.h"
#include "engine/storage/Files.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <set>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t kLoadsInAStep = 4;
constexpr unsigned kMostPrefetchThreads = 4;

// A file has one key however it is named.
std::string keyOf(std::string_view path)
{
    // A name without a full path, such as a key given to `add`, serves as it is.
    const std::string full = files::fullPath(path);
    return full.empty() ? std::string(path) : full;
}

std::optional<Image> decodeOnWorker(const std::string& path)
{
    std::optional<Image> image = Image::load(path);
    // SDL did not start this thread, so its per-thread data has to be freed by hand.
    SDL_TLSCleanup();
    return image;
}

// Each worker takes the next file not yet taken; each result has one writer, read only after all have finished.
std::vector<std::optional<Image>> decodeAll(const std::vector<std::string>& paths)
{
    Image::prepareDecoders();
    std::vector<std::optional<Image>> images(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one thread, so no two write the same image.
        for (std::size_t i = next++; i < paths.size(); i = next++)
            images[i] = Image::tryLoad(paths[i]);
    };
    // The hardware count may be 0 when unknown; the clamp makes it 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostPrefetchThreads);
    std::vector<std::future<void>> workers;
    // Counts from 1 because the calling thread works too: 3 paths on 4 threads start 2 workers.
    for (std::size_t i = 1; i < std::min<std::size_t>(threads, paths.size()); ++i)
        workers.push_back(std::async(std::launch::async, [&] {
            work();
            SDL_TLSCleanup();
        }));
    work();
    // The workers use this function's locals by reference, so it must not return before they end.
    for (std::future<void>& worker : workers)
        worker.get();
    return images;
}

} // namespace

/// Decodes a few files while a frame is drawn and hands them over in the next step, waiting for them if it must. So
/// the step in which a texture arrives never depends on the machine's speed.
class TextureCache::Loader {
public:
    explicit Loader(TextureCache& cache) : m_cache(cache) {}

    bool isIdle() const { return m_requests.empty(); }

    void add(std::string_view path, Callback done)
    {
        m_requests.push_back({std::string(path), std::move(done)});
        startDecoding();
        m_timers.schedule("deliver", 0.f, [this](float) { deliver(); });
    }

private:
    struct Request {
        std::string path;
        Callback done;
        std::future<std::optional<Image>> image;
    };

    void startDecoding()
    {
        Image::prepareDecoders();
        for (std::size_t i = 0; i < std::min(m_requests.size(), kLoadsInAStep); ++i) {
            // A valid future marks a request already being decoded. A cached one gets none, and
            // `deliver` takes it through `load`.
            Request& request = m_requests[i];
            if (!request.image.valid() && !m_cache.find(request.path))
                request.image = std::async(std::launch::async, decodeOnWorker, request.path);
        }
    }

    void deliver()
    {
        // The count is fixed before any callback runs, so requests added by callbacks wait for a
        // later step. Six requests are delivered as four, then two.
        for (std::size_t due = std::min(m_requests.size(), kLoadsInAStep); due > 0; --due) {
            // Taken off the queue before its callback, which may itself add to the queue.
            Request request = std::move(m_requests.front());
            m_requests.pop_front();
            // `get` blocks until the worker is done.
            Texture* texture =
                request.image.valid() ? m_cache.adopt(request.path, request.image.get()) : m_cache.load(request.path);
            if (request.done)
                request.done(texture);
        }
        // Gives the next requests the time until the next step to decode.
        startDecoding();
        if (isIdle())
            m_timers.unscheduleAll();
    }

    TextureCache& m_cache;
    std::deque<Request> m_requests;
    Timers m_timers;
};

TextureCache::TextureCache() : m_loader(std::make_unique<Loader>(*this)) {}

// Defined here, where `Loader` is complete, as the `unique_ptr` needs. The loader goes before the
// textures, and its unfinished futures wait for their threads.
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(std::string_view path)
{
    Texture* cached = find(path);
    return cached ? cached : adopt(path, Image::load(path));
}

void TextureCache::prefetch(const std::vector<std::string>& paths)
{
    std::vector<std::string> missing;
    std::set<std::string> keys;
    for (const std::string& path : paths) {
        // Two spellings of one file share a key, so it is decoded once.
        if (!find(path) && keys.insert(keyOf(path)).second)
            missing.push_back(path);
    }
    std::vector<std::optional<Image>> images = decodeAll(missing);
    for (std::size_t i = 0; i < missing.size(); ++i)
        adopt(missing[i], std::move(images[i]));
}

void TextureCache::loadAsync(std::string_view path, Callback done)
{
    Texture* cached = find(path);
    // While others wait, even a cached texture queues, which keeps callbacks in the order of their
    // requests.
    if (!cached || !m_loader->isIdle())
        m_loader->add(path, std::move(done));
    else if (done)
        done(cached);
}

Texture* TextureCache::adopt(std::string_view path, std::optional<Image> image)
{
    // Leaves before the map is touched, so a failure stores no null entry and a later load tries
    // again.
    if (!image)
        return nullptr;
    Ref<Texture>& texture = m_textures[keyOf(path)];
    // If the file was decoded twice, the first texture stays and the second picture is dropped, so
    // every caller gets the same one.
    if (!texture)
        texture = make<Texture>(std::move(*image), std::string(path));
    return texture;
}

Texture* TextureCache::add(std::string_view key, Image image)
{
    // Made without a file name, so the texture keeps its pixels for later uploads.
    return m_textures[keyOf(key)] = make<Texture>(std::move(image));
}

Texture* TextureCache::find(std::string_view key) const
{
    const auto found = m_textures.find(keyOf(key));
    return found != m_textures.end() ? found->second.get() : nullptr;
}

void TextureCache::remove(std::string_view key)
{
    m_textures.erase(keyOf(key));
}

void TextureCache::remove(const Texture* texture)
{
    // One texture may be stored under several keys; all of them go.
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::purgeUnused()
{
    // The renderer keeps the last frame's textures only to compare the next frame with it.
    shared<Renderer>().forgetLastFrame();
    // A count of 1 is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
