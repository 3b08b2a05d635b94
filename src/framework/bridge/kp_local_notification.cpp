/*
 * Registration is a single void action sent through GXUtils; no answer is handled here.
 */
#include "framework/bridge/kp_local_notification.h"

#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr int kRegisterAction = 123;

}  // namespace

void KPLocalNotification::registerForNotifications() { GXUtils::callaction_void(kRegisterAction, ""); }

}  // namespace marevo
