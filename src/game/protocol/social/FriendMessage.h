#pragma once
// CMD_S2C_REFESHATTRIB_FRIEND: u8 count, then count entries of u8 slot number and a friend record.
#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/social/FriendDetailMessage.h"

namespace protocol::social {

class FriendMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        const size_t count = input.readUnsignedByte();
        for (size_t i = 0; i < count; ++i) {
            const int32_t slot = input.readUnsignedByte();
            FriendDetailMessage record;
            record.read(input);
            friends.emplace_back(slot, std::move(record));
        }
    }

    // (slot, record) in the order of the reply.
    std::vector<std::pair<int32_t, FriendDetailMessage>> friends;
};

}  // namespace protocol::social
