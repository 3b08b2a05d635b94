// Noticing that the window was taken away from outside the program.
#pragma once

struct SDL_Window;

namespace marevo {

/// Another program may destroy the game's window (a window manager, a tool that closes windows by force) or cut the
/// program's whole connection to the X server. Xlib's answer to either is a message and exit status 1 in the middle
/// of a frame; a child's game ends quietly instead, with its progress on the disk and status 0. Only X windows can be
/// lost this way; elsewhere nothing is watched and the window is never lost.
namespace window_loss {

/// Before SDL opens its display: takes Xlib's error handlers, so that SDL's own one hands errors on to them. A lost
/// connection cannot be drawn on, nor its window and context torn down (the server has freed them, and SDL would
/// wait for its answers for ever): the program ends at once, with status 0, after `keepProgress`.
void watchErrors(void (*keepProgress)());
/// Once the window exists: which window is the game's.
void watch(SDL_Window* window);
/// True once another program destroyed the window: the frame loop ends as for a closed window, and every later X
/// error is the window's teardown and passes quietly.
bool isLost();

}  // namespace window_loss
}  // namespace marevo
