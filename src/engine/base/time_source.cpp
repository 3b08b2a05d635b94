/*
 * Keeps the process-wide clock and random generator. Callers get the clock from one function,
 * which picks the replacement source if one is set and the system's otherwise; both kinds of
 * random draw advance one shared state, which seeding resets.
 */
#include "engine/base/time_source.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace marevo {
namespace {

class SystemTime final : public TimeSource {
public:
    int64_t nowMicroseconds() const override {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
    std::tm localTime() const override {
        const std::time_t now = seed();
        std::tm parts{};
        localtime_r(&now, &parts);
        return parts;
    }
    long seed() const override { return nowMilliseconds() / 1000; }
};

std::atomic<TimeSource*> replacement = nullptr;

// Our own state, so that a library that draws from the system's generator cannot disturb a seeded run.
std::array<unsigned short, 3> generator = {0x330e, 0, 0};

}  // namespace

// Broken down as UTC, so a stepped run shows the same hour whatever time zone the machine is set
// to.
std::tm SteppedTime::localTime() const {
    const std::time_t now = nowMilliseconds() / 1000;
    std::tm parts{};
    gmtime_r(&now, &parts);
    return parts;
}

// Rounded to whole microseconds: a step of 1/60 s adds 16667.
void SteppedTime::advance(float seconds) { _microseconds += std::llround(seconds * 1e6); }

TimeSource& timeSource() {
    static auto* system = new SystemTime;
    TimeSource* source = replacement;
    return source ? *source : *system;
}

void setTimeSource(TimeSource* source) { replacement = source; }

// The seed's low 32 bits fill the second and third words: 65538 gives 2 and 1.
void seedRandom(long seed) {
    generator = {0x330e, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

long randomLong() { return nrand48(generator.data()); }

double randomUnit() { return erand48(generator.data()); }

}  // namespace marevo
