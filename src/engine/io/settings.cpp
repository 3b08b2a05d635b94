// The store's file is text, one value to a line, closed by a checksum of everything before it:
//
//   marevo settings 1
//   b isBoy 1
//   i pigLevel 3
//   s food%2010 1|2|0|
//   end 5f0c31a2
//
// A line is a kind (b, i or s), a key and a value, separated by single spaces. Keys and text values escape every
// byte up to the space, DEL and "%" as "%" and two hexadecimal digits, so that they may hold any bytes. A file
// without its last line, or whose checksum differs, is damaged.
#include "engine/io/settings.h"

#include <fmt/core.h>
#include <unistd.h>
#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <variant>

#include "engine/base/log.h"
#include "engine/io/durable_file.h"
#include "engine/io/files.h"

namespace marevo {
namespace {

using Value = std::variant<bool, int, std::string>;
using Values = std::map<std::string, Value>;

constexpr const char* kFileName = "settings.txt";
constexpr const char* kBackupSuffix = ".backup";
constexpr const char* kDamagedSuffix = ".damaged-";
constexpr std::string_view kHeader = "marevo settings 1\n";
constexpr std::string_view kEnd = "end ";
constexpr size_t kChecksumDigits = 8;

bool mustEscape(unsigned char c) { return c <= ' ' || c == 0x7f || c == '%'; }

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (mustEscape(static_cast<unsigned char>(c))) {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (mustEscape(static_cast<unsigned char>(text[i])) && text[i] != '%') return std::nullopt;
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned byte = 0;
        if (i + 2 >= text.size()) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
        if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

uint32_t checksum(std::string_view text) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

std::string serialised(const Values& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) {
        if (const bool* flag = std::get_if<bool>(&value)) {
            text += fmt::format("b {} {}\n", escaped(key), *flag ? 1 : 0);
        } else if (const int* number = std::get_if<int>(&value)) {
            text += fmt::format("i {} {}\n", escaped(key), *number);
        } else {
            text += fmt::format("s {} {}\n", escaped(key), escaped(std::get<std::string>(value)));
        }
    }
    return text + fmt::format("{}{:08x}\n", kEnd, checksum(text));
}

std::optional<int> wholeInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Value> parsedValue(char kind, std::string_view text) {
    switch (kind) {
        case 'b':
            if (text == "0" || text == "1") return Value(text == "1");
            return std::nullopt;
        case 'i':
            if (auto number = wholeInteger(text)) return Value(*number);
            return std::nullopt;
        case 's':
            if (auto string = unescaped(text)) return Value(std::move(*string));
            return std::nullopt;
        default: return std::nullopt;
    }
}

// The values of a whole store, or the reason why the text is not one.
std::variant<Values, std::string> parsed(std::string_view text) {
    if (!text.starts_with(kHeader)) return std::string("it does not begin as a settings store");
    if (!text.ends_with('\n')) return std::string("it is cut off");
    const size_t endLine = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view last = text.substr(endLine, text.size() - 1 - endLine);
    if (!last.starts_with(kEnd) || last.size() != kEnd.size() + kChecksumDigits) return std::string("it is cut off");
    uint32_t stored = 0;
    const auto [end, error] = std::from_chars(last.data() + kEnd.size(), last.data() + last.size(), stored, 16);
    if (error != std::errc() || end != last.data() + last.size() || stored != checksum(text.substr(0, endLine))) {
        return std::string("its checksum does not match");
    }
    Values values;
    for (size_t start = kHeader.size(); start < endLine;) {
        const size_t newline = text.find('\n', start);
        const std::string_view line = text.substr(start, newline - start);
        start = newline + 1;
        const size_t space = line.size() > 2 && line[1] == ' ' ? line.find(' ', 2) : std::string_view::npos;
        if (space == std::string_view::npos) return fmt::format("a line is malformed: {}", line);
        auto key = unescaped(line.substr(2, space - 2));
        auto value = parsedValue(line[0], line.substr(space + 1));
        if (!key || !value) return fmt::format("a line is malformed: {}", line);
        values.insert_or_assign(std::move(*key), std::move(*value));
    }
    return values;
}

// Read as stored: the store is the game's own, not a data file of the pack, so the pack's reader has no say.
std::optional<std::string> bytesOf(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        logError("cannot read {}", path);
        return std::nullopt;
    }
    return bytes;
}

// Moves a damaged file to a name of its own, which no later write touches.
std::string setAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string aside = path + kDamagedSuffix + std::to_string(number);
        std::error_code ignored;
        if (std::filesystem::exists(aside, ignored)) continue;
        return durable::replace(path, aside) ? aside : std::string("(could not be moved)");
    }
}

}  // namespace

struct Settings::State {
    std::mutex lock;
    Values values;
    std::string file;  // "" until the store is first used
    bool flushAsked = false;
    bool changed = false;     // since the file was last written or read
    bool fileIsGood = false;  // the file on disk is a whole store: keep it as the backup when writing a new one

    void openIfNeeded() {
        if (file.empty()) load(Files::instance().writablePath() + kFileName);
    }

    void load(const std::string& path);
    void write();

    template <class T>
    void set(const std::string& key, T value) {
        const std::lock_guard guard(lock);
        openIfNeeded();
        values.insert_or_assign(key, Value(std::move(value)));
        changed = true;
    }

    const Value* find(const std::string& key) {
        openIfNeeded();
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
};

namespace {

// New files that a write killed half-way left behind.
void removeUnfinished(const std::string& path) {
    const std::filesystem::path store(path);
    const std::string begun = store.filename().string() + ".new-";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(store.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(begun)) std::filesystem::remove(entry->path(), error);
    }
}

}  // namespace

void Settings::State::load(const std::string& path) {
    removeUnfinished(path);
    file = path;
    values.clear();
    flushAsked = changed = fileIsGood = false;
    const std::string backup = path + kBackupSuffix;
    const std::optional<std::string> bytes = bytesOf(path);
    std::string damage;
    if (bytes) {
        auto result = parsed(*bytes);
        if (auto* good = std::get_if<Values>(&result)) {
            values = std::move(*good);
            fileIsGood = true;
            return;
        }
        damage = fmt::format("the settings store {} is damaged ({}) and set aside as {}", path,
                             std::get<std::string>(result), setAside(path));
    }
    const std::optional<std::string> backupBytes = bytesOf(backup);
    if (!backupBytes) {
        if (!damage.empty()) logError("{}; there is no backup, so the store starts empty", damage);
        return;
    }
    auto result = parsed(*backupBytes);
    if (auto* good = std::get_if<Values>(&result)) {
        values = std::move(*good);
        changed = true;  // the next flush brings the main file back
        if (damage.empty()) {
            logWarning("the settings store {} is missing; using its backup", path);
        } else {
            logError("{}; using the backup {}", damage, backup);
        }
        return;
    }
    logError("{}{}the backup {} is damaged too ({}) and set aside as {}, so the store starts empty", damage,
             damage.empty() ? "" : "; ", backup, std::get<std::string>(result), setAside(backup));
}

void Settings::State::write() {
    const std::string written = durable::writeSyncedBeside(file, serialised(values));
    if (written.empty()) return;  // logged; the values stay in memory and the next flush tries again
    // The file being replaced becomes the backup. Should the program die between the two renames, the backup is
    // the last whole store and is read in place of the missing file.
    if (fileIsGood) durable::replace(file, file + kBackupSuffix);
    if (!durable::replace(written, file)) {
        ::unlink(written.c_str());
        fileIsGood = false;
        return;
    }
    fileIsGood = true;
    changed = false;
}

Settings& Settings::instance() {
    static auto* settings = new Settings;
    return *settings;
}

Settings::Settings() : _state(new State) {}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const std::lock_guard guard(_state->lock);
    const Value* value = _state->find(key);
    if (!value) return fallback;
    if (const bool* flag = std::get_if<bool>(value)) return *flag;
    if (const int* number = std::get_if<int>(value)) return *number != 0;
    const std::string& text = std::get<std::string>(*value);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const std::lock_guard guard(_state->lock);
    const Value* value = _state->find(key);
    if (!value) return fallback;
    if (const int* number = std::get_if<int>(value)) return *number;
    if (const bool* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
    return wholeInteger(std::get<std::string>(*value)).value_or(fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const std::lock_guard guard(_state->lock);
    const Value* value = _state->find(key);
    if (!value) return fallback;
    if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(value)) return *flag ? "true" : "false";
    return std::get<std::string>(*value);
}

bool Settings::has(const std::string& key) const {
    const std::lock_guard guard(_state->lock);
    return _state->find(key) != nullptr;
}

void Settings::setBool(const std::string& key, bool value) { _state->set(key, value); }
void Settings::setInt(const std::string& key, int value) { _state->set(key, value); }
void Settings::setString(const std::string& key, const std::string& value) { _state->set(key, value); }

void Settings::remove(const std::string& key) {
    const std::lock_guard guard(_state->lock);
    _state->openIfNeeded();
    if (_state->values.erase(key)) _state->changed = true;
}

void Settings::flush() {
    const std::lock_guard guard(_state->lock);
    _state->flushAsked = true;
}

void Settings::flushPending() {
    const std::lock_guard guard(_state->lock);
    if (!_state->flushAsked) return;
    _state->flushAsked = false;
    _state->openIfNeeded();
    if (_state->changed) _state->write();
}

void Settings::open(const std::string& file) {
    const std::lock_guard guard(_state->lock);
    _state->load(file);
}

}  // namespace marevo
