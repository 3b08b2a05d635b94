// The sound controller: every sound of the game by key, with delays, play-for times and keys that block each other.
#pragma once

#include "data/config_data_template.h"
#include "engine/audio/audio.h"
#include "engine/base/ref.h"
#include "engine/base/time_source.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marevo {

/// The play state of one key: what its last request asked for and how far the controller has carried it out.
struct ConParam {
    /// 0 plays now, 1 waits for its delay, 2 plays for a set time, 3 has nothing timed left (the sound may still play).
    enum State { kPlayNow = 0, kWaiting = 1, kTimed = 2, kDone = 3 };

    int effectId = kNoSoundId;  // the key's last started sound
    float playFor = 0;          // seconds left of a timed play
    float delay = 0;            // seconds left before a delayed start
    std::string effectKey = "none";
    bool paused = false;  // the tick leaves a paused key alone
    bool loop = true;
    int state = kPlayNow;
    float volume = 1;
};

/// Plays sounds by the keys of a sound table `Row` (a ConfigDataTemplate record with files, playMode, volume,
/// duration, delay, loop and exclusiveKeys). It registers a key's files at its first use, picks one by the row's play
/// mode, starts it now or after a delay, stops it when its play-for time runs out, and refuses a key while one of its
/// blocking keys sounds. Delays and play-for times are counted by one tick every 0.1 s over all keys. Main thread only.
template <class Row>
class KPAudioControllerT : public Ref {
public:
    using Table = ConfigDataTemplate<Row>;
    using Callback = std::function<void()>;

    KPAudioControllerT() = default;
    ~KPAudioControllerT() override { shutdown(); }

    /// Plays a key with its row's values; -1 for a key without a row.
    int play(const std::string& key) {
        const Row* row = Table::Tem(key);
        if (!row) return kNoSoundId;
        return play(key, row->duration, row->delay, row->loop, row, row->volume);
    }

    /// Plays a key for `playFor` seconds (0: to the file's end) after `delay` seconds. Answers the key's sound id after
    /// the request (for a delayed start, that of its previous sound), or -1 when the key has no row or is blocked.
    int play(const std::string& key, float playFor, float delay, bool loop, const Row* row, float volume) {
        if (!_scheduled) {
            GXUtils::randomize();
            Director::instance().getScheduler().schedule([this](float dt) { tick(dt); }, this, kTickSeconds, false,
                                                         kTickName);
            _scheduled = true;
        }
        if (!row) row = Table::Tem(key);
        if (!row) return kNoSoundId;
        if (isBlocked(*row)) return kNoSoundId;

        preloadOne(key);
        const std::string path = getSoundFilePath(key, row);
        ConParam* cp = getFreeConParam(key);
        cp->state = delay > 0 ? ConParam::kWaiting : playFor > 0 ? ConParam::kTimed : ConParam::kPlayNow;
        cp->effectKey = baseName(path);
        cp->playFor = playFor;
        cp->delay = delay;
        cp->paused = false;
        cp->loop = loop;
        cp->volume = volume;
        if (cp->state == ConParam::kPlayNow) {
            cp->effectId = start(*cp);
            cp->state = ConParam::kDone;
        } else if (cp->state == ConParam::kTimed) {
            cp->effectId = start(*cp);
        }
        return cp->effectId;
    }

    /// Stops the key's sound and marks its play state done; a key without one is ignored.
    void stop(const std::string& key) {
        const auto found = _states.find(key);
        if (found == _states.end()) return;
        ConParam& cp = *found->second;
        cp.paused = false;
        cp.state = ConParam::kDone;
        GXUtils::stopEffect(cp.effectId);
    }

    /// A timed key plays until its time is up, even when its file ended earlier; any other while its sound does.
    bool isPlaying(const std::string& key) const {
        const auto found = _states.find(key);
        if (found == _states.end()) return false;
        const ConParam& cp = *found->second;
        if (cp.state == ConParam::kTimed) return !cp.paused;
        return GXUtils::isEffectPlaying(cp.effectId);
    }

    /// Registers the files of every key of a group.
    void preload(const std::string& prefix) {
        for (const Row* row : std::vector<const Row*>(Table::Lis(prefix))) preloadOne(row->key);
    }

    /// Registers the files of one key once; its play state marks it as done.
    void preloadOne(const std::string& key) {
        if (_states.contains(key)) return;
        const Row* row = Table::Tem(key);
        if (!row) return;
        getFreeConParam(key);
        std::vector<std::string> files;
        split(row->files, ":", files);
        for (const std::string& file : files) {
            // A row that is silent on purpose names no file: nothing to find, nothing to complain of.
            if (file.empty()) continue;
            auto [count, fresh] = _fileUses.try_emplace(file, 0);
            if (fresh) GXUtils::addEffect(file);
            ++count->second;
        }
    }

    /// The file to play now for a key, by its row's play mode.
    std::string getSoundFilePath(const std::string& key, const Row* row = nullptr) {
        if (!row) row = Table::Tem(key);
        if (!row) return {};
        std::vector<std::string> files;
        split(row->files, ":", files);
        const int count = static_cast<int>(files.size());
        const int pick = static_cast<int>(randomLong() % count);
        if (row->playMode == "Order") {
            auto [index, fresh] = _playIndexes.try_emplace(key, 0);
            if (!fresh && ++index->second >= count) index->second = 0;
            return files[index->second];
        }
        if (row->playMode == "NoRepetitionRandom") {
            auto [index, fresh] = _playIndexes.try_emplace(key, pick);
            if (fresh || count <= 1) return files[fresh ? pick : 0];
            std::vector<int> others;
            for (int i = 0; i < count; ++i) {
                if (i != index->second) others.push_back(i);
            }
            index->second = others[randomLong() % others.size()];
            return files[index->second];
        }
        return files[pick];
    }

    /// The key's play state, made when it has none.
    ConParam* getFreeConParam(const std::string& key) {
        std::unique_ptr<ConParam>& cp = _states[key];
        if (!cp) cp = std::make_unique<ConParam>();
        return cp.get();
    }

    /// The pieces between the separators; the piece after the last one too, even when empty.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& parts) {
        size_t begin = 0;
        for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, begin)) {
            parts.push_back(text.substr(begin, at - begin));
            begin = at + separator.size();
        }
        parts.push_back(text.substr(begin));
    }

    /// Forgets every play state but those of the listed keys, and unregisters every file but theirs.
    void clearAllExcept(const std::vector<std::string>& keys) {
        std::vector<std::string> keep;
        for (const std::string& key : keys) {
            if (const Row* row = Table::Tem(key)) split(row->files, ":", keep);
        }
        for (auto it = _states.begin(); it != _states.end();) {
            if (std::find(keys.begin(), keys.end(), it->first) == keys.end()) {
                it = _states.erase(it);
            } else {
                ++it;
            }
        }
        GXUtils::clearAllEffectExcept(keep);
        _fileUses.clear();
        _playIndexes.clear();
    }

    /// The keys up to a null; a null first key keeps none.
    void clearAllExcept(const char* first, ...) {
        std::vector<std::string> keys;
        va_list rest;
        va_start(rest, first);
        for (const char* key = first; key; key = va_arg(rest, const char*)) keys.emplace_back(key);
        va_end(rest);
        clearAllExcept(keys);
    }

    /// Marks every key done and stops every sound but the music.
    void stopAll() {
        for (auto& [key, cp] : _states) {
            cp->paused = false;
            cp->state = ConParam::kDone;
        }
        GXUtils::stopAllEffect();
    }

    /// Plays a key's file as the looping background music; volume -1 takes the row's. The music has no play state.
    void playBackgroundMusic(const std::string& key, float volume = -1) {
        const Row* row = Table::Tem(key);
        if (!row) return;
        const std::string file = getSoundFilePath(key, row);
        if (file.empty()) return;
        GXUtils::playBackgroundMusic(file, volume == -1 ? row->volume : volume);
    }

    /// Fades the key's current sound to `target` over `duration` seconds once `delay` seconds have passed; with
    /// `stopAtEnd` the key is stopped then. The callback runs last.
    void setVolumeFadeTo(const std::string& key, float duration, float target, float delay, bool stopAtEnd,
                         Callback callback = {}) {
        const auto found = _states.find(key);
        const int id = found == _states.end() ? kNoSoundId : found->second->effectId;
        GXUtils::setEffectVolumeFadeTo(id, duration, target, delay, stopAtEnd,
                                       [this, key, stopAtEnd, callback = std::move(callback)] {
                                           if (stopAtEnd) stop(key);
                                           if (callback) callback();
                                       });
    }

    /// The step every 0.1 s: counts down delays and play-for times.
    void tick(float dt) {
        for (auto& [key, cp] : _states) {
            if (cp->paused) continue;
            if (cp->state == ConParam::kWaiting) {
                cp->delay -= dt;
                if (cp->delay <= 0) {
                    cp->effectId = start(*cp);
                    cp->state = cp->playFor <= 0 ? ConParam::kDone : ConParam::kTimed;
                }
            } else if (cp->state == ConParam::kTimed) {
                cp->playFor -= dt;
                if (cp->playFor < 0) {
                    GXUtils::stopEffect(cp->effectId);
                    cp->state = ConParam::kDone;
                }
            }
        }
    }

    /// Unschedules the tick and forgets every key; for the end of the program, before the engine goes.
    void shutdown() {
        if (_scheduled) Director::instance().getScheduler().unschedule(kTickName, this);
        _scheduled = false;
        _states.clear();
        _fileUses.clear();
        _playIndexes.clear();
    }

    const std::map<std::string, std::unique_ptr<ConParam>>& playStates() const { return _states; }
    const std::map<std::string, int>& fileUses() const { return _fileUses; }

private:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr const char* kTickName = "KPAudioControllerT::tick";

    // A blocking key stands in the way while it plays for a set time or its last sound is still known.
    bool isBlocked(const Row& row) const {
        if (row.exclusiveKeys.empty()) return false;
        std::vector<std::string> keys;
        split(row.exclusiveKeys, ",", keys);
        for (const std::string& other : keys) {
            const auto found = _states.find(other);
            if (found == _states.end()) continue;
            const ConParam& cp = *found->second;
            if (cp.state == ConParam::kTimed || GXUtils::isEffectPlayingOrPaused(cp.effectId)) return true;
        }
        return false;
    }

    // A file that is silent on purpose has no name, and starts nothing.
    static int start(const ConParam& cp) {
        if (cp.effectKey.empty()) return kNoSoundId;
        return GXUtils::playEffect(cp.effectKey, cp.loop, cp.volume);
    }

    static std::string baseName(const std::string& path) {
        const size_t slash = path.rfind('/');
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        const size_t dot = path.rfind('.');
        const size_t end = dot == std::string::npos || dot < begin ? path.size() : dot;
        return path.substr(begin, end - begin);
    }

    std::map<std::string, std::unique_ptr<ConParam>> _states;
    std::map<std::string, int> _fileUses;
    std::map<std::string, int> _playIndexes;
    bool _scheduled = false;
};

}  // namespace marevo
