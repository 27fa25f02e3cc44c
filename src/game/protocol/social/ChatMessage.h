#pragma once
// One chat line, shared by the history and the views.
//   reply   CMD_S2C_TALK  s16 senderX, s16 senderY, u8 channel, u32 senderID, [u32 targetID on a
//                         whisper], u32 time, u8 n, n bytes UTF-8 content
//   reply   CMD_S2C_TALK_WHISPER  u32 targetID
//   request CMD_C2S_TALK  u8 channel, [u32 targetID on a whisper], u8 n, n bytes UTF-8 content
#include <cstdint>
#include <string>

#include "enum/ChatChannelEnum.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::social {

class ChatMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_TALK_WHISPER) {
            targetID = input.readInt();
            return;
        }
        if (_command != ReplyCommand::CMD_S2C_TALK) return;
        senderX = input.readShort();
        senderY = input.readShort();
        channel = input.readUnsignedByte();
        senderID = input.readInt();
        if (channel == enums::ChatChannelEnum::WHISPER) targetID = input.readInt();
        time = input.readInt();
        content = utils::DataUtils::readText(input);
    }
    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_TALK) return;
        output.writeByte(channel);
        if (channel == enums::ChatChannelEnum::WHISPER) output.writeInt(targetID);
        utils::DataUtils::writeText(output, content);
    }
    int size() const override {
        if (_command != RequestCommand::CMD_C2S_TALK) return 0;
        const int text = static_cast<int>(utils::DataUtils::wireText(content).size());
        return text + (channel == enums::ChatChannelEnum::WHISPER ? 6 : 2);
    }

    int32_t senderID = 0;  // 0 for a line of the system
    int32_t time = 0;      // server time in seconds
    int32_t channel = 0;
    int32_t senderX = 0;
    int32_t senderY = 0;
    std::string content;
    int32_t targetID = 0;
};

}  // namespace protocol::social
