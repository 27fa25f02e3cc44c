#pragma once
// The base section of a player-info reply. By id: u8 sex, u8 head, u8 n, n bytes UTF-8 name. By
// name: u8 sex, u8 head, u32 player id, u8 n, n bytes UTF-8 name. The section is given the command
// of its reply and reads that reply's layout.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "utils/DataUtils.h"

namespace protocol::social {

class PlayerBaseInfo : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        sex = input.readUnsignedByte();
        head = input.readUnsignedByte();
        if (_command == ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME) id = input.readInt();
        name = utils::DataUtils::readText(input);
    }

    int32_t id = 0;
    int32_t sex = 0;
    int32_t head = 0;
    std::string name;
};

}  // namespace protocol::social
