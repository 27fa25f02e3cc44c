/*
 * Asks for a page of alliances and decodes the reply. The command decides which half is active:
 * read() ignores everything but the list reply, while write() and size() produce a body for the
 * list request alone. Each record is decoded by its own AllianceMessage.
 */
#pragma once
// One page of the alliance list.
//   request CMD_C2S_ASK_GUILD_LIST  u16 startIndex (from 0), u8 count (alliances wanted)
//   reply   CMD_S2C_RET_GUILD_LIST  u16 allCount, u8 count, then count list records
#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/alliance/AllianceMessage.h"

namespace protocol::alliance {

class AllianceListMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command != ReplyCommand::CMD_S2C_RET_GUILD_LIST) return;
        allCount = input.readUnsignedShort();
        const size_t n = input.readUnsignedByte();
        for (size_t i = 0; i < n; ++i) {
            // The command picks the layout in AllianceMessage::read(); one it does not handle
            // would consume no bytes and misalign the records after it.
            auto record = std::make_shared<AllianceMessage>(ReplyCommand::CMD_S2C_RET_GUILD_LIST);
            record->read(input);
            allianceList.push_back(std::move(record));
        }
        // After a reply this is the number of records received, including any with id 0.
        count = static_cast<int32_t>(n);
    }
    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_ASK_GUILD_LIST) return;
        output.writeShort(startIndex);
        output.writeByte(count);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_ASK_GUILD_LIST ? 3 : 0; }

    int32_t startIndex = 0;
    int32_t count = 0;
    int32_t allCount = 0;
    std::vector<std::shared_ptr<AllianceMessage>> allianceList;
};

}  // namespace protocol::alliance
