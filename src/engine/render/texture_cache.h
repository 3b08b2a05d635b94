// The texture cache: every picture file is loaded once, at once or on worker threads.
#pragma once

#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace marevo {

struct Image;

/// Holds textures under their file's full path (or a key chosen by the caller). Everything but decoding belongs to
/// the main thread.
class TextureCache {
public:
    static TextureCache& instance();

    /// The cached texture, or a new one from the file; null with an error logged when it is missing or broken.
    Texture* addImage(const std::string& file);
    /// The image under a key, replacing what was there.
    Texture* addImage(const Image& image, const std::string& key);
    /// Decodes on worker threads and creates the texture on the main thread. Exactly one of the two callbacks is
    /// called, once, on the main thread, never inside this call, also when the texture is already cached: at the next
    /// `deliverResults`, which the cache runs in the next step unless the caller runs it sooner. On a stepped clock
    /// the step that looks for results waits for the workers, so the answer lands in the same step in every run.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> onLoaded,
                       std::function<void()> onFailed = {});
    Texture* getTextureForKey(const std::string& keyOrFile) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& keyOrFile);
    /// Drops the textures that only the cache holds. The workers forget the pictures they met (below).
    void removeUnusedTextures();
    void removeAllTextures();
    /// The pictures that the workers decoded so far. A file whose bytes they met twice since the last purge, under
    /// any name, is kept decoded (up to 24 MB in all) and not decoded again. Each name still gets its own texture,
    /// which draws from the GL texture of the first name met with those bytes while that one is cached: one upload.
    uint64_t decodings() const;
    /// Waits for the workers to finish what it was given; for the end of the program.
    void waitForQuit();

    /// The key of a file: its full path on the search paths, or the name itself when there is none.
    static std::string keyOf(const std::string& file);

    /// Synchronous loads decode without premultiplying alpha until `resumePremultipliedAlpha`. The pair holds a
    /// process-wide lock, so two threads cannot both be between them; asynchronous loads always premultiply.
    static void pausePremultipliedAlpha();
    static void resumePremultipliedAlpha();
    /// Pauses premultiplying for its own lifetime when `active`, and resumes it on the same thread at its end.
    class StraightAlpha {
    public:
        explicit StraightAlpha(bool active) : _active(active) {
            if (_active) pausePremultipliedAlpha();
        }
        ~StraightAlpha() {
            if (_active) resumePremultipliedAlpha();
        }
        StraightAlpha(const StraightAlpha&) = delete;
        StraightAlpha& operator=(const StraightAlpha&) = delete;

    private:
        bool _active;
    };

    /// Runs the answers that have arrived; the cache schedules this itself each step. A caller that has just asked for
    /// pictures may run it at once, to have them before the frame is drawn.
    void deliverResults();

private:
    TextureCache();
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace marevo
