// Common: the helpers that start-up, the loading scene and the page scenes share, and the one sound controller.
#pragma once

#include "core/game_types.h"
#include "core/kp_audio_controller.h"
#include "data/sound_template.h"

#include <string>

namespace marevo {

using KPAudioController = KPAudioControllerT<SoundTemplate>;

/// Static helpers: the display names of the page numbers, the preloading of the sounds every scene uses, the
/// platform's sign-in button, and the application's sound controller.
class Common {
public:
    Common() = delete;

    /// Every sound of the game goes through it.
    static KPAudioController sound;

    /// "ISLAND" for 71; a number without a name is "P" and the number in three digits.
    static std::string getGameName(GameNumber number);
    /// The number whose name is the text; else the number after the text's first character ("P080" is 80).
    static GameNumber getGameNumber(const std::string& name);
    /// True when the number is the one it was given last; otherwise it keeps it.
    static bool isEqualOldType(GameNumber number);

    /// Registers the files of every "Common:" key, in table order.
    static void loadCommonEffect();

    static void showHuaweiSignInButton();
    static void hideHuaweiSignInButton();

    /// Stops the sound controller and frees the saved progress; the application calls it before the engine ends.
    static void shutdown();
};

}  // namespace marevo
