// The GL driver: the context that every view asks it for, and a driver that outlives the views that use it.
#pragma once

namespace marevo {

/// The bits a game asks of its GL context's buffers before its window is made.
struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};

/// Asks SDL, before a window is made, for what every view draws with: a double-buffered OpenGL ES 2 context with
/// the buffers of the attributes (by default 8 bits a colour and of alpha, a 24-bit depth buffer and an 8-bit
/// stencil).
void askForGles2Context(const GLContextAttributes& attributes = {});

/// Once a context exists, keeps the driver's libraries loaded until the program ends. A view that closes its
/// video subsystem would otherwise unload and reload the whole driver each time, which is slow, and leave any
/// checker of the program's memory unable to name what the driver allocated.
void keepGraphicsDriverLoaded();

}  // namespace marevo
