// The utilities' one start, the first-run flags and the guard against clicks that come too fast.
#include "framework/bridge/gx_utils_timer.h"
#include "framework/utils/gx_utils.h"

#include "engine/io/settings.h"

#include <map>

namespace marevo {
namespace {

// True until the first start of the installation has run.
constexpr const char* kInstallRunKey = "isFirstRunAfterInstall2";
// True during the whole first run; the second run's start clears it.
constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";

bool started = false;

std::map<std::string, int64_t>& clickTimes() {
    static std::map<std::string, int64_t> times;
    return times;
}

}  // namespace

void GXUtils::start(const std::string&, int) {
    if (started) return;
    started = true;
    GXUtilsTimer::shared();
    installEffectPlayer();
    Settings& settings = Settings::instance();
    settings.setBool(settings.getBool(kInstallRunKey, true) ? kInstallRunKey : kFirstRunKey, false);
    settings.flush();
    settings.flushPending();
}

bool GXUtils::isStarted() { return started; }

bool GXUtils::isFirstRunAfterInstall() { return Settings::instance().getBool(kFirstRunKey, true); }

bool GXUtils::isInstallRun() { return Settings::instance().getBool(kInstallRunKey, true); }

bool GXUtils::canClick(const std::string& name, int64_t milliseconds) {
    const int64_t now = millisecond();
    auto [entry, fresh] = clickTimes().try_emplace(name, now);
    if (fresh) return true;
    // A refused click does not make the wait longer. A clock that was set back (a new run on a stepped clock) does
    // not lock the name out.
    if (now >= entry->second && now - entry->second <= milliseconds) return false;
    entry->second = now;
    return true;
}

}  // namespace marevo
