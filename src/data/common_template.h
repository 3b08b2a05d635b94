// The values that tie the game to its store listing and its maker's contact, keyed by the store and a name.
#pragma once

#include "data/config_data_template.h"

#include <string>

namespace marevo {

/// One value, keyed "Google:" and a name ("Google:THIS_APP_ID").
struct CommonTemplate {
    std::string key;
    std::string value;

    static void InitData();
};

}  // namespace marevo
