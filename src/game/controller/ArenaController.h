#pragma once
// The arena's controller. So far only the reminder after entering the game, which posts nothing
// until the arena exists.
#include "utils/Singleton.h"

namespace controller {

class ArenaController : public utils::Singleton<ArenaController> {
    friend class utils::Singleton<ArenaController>;

public:
    // While the arena is closed: a chat line with the time until it opens.
    void getArenaTime() {}

private:
    ArenaController() = default;
};

}  // namespace controller
