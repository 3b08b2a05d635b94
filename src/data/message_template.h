// The interface texts that the code looks up by key: popups, and a few labels of the book and the chef selection.
#pragma once

#include "data/config_data_template.h"

#include <string>

namespace marevo {

/// One text: the key is a screen or popup name, a colon and an item ("popup:return"). Line breaks are where the
/// label breaks the line.
struct MessageTemplate {
    std::string key;
    std::string text;

    static void InitData();
    /// The text of a key in the current language; empty when the table has no such key.
    static std::string textOf(const std::string& key) {
        const MessageTemplate* row = ConfigDataTemplate<MessageTemplate>::Tem(key);
        return row ? row->text : std::string();
    }
};

}  // namespace marevo
