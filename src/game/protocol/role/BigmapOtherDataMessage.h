#pragma once
// The world-map other data (reply 101): physicalPower as s16.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::role {

class BigmapOtherDataMessage : public EmptyMessage {
public:
    int32_t physicalPower = 0;

    void read(rt::ByteArray& input) override { physicalPower = input.readShort(); }
};

}  // namespace protocol::role
