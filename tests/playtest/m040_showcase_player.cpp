// Presenting the dish: nothing to touch. Look at the finished plate until its photograph has been taken.
#include "player.h"
#include "session.h"
#include "visit_memory.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 40;
constexpr float kLook = 0.2f;
// The game photographs the plate half a second after it begins and ends at once.
constexpr float kPhotographed = 1;

struct Memory : VisitMemory {
    float since = -1;  // when the plate was first seen
};

std::optional<long> admire(Player& player) {
    float& since = visitMemory<Memory>(player).since;
    if (!player.eyes.sees("showNode")) {
        player.hand().wait(kLook);
        return 0;
    }
    const float now = player.session().gameSeconds();
    if (since < 0) since = now;
    if (now - since >= kPhotographed) return std::nullopt;
    player.hand().wait(kLook);
    return 1;
}

const ScenePlayerRegistration kAdmire(SceneKind::Step, kStep, admire);

}  // namespace
}  // namespace marevo::playtest
