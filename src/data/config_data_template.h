// The keyed store behind every content table: one set of rows for the current language, looked up by key.
#pragma once

#include "data/config_language_setting.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace marevo {

/// The rows of table T, keyed and in byte order of the keys, built on first use and again on the first use after the
/// language's name has changed. There are no objects: each table has its own store.
///
/// A record handed out stays valid for the rest of the program, also after a change of language: each row set is made
/// once and never freed, and a rebuild only chooses which set the keys point into. A story talk or a sound that was
/// started before the player switched languages thus finishes with the rows it began with.
template <class T>
class ConfigDataTemplate {
public:
    using Map = std::map<std::string, const T*>;
    using List = std::vector<const T*>;
    /// Makes the records of one row set, in the table's order. `chinese` is false for a table with one set.
    using RowSource = std::vector<T> (*)(bool chinese);

    /// The record under `key`, or null.
    static const T* Tem(std::string key) {
        T::InitData();
        const auto found = state().mapdata.find(key);
        return found == state().mapdata.end() ? nullptr : found->second;
    }

    /// Every record of a group, in key order: "Common" and "Common:" select the keys that begin "Common:", and a whole
    /// key selects itself. The list is shared and overwritten by the next call and by a rebuild.
    static const List& Lis(std::string prefix) {
        T::InitData();
        State& store = state();
        store.arr.clear();
        if (prefix.empty() || prefix.back() != ':') prefix += ':';
        for (const auto& [key, record] : store.mapdata) {
            if ((key + ':').starts_with(prefix)) store.arr.push_back(record);
        }
        return store.arr;
    }

    /// Whether a record is stored under `key`; asks without adding anything.
    static bool has(const std::string& key) {
        T::InitData();
        return state().mapdata.contains(key);
    }

    /// Every record, in key order.
    static const Map& mapdata() {
        T::InitData();
        return state().mapdata;
    }

    /// The language name that the rows were last chosen for; empty before the first use.
    static const std::string& lastLoadLanguage() { return state().lastLoadLanguage; }
    static bool isInstance() { return state().isInstance; }

    /// The body of `T::InitData`. `translated` tables take their Chinese rows for the name "Chinese" and the other
    /// rows for every other name; the others have one set and still rebuild when the name changes.
    static void load(bool translated, RowSource rows) {
        State& store = state();
        const std::string name = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (name != store.lastLoadLanguage) store.isInstance = false;
        if (store.isInstance) return;

        store.mapdata.clear();
        store.arr.clear();
        store.lastLoadLanguage = name;
        store.isInstance = true;

        const bool chinese = translated && name == kChineseName;
        std::vector<T>*& set = store.rowSets[chinese];
        if (!set) set = new std::vector<T>(rows(chinese));  // never freed: readers may hold its records
        // The first row of a key stays when a later row repeats it.
        for (const T& record : *set) store.mapdata.emplace(record.key, &record);
    }

private:
    struct State {
        Map mapdata;
        List arr;
        bool isInstance = false;
        std::string lastLoadLanguage;
        std::array<std::vector<T>*, 2> rowSets{};  // the other rows, the Chinese rows
    };

    static State& state() {
        static auto* store = new State;  // static destructors may still play a sound
        return *store;
    }
};

}  // namespace marevo
