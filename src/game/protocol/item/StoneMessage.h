#pragma once
// Stone smelting: CMD_C2S_MAKE_SSTONE (130) request: bool useDiamond, u8 guide (the tutorial's tap
// count, else 0); CMD_S2C_PROGRESS_LIST_CHANGE (110) reply: s32 Step (the smelting value gained
// before the multiplier), s32 Crit (the multiplier, 1 = no critical). Other commands: no body.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::item {

class StoneMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command != ReplyCommand::CMD_S2C_PROGRESS_LIST_CHANGE) return;
        Step = input.readInt();
        Crit = input.readInt();
    }
    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_MAKE_SSTONE) return;
        if (guide < 0 || guide > 255) throw std::out_of_range("StoneMessage: guide " + std::to_string(guide));
        output.writeBoolean(useDiamond);
        output.writeByte(guide);
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_MAKE_SSTONE) return 2;
        if (_command == ReplyCommand::CMD_S2C_PROGRESS_LIST_CHANGE) return 8;
        return 0;
    }

    bool useDiamond = false;
    int32_t guide = 0;
    int32_t Step = 0;
    int32_t Crit = 0;
};

}  // namespace protocol::item
