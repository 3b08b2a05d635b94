// The key-value settings store: small values that outlive the program (progress, flags, the language).
#pragma once

#include <string>

namespace marevo {

/// Values by key, kept in memory and written to one file in the writable folder.
///
/// A flush asked for during a frame is carried out at the frame's end, together with every other flush of that
/// frame, so that a group of changes reaches the disk whole or not at all. Going to the background or quitting
/// flushes at once. A write goes to a new file, which is synced and then renamed over the old one; a failure is
/// logged and the values stay in memory. A store that cannot be read is set aside under another name, never
/// overwritten, and the last good copy is used when there is one.
class Settings {
public:
    static Settings& instance();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Asks for the values to reach the disk at the end of this frame.
    void flush();
    /// Writes now what was asked for; the director calls it at the end of every frame, the host on going to the
    /// background and on quitting.
    void flushPending();

    /// Reads the store of this file, in place of the one in the writable folder. Tests and the host use it.
    void open(const std::string& file);

private:
    Settings();
    struct State;
    State* _state;  // never freed: static objects may still read settings while the program ends
};

}  // namespace marevo
