// Presenting the dish: nothing to touch. Look at the finished plate until its photograph has been taken.
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "session.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 40;
constexpr float kLook = 0.2f;
// The game photographs the plate half a second after it begins and ends at once.
constexpr float kPhotographed = 1;

std::optional<long> admire(Player& player) {
    static WeakRef<Scene> seenIn;  // weakly: a later scene may be built where this one was
    static float since = -1;
    Scene* scene = Director::instance().getRunningScene();
    if (scene != seenIn.get()) seenIn = scene, since = -1;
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
