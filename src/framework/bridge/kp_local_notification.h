// Local notifications: reminders that the device shows while the game is closed.
#pragma once

namespace marevo {

/// The device asks the player once whether the game may show notifications. Adding and clearing them is
/// `GXUtils::addLocalNotification` and `GXUtils::clearAllLocalNotifications`.
class KPLocalNotification {
public:
    KPLocalNotification() = delete;
    static void registerForNotifications();
};

}  // namespace marevo
