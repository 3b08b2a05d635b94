#include "engine/render/texture_cache.h"

#include "engine/base/log.h"
#include "engine/base/running_thread.h"
#include "engine/base/time_source.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace marevo {
namespace {

std::mutex premultiplyLock;
std::atomic<bool> premultiply = true;

struct Answer {
    std::function<void(Texture*)> onLoaded;
    std::function<void()> onFailed;
};

using Remembered = std::shared_ptr<const std::pair<Image, Opacity>>;

struct Decoded {
    uint64_t order = 0;  // of the request, so that answers keep the order of the requests
    std::string key;
    std::optional<Image> image;
    Opacity opacity;
    // Instead of the image: the picture kept decoded for bytes met before.
    Remembered remembered;
    // The file met before with these very bytes, or "": its texture's GL texture may serve this one too.
    std::string sameAs;
    std::string error;

    const Image* picture() const { return image ? &*image : remembered ? &remembered->first : nullptr; }
};

// A page asks for a few hundred pictures at once; several cores decode them. One is left for the main thread.
int decoderCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u));
}

constexpr const char* kUnreadable = "missing or unreadable";

std::optional<Image> decodeFile(const std::string& file, bool premultiplied, std::string& error) {
    std::optional<std::string> bytes = Files::instance().read(file);
    if (!bytes) {
        error = kUnreadable;
        return std::nullopt;
    }
    return Image::decode(*bytes, premultiplied, &error);
}

// What the remembered pictures may take at most.
constexpr size_t kRememberedBytes = size_t{24} << 20;

// A picture file met by the workers since the last purge: the pack holds some pictures under several names, one for
// each scene that shows them, and a page asks for them all. Only its name is kept, not its bytes: a file of the same
// digest and length is read again to be compared.
struct Met {
    std::string file;
    size_t size = 0;
    // Decoded, once the same bytes came a second time: from then on they are not decoded again.
    Remembered decoded;
};

}  // namespace

struct TextureCache::State {
    std::map<std::string, RefPtr<Texture>> textures;

    // Main thread: who waits for which key; answers for cached textures wait for the next delivery too.
    std::map<std::string, std::vector<Answer>> waiting;
    std::vector<std::pair<std::string, Answer>> ready;
    bool deliveryPosted = false;

    // Shared with the workers.
    std::mutex mutex;
    std::condition_variable wake, done;
    std::deque<std::pair<uint64_t, std::string>> requests;  // keys, which are full paths or plain names
    uint64_t requested = 0;
    std::vector<Decoded> results;
    int busy = 0;                              // requests taken and not yet answered
    std::unordered_multimap<size_t, Met> met;  // by the hash of their bytes
    // Requests taken whose files are not yet met: a later one waits for them, so that the first of several names of
    // the same bytes is always the first one asked for, however fast each worker is.
    std::set<uint64_t> unmet;
    std::condition_variable metChanged;
    size_t rememberedBytes = 0;
    uint64_t decodings = 0;

    // Under the lock, which it lets go while it reads: the name of a file met before with these very bytes, or "".
    std::string sameBytes(size_t hash, const std::string& bytes, std::unique_lock<std::mutex>& lock) {
        std::vector<std::string> candidates;
        auto [from, to] = met.equal_range(hash);
        for (auto entry = from; entry != to; ++entry) {
            if (entry->second.size == bytes.size()) candidates.push_back(entry->second.file);
        }
        if (candidates.empty()) return {};
        lock.unlock();
        std::string same;
        for (const std::string& file : candidates) {
            if (std::optional<std::string> other = Files::instance().read(file); other && *other == bytes) {
                same = file;
                break;
            }
        }
        lock.lock();
        return same;
    }

    // Under the lock: the entry of that file, unless a purge forgot it meanwhile.
    Met* entry(size_t hash, const std::string& file) {
        if (file.empty()) return nullptr;
        auto [from, to] = met.equal_range(hash);
        for (auto found = from; found != to; ++found) {
            if (found->second.file == file) return &found->second;
        }
        return nullptr;
    }

    // Under the lock: the request is met, and the next may look.
    void markMet(uint64_t order) {
        unmet.erase(order);
        metChanged.notify_all();
    }

    // Under the lock: the picture of these bytes when they were met twice before.
    void decode(Decoded& result, const std::string& bytes, size_t hash, std::unique_lock<std::mutex>& lock) {
        metChanged.wait(lock, [&] { return unmet.empty() || *unmet.begin() >= result.order; });
        const std::string same = sameBytes(hash, bytes, lock);
        if (same.empty()) met.emplace(hash, Met{result.key, bytes.size(), nullptr});
        markMet(result.order);
        if (same != result.key) result.sameAs = same;
        if (const Met* seen = entry(hash, same); seen && seen->decoded) {
            result.remembered = seen->decoded;
            return;
        }
        ++decodings;
        lock.unlock();
        result.image = Image::decode(bytes, true, &result.error);
        if (result.image) result.opacity = Opacity::of(*result.image);
        lock.lock();
        Met* seen = entry(hash, same);
        if (seen && !seen->decoded && result.image &&
            rememberedBytes + result.image->pixels.size() <= kRememberedBytes) {
            rememberedBytes += result.image->pixels.size();
            seen->decoded = std::make_shared<const std::pair<Image, Opacity>>(*result.image, result.opacity);
        }
    }

    void forgetMet() {
        std::lock_guard lock(mutex);
        met.clear();
        rememberedBytes = 0;
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return !requests.empty(); });
            Decoded result;
            std::tie(result.order, result.key) = std::move(requests.front());
            requests.pop_front();
            unmet.insert(result.order);
            lock.unlock();
            std::optional<std::string> bytes = Files::instance().read(result.key);
            const size_t hash = bytes ? std::hash<std::string>{}(*bytes) : 0;
            lock.lock();
            if (bytes) {
                decode(result, *bytes, hash, lock);
            } else {
                result.error = kUnreadable;
                markMet(result.order);
            }
            results.push_back(std::move(result));
            --busy;
            done.notify_all();
        }
    }
};

TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;  // lives to the end, with its worker
    return *cache;
}

TextureCache::TextureCache() : _state(std::make_unique<State>()) {
    for (int i = 0; i < decoderCount(); ++i) runningThread([state = _state.get()] { state->work(); }).detach();
}

std::string TextureCache::keyOf(const std::string& file) {
    std::string full = Files::instance().fullPath(file);
    return full.empty() ? file : full;
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string key = keyOf(file);
    auto found = _state->textures.find(key);
    if (found != _state->textures.end()) return found->second.get();
    std::string error;
    std::optional<Image> image = decodeFile(key, premultiply.load(), error);
    if (!image) {
        logError("TextureCache: cannot load the picture \"{}\": {}", file, error);
        return nullptr;
    }
    Texture* texture = Texture::create(*image);
    if (!texture) return nullptr;
    texture->_key = key;
    texture->_fromFile = true;
    _state->textures[key] = texture;
    return texture;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture* texture = Texture::create(image);
    if (!texture) return nullptr;
    texture->_key = key;
    _state->textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> onLoaded,
                                 std::function<void()> onFailed) {
    State& s = *_state;
    const std::string key = keyOf(file);
    Answer answer{std::move(onLoaded), std::move(onFailed)};
    if (s.textures.count(key)) {
        s.ready.emplace_back(key, std::move(answer));
    } else {
        auto& waiting = s.waiting[key];
        const bool first = waiting.empty();
        waiting.push_back(std::move(answer));
        if (first) {
            std::lock_guard lock(s.mutex);
            s.requests.emplace_back(++s.requested, key);
            ++s.busy;
            s.wake.notify_one();
        }
    }
    if (!s.deliveryPosted) {
        s.deliveryPosted = true;
        Director::instance().getScheduler().performInMainThread([this] { deliverResults(); });
    }
}

void TextureCache::deliverResults() {
    State& s = *_state;
    s.deliveryPosted = false;
    std::vector<Decoded> results;
    {
        std::unique_lock lock(s.mutex);
        // On a stepped clock the answer must not depend on how fast the worker was.
        if (timeSource().isStepped()) s.done.wait(lock, [&] { return s.busy == 0; });
        results.swap(s.results);
    }
    std::sort(results.begin(), results.end(), [](const Decoded& a, const Decoded& b) { return a.order < b.order; });
    std::vector<std::pair<RefPtr<Texture>, Answer>> answers;
    std::vector<Answer> failures;
    for (Decoded& result : results) {
        auto cached = s.textures.find(result.key);
        Texture* texture = cached != s.textures.end() ? cached->second.get() : nullptr;
        if (!texture && result.picture()) {
            Opacity opacity = result.remembered ? result.remembered->second : std::move(result.opacity);
            // The same bytes under another name draw from that name's GL texture: one upload, one share of memory.
            auto twin = result.sameAs.empty() ? s.textures.end() : s.textures.find(result.sameAs);
            if (twin != s.textures.end()) texture = Texture::share(*twin->second, *result.picture(), opacity);
            if (!texture) texture = Texture::create(*result.picture(), std::move(opacity));
        }
        // The texture holds the pixels now: a page's pictures are not all kept twice until the last is made.
        result.image.reset();
        result.remembered.reset();
        if (texture && cached == s.textures.end()) {
            texture->_key = result.key;
            texture->_fromFile = true;
            s.textures[result.key] = texture;
        } else if (!texture) {
            logError("TextureCache: cannot load the picture \"{}\": {}", result.key,
                     result.error.empty() ? "no texture" : result.error);
        }
        for (Answer& answer : s.waiting[result.key]) {
            if (texture) {
                answers.emplace_back(texture, std::move(answer));
            } else {
                failures.push_back(std::move(answer));
            }
        }
        s.waiting.erase(result.key);
    }
    for (auto& [key, answer] : std::exchange(s.ready, {})) {
        auto found = s.textures.find(key);
        if (found != s.textures.end()) {
            answers.emplace_back(found->second, std::move(answer));
        } else {
            failures.push_back(std::move(answer));
        }
    }
    if (!s.waiting.empty() && !s.deliveryPosted) {
        s.deliveryPosted = true;
        Director::instance().getScheduler().performInMainThread([this] { deliverResults(); });
    }
    // Answers last: a callback may ask for more.
    for (auto& [texture, answer] : answers) {
        if (answer.onLoaded) answer.onLoaded(texture.get());
    }
    for (Answer& answer : failures) {
        if (answer.onFailed) answer.onFailed();
    }
}

Texture* TextureCache::getTextureForKey(const std::string& keyOrFile) const {
    auto found = _state->textures.find(keyOrFile);
    if (found == _state->textures.end()) found = _state->textures.find(keyOf(keyOrFile));
    return found == _state->textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(_state->textures, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& keyOrFile) {
    if (!_state->textures.erase(keyOrFile)) _state->textures.erase(keyOf(keyOrFile));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(_state->textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    _state->forgetMet();
}

void TextureCache::removeAllTextures() {
    _state->textures.clear();
    _state->forgetMet();
}

uint64_t TextureCache::decodings() const {
    std::lock_guard lock(_state->mutex);
    return _state->decodings;
}

void TextureCache::waitForQuit() {
    std::unique_lock lock(_state->mutex);
    _state->done.wait(lock, [&] { return _state->busy == 0; });
}

void TextureCache::pausePremultipliedAlpha() {
    premultiplyLock.lock();
    premultiply = false;
}

void TextureCache::resumePremultipliedAlpha() {
    premultiply = true;
    premultiplyLock.unlock();
}

}  // namespace marevo
