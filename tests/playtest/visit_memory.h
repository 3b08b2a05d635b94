// What a scene's player keeps from one look to the next, for as long as one visit of the scene lasts.
#pragma once

#include "player.h"
#include "session.h"

namespace marevo::playtest {

/// The fields every such memory starts with; a player's own memory adds what it keeps.
struct VisitMemory {
    int run = 0;  // the session's serial
    int visit = 0;
    float lastLook = 0;
};

/// The player's memory of type `Memory` (one for each type), fresh for a new run, a new visit of the scene, or an
/// earlier run's clock.
template <class Memory>
Memory& visitMemory(Player& player) {
    static Memory memory;
    const Session* session = &player.session();
    if (memory.run != session->serial() || memory.visit != player.visit() || session->gameSeconds() < memory.lastLook) {
        memory = Memory{};
        memory.run = session->serial();
        memory.visit = player.visit();
    }
    memory.lastLook = session->gameSeconds();
    return memory;
}

}  // namespace marevo::playtest
