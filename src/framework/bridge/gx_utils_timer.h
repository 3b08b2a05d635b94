// The one timer object of the process, on which the framework runs delayed work on the main thread.
#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <string>

namespace marevo {

/// Created once, by the utilities' start or by the first delayed call, and never destroyed. Every delayed call is
/// scheduled under a key of its own: "_utilsTimer" followed by its number, from 1.
class GXUtilsTimer : public Ref {
public:
    using Work = std::function<void(float)>;

    /// The timer, made when there is none.
    static GXUtilsTimer* shared();
    static void delayExecute(float delay, Work work);

    void execute(float delay, Work work);
    /// Hands the waiting answer to the pending callback at the next frame.
    void start();
    void onTimer(float);

    /// The key of the n-th delayed call.
    static std::string delayKey(int n);
    /// How many delayed calls were made.
    static int delayCount();
};

}  // namespace marevo
