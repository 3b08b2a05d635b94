// OpenGL ES 2, the one drawing interface of the engine.
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace marevo {

/// Logs one error line naming `where` when GL reports an error, and answers whether there was none.
bool checkGl(const char* where);

}  // namespace marevo
