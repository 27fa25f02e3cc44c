#pragma once
// The battle wait notice: battleID u32, the battle just fought, which the next world-map start
// names as its lastBattleID.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class WorldMapBattleMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override { battleID = input.readInt(); }

    int32_t battleID = 0;
};

}  // namespace protocol::cardBattle
