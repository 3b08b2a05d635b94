// The language of the device.
#pragma once

namespace marevo {

/// The device's languages, numbered as the game's tables number them.
enum class DeviceLanguage {
    English = 0, Chinese, French, Italian, German, Spanish, Dutch, Russian, Korean, Japanese, Hungarian, Portuguese,
    Arabic
};

/// From the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English when it names none that is known.
DeviceLanguage deviceLanguage();
/// Replaces what the environment says; the host sets it on a device that knows better.
void setDeviceLanguage(DeviceLanguage language);

}  // namespace marevo
