// A plain page that playtest puts in the island's place to offer one dish, with the page frame around it.
#pragma once

#include "core/game_types.h"
#include "core/p_base.h"

#include <cstdint>

namespace marevo {

/// Its own ground and one big button "go" that leads on, inside the real page frame. Where the button leads is read
/// when the page is built.
class StandInPage final : public PBase {
public:
    struct Kind {
        GameNumber number;
        const char* layout;
        GameNumber next;
        intptr_t nextDatum;
    };

    static Node* create(const Kind& kind, void* datum);
    explicit StandInPage(const Kind& kind) : _kind(kind) {}

    GameNumber getGameNumber() override { return _kind.number; }
    bool init() override;

private:
    Kind _kind;
};

}  // namespace marevo
