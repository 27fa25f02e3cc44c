#pragma once
// One friend record of CMD_S2C_REFESHATTRIB_FRIEND: u32 id (0 or 0xFFFFFFFF: an empty slot, nothing
// follows), u8 headID, u8 sex, u8 level, u8 isOnline, u16 rank, u8 n + n bytes UTF-8 name, s16
// guildID, and u8 n + n bytes UTF-8 guildName only when guildID is neither 0 nor -1.
// Also the add and delete requests: CMD_C2S_ADD_FRIEND u32 player id; CMD_C2S_DEL_FRIEND u8 slot.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::social {

class FriendDetailMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    bool isEmpty() const { return id == 0 || id == -1; }

    void read(rt::ByteArray& input) override {
        id = input.readInt();
        if (isEmpty()) return;
        headID = input.readUnsignedByte();
        sex = input.readUnsignedByte();
        level = input.readUnsignedByte();
        isOnline = input.readUnsignedByte() != 0;
        rank = input.readUnsignedShort();
        name = utils::DataUtils::readText(input);
        guildID = input.readShort();
        if (guildID != 0 && guildID != -1) guildName = utils::DataUtils::readText(input);
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_ADD_FRIEND) output.writeInt(id);
        if (_command == RequestCommand::CMD_C2S_DEL_FRIEND) output.writeByte(id & 0xFF);
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_ADD_FRIEND) return 4;
        if (_command == RequestCommand::CMD_C2S_DEL_FRIEND) return 1;
        return 0;
    }

    int32_t id = 0;
    int32_t headID = 0;
    int32_t sex = 0;
    int32_t level = 0;
    bool isOnline = false;
    int32_t rank = 0;
    std::string name;
    int32_t guildID = 0;
    std::string guildName;
};

}  // namespace protocol::social
