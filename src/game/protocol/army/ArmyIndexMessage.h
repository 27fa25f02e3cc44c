#pragma once
// Requests that name one army and nothing else (recall a march, hurry it, recall a reinforcement):
// u8 army index; 1 byte.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::army {

class ArmyIndexMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override { output.writeByte(armyIndex); }
    int size() const override { return 1; }

    int32_t armyIndex = 0;
};

}  // namespace protocol::army
