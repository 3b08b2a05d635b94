// Starts the game: the host makes its application here.
#include "core/game_application.h"

#include <memory>

namespace marevo {
namespace {

const bool registered = [] {
    Application::registerFactory([] { return std::make_unique<GameApplication>(); });
    return true;
}();

}  // namespace
}  // namespace marevo
