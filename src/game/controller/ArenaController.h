#pragma once
// The arena: join and quit requests, the open and closed notices (kept in
// CardBattleDataCache::isArenaTime), arena battles and their ends handed to the battle data, the
// reward tip, and the reminder, after entering the game, of how long until the arena opens
// (08:30 and 18:30 on the server clock read in the device's time zone), posted as a world-chat
// line of the local history.
#include <cstdint>

#include "utils/Singleton.h"

namespace protocol {
class EmptyMessage;
class ResultMessage;
}  // namespace protocol
namespace protocol::arena {
class ArenaMessage;
}
namespace protocol::cardBattle {
class BattleEndMessage;
class PVPBattleMessage;
}  // namespace protocol::cardBattle

namespace controller {

class ArenaController : public utils::Singleton<ArenaController> {
    friend class utils::Singleton<ArenaController>;

public:
    static constexpr uint32_t SUCCESS_COLOR = 0x00FF00;

    bool joinArena(int32_t armyIndex);
    // Asks for confirmation first; nothing without an army in the arena.
    void quitArena();
    // Posts the opening reminder; nothing while the arena is open.
    void getArenaTime();
    // Seconds from `nowMs` (server clock) to the next opening; 0 while it is just open.
    static int32_t secondsToOpening(int64_t nowMs);

    void onArenaStart(protocol::EmptyMessage& message);
    void onArenaEndForAll(protocol::EmptyMessage& message);
    void onArenaReward(protocol::arena::ArenaMessage& message);
    void onArenaResult(protocol::ResultMessage& message);
    void onPVPStart(protocol::cardBattle::PVPBattleMessage& message);
    void onPVPEnd(protocol::cardBattle::BattleEndMessage& message);

private:
    ArenaController();
};

}  // namespace controller
