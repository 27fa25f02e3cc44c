#pragma once
// The server took an attack order (CMD_S2C_ATTACK_BIGMAP_POS_APPLY): a one-byte body, read and
// not used.
#include "protocol/EmptyMessage.h"

namespace protocol::worldMap {

class WorldMapAttackMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override { (void)input.readUnsignedByte(); }
};

}  // namespace protocol::worldMap
