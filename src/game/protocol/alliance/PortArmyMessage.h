#pragma once
// CMD_S2C_REFESHATTRIB_PORT_J: u8 status, u8 count, then count times a hero record and the s32 id
// of the player who sent that hero. heroList and playerIDs are parallel.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/hero/HeroDetailMessage.h"

namespace protocol::alliance {

class PortArmyMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        status = input.readUnsignedByte();
        const size_t count = input.readUnsignedByte();
        for (size_t i = 0; i < count; ++i) {
            hero::HeroDetailMessage record;
            record.read(input);
            heroList.push_back(std::move(record));
            playerIDs.push_back(input.readInt());
        }
    }

    int32_t status = 0;
    std::vector<hero::HeroDetailMessage> heroList;
    std::vector<int32_t> playerIDs;
};

}  // namespace protocol::alliance
