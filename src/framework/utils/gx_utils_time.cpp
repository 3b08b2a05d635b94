// Wall-clock milliseconds, the generator, date texts and the framework's log lines.
#include "framework/utils/gx_utils.h"

#include "engine/base/log.h"
#include "engine/base/time_source.h"

#include <array>
#include <ctime>

namespace marevo {
namespace {

constexpr const char* kTag = "GXUtils";

// `strftime` returns the length written, or 0 if the text does not fit, which gives an empty
// string here.
std::string localTimeText(const char* format) {
    const std::tm now = timeSource().localTime();
    std::array<char, 32> text{};
    return std::string(text.data(), std::strftime(text.data(), text.size(), format, &now));
}

}  // namespace

int64_t GXUtils::millisecond() { return timeSource().nowMilliseconds(); }

void GXUtils::randomize() { seedRandom(timeSource().seed()); }

// Zero is answered directly, because a remainder by 0 is undefined.
long GXUtils::randomInt(long n) { return n == 0 ? 0 : randomLong() % n; }

void GXUtils::log(const char* operation, const char* message) { logDebug("{}: {}: {}", kTag, operation, message); }

void GXUtils::log(const char* operation, const char* message, int number) {
    logDebug("{}: {}: {} {}", kTag, operation, message, number);
}

// Fixed-width fields from year down to second, so that these texts sort in order of local time.
std::string GXUtils::getSystemYMDHMS() { return localTimeText("%Y%m%d%H%M%S"); }

std::string GXUtils::getSystemYMD() { return localTimeText("%Y%m%d"); }

}  // namespace marevo
