#pragma once
// The arena requests. So far only leaving the arena queue.
#include "utils/Singleton.h"

namespace controller {

class ArenaController : public utils::Singleton<ArenaController> {
    friend class utils::Singleton<ArenaController>;

public:
    // With an army in the arena: asks EXIT_ARENA_CONFIRM, and on yes sends CMD_C2S_CANCEL_ARENA.
    // Nothing without one.
    void quitArena();

private:
    ArenaController() = default;
};

}  // namespace controller
