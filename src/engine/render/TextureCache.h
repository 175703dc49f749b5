#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One texture for each picture file; reached as `shared<TextureCache>()`. The textures it hands out are borrowed: hold
/// a `Ref` to keep one through a purge. Main thread only.
class TextureCache {
public:
    using Callback = std::function<void(Texture*)>;

    TextureCache();
    ~TextureCache();

    /// Null, with one logged error, for a missing or malformed file.
    Texture* load(std::string_view path);

    /// Decodes the file in the background. `done` is called exactly once, in the order of the requests, with null on
    /// failure: at once when the texture is cached and no request waits, else in a later step. It must keep alive
    /// whatever it uses.
    void loadAsync(std::string_view path, Callback done);

    /// Decodes on several threads, and caches, those of the files that are not cached yet, so that later loads of them
    /// find them at once. Says nothing of a missing or malformed file: its own load reports it.
    void prefetch(const std::vector<std::string>& paths);

    /// Caches a premultiplied picture under `key`, in place of any other.
    Texture* add(std::string_view key, Image image);

    /// Null when nothing is cached under that path or key.
    Texture* find(std::string_view key) const;
    void remove(std::string_view key);
    void remove(const Texture* texture);

    /// Drops every texture that only the cache holds.
    void purgeUnused();

    std::size_t size() const { return m_textures.size(); }

private:
    class Loader;

    Texture* adopt(std::string_view path, std::optional<Image> image);

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::unique_ptr<Loader> m_loader;
};

} // namespace engine
