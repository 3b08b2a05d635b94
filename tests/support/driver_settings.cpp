// How every test program and playtest run asks the software GL driver to work, set before any view exists. It keeps
// no shader cache on disk, whose thread of its own ends when its context goes, and it draws on the calling thread:
// tests run side by side on every core already, so the driver's own threads would only crowd them; and threads of
// the driver that wind down while the leak checker stops the world to scan it bring the checker itself down, and
// the driver's own locks are not ours for the thread checker.
#include <cstdlib>

namespace marevo::test {
namespace {

const bool kDriverSettings = [] {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    // No test needs a sound card: unless told otherwise, sound goes to the silent device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
}  // namespace marevo::test
