// The context every view asks for, and the GL driver kept loaded for the rest of the process once one is made.
#include "engine/scene/graphics_driver.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace marevo {
namespace {

// The libraries that make up a GL driver on a desktop: the vendor's EGL and GL, the DRI driver, and the compilers
// that it loads.
bool isDriverPart(std::string_view path) {
    for (std::string_view part : {"/dri/", "libEGL_", "libGLX_", "libgallium", "libLLVM", "libglapi", "libvulkan"}) {
        if (path.find(part) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

void askForGles2Context(const GLContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void keepGraphicsDriverLoaded() {
    static bool kept = false;
    if (kept) return;
    kept = true;
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            if (info->dlpi_name && isDriverPart(info->dlpi_name)) {
                static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &loaded);
    // Opening a loaded library again with RTLD_NODELETE keeps it mapped after its last close.
    for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace marevo
