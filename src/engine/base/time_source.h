// The one clock and the one random generator. Nothing else asks the system for the time or for chance, so a run on a
// SteppedTime repeats exactly.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace marevo {

/// The game advances in steps of this length, whatever the display's rate.
inline constexpr float kStepSeconds = 1.f / 60;

class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Microseconds since 1970.
    virtual int64_t nowMicroseconds() const = 0;
    int64_t nowMilliseconds() const { return nowMicroseconds() / 1000; }
    virtual std::tm localTime() const = 0;
    /// What the game seeds the generator with.
    virtual long seed() const = 0;
    /// The director calls this at the start of every step.
    virtual void advance(float /*seconds*/) {}
    /// True when time passes only with the steps. Work on other threads is then waited for in the step that looks for
    /// its result, so that it lands on the same frame in every run.
    virtual bool isStepped() const { return false; }
};

/// Time that passes only when the game steps, from noon of a fixed day.
class SteppedTime final : public TimeSource {
public:
    explicit SteppedTime(long seed = 1) : _seed(seed) {}
    int64_t nowMicroseconds() const override { return _microseconds; }
    std::tm localTime() const override;
    /// Like the system clock's, the seed moves on with each whole second, so that a generator seeded again later in a
    /// run draws anew, and the same seed at the same moment draws the same.
    long seed() const override { return _seed + static_cast<long>((_microseconds - kStart) / kMicrosecondsPerSecond); }
    void advance(float seconds) override;
    bool isStepped() const override { return true; }

private:
    static constexpr int64_t kStart = 1'717'243'200'000'000;
    static constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
    long _seed;
    std::atomic<int64_t> _microseconds = kStart;
};

/// The system's clock, unless another source has been set.
TimeSource& timeSource();
/// The caller keeps the source alive; null brings the system's clock back.
void setTimeSource(TimeSource* source);

/// The 48-bit generator.
void seedRandom(long seed);
/// From 0 to 2^31 - 1.
long randomLong();
/// At least 0 and less than 1.
double randomUnit();

}  // namespace marevo
