#include "engine/base/application.h"

namespace marevo {
namespace {

// A function-local static: registrations run from other files' static objects, in no set order.
Application::Factory& registered() {
    static Application::Factory factory;
    return factory;
}

}  // namespace

void Application::registerFactory(Factory factory) { registered() = std::move(factory); }

std::unique_ptr<Application> Application::createRegistered() {
    const Factory& factory = registered();
    return factory ? factory() : nullptr;
}

}  // namespace marevo
