// The GL driver outlives the views that use it.
#pragma once

namespace marevo {

/// Once a context exists, keeps the driver's libraries loaded until the program ends. A view that closes its
/// video subsystem would otherwise unload and reload the whole driver each time, which is slow, and leave any
/// checker of the program's memory unable to name what the driver allocated.
void keepGraphicsDriverLoaded();

}  // namespace marevo
