// Signed random numbers on the framework's generator.
#include "core/game_utils.h"

#include "framework/utils/gx_utils.h"

namespace marevo {

// Takes a plain draw from the framework's generator and uses a second draw, a coin of 0 or 1, to
// decide whether it turns negative.
bool GameUtils::randomBool() { return GXUtils::randomInt(2) == 1; }

int GameUtils::randomInt(int n) {
    const int value = static_cast<int>(GXUtils::randomInt(n));
    return randomBool() ? -value : value;
}

Vec2 GameUtils::randomPostion(int a, int b) {
    // A b not above a gives a span of 0, never a negative one.
    const auto coordinate = [a, b] {
        const float value = static_cast<float>(a + GXUtils::randomInt(b > a ? b - a : 0));
        return randomBool() ? -value : value;
    };
    // Drawn before y on its own line, because C++ leaves the order of evaluating call arguments
    // open.
    const float x = coordinate();
    return Vec2(x, coordinate());
}

}  // namespace marevo
