#pragma once
// An order for one marching army (recall it, hurry it, withdraw a reinforcement): u8 army index;
// 1 byte.
#include "protocol/EmptyMessage.h"

namespace protocol::worldMap {

class WorldMapRetreatMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;
    WorldMapRetreatMessage(int command, int army) : EmptyMessage(command), army(army) {}

    void write(rt::ByteArray& output) const override { output.writeByte(army); }
    int size() const override { return 1; }

    int army = 0;
};

}  // namespace protocol::worldMap
