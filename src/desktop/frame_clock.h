// Real time into the game's fixed steps.
#pragma once

namespace marevo {

/// Counts the steps of 1/60 s that the real time since the last frame is worth, whatever the display's rate. Time
/// that is not yet a whole step waits for the next frame. After a stall (a slow disk, a debugger) at most
/// `kMostStepsPerFrame` steps run and the rest of the time is dropped, so the game slows down instead of racing.
class FrameClock {
public:
    static constexpr int kMostStepsPerFrame = 4;

    /// The steps to run now, for this many more seconds of real time.
    int advance(double seconds);
    /// Seconds of real time until the next step is due.
    double untilNextStep() const;
    /// Forgets the time that has gathered: the time spent in the background is not played afterwards.
    void reset() { _gathered = 0; }

private:
    double _gathered = 0;
};

}  // namespace marevo
