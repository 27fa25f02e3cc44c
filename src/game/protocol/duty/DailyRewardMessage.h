#pragma once
// The check-in and the login-streak day, by command: 58 reads u8 day; 111 reads u8 re-check-ins
// bought, u8 check-in days, u8 claimed-chest bits; 135 writes bool type (true: a re-check-in paid
// with diamonds); 136 writes u8 chest index. Any other command reads and writes nothing.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::duty {

class DailyRewardMessage : public EmptyMessage {
public:
    DailyRewardMessage() = default;
    explicit DailyRewardMessage(int command) : EmptyMessage(command) {}

    uint32_t monthlyRecheck = 0;
    int32_t day = 0;
    int32_t checkDays = 0;
    bool type = false;
    int32_t fiveDaysGet = 0;

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_DAILYREWARD) {
            day = input.readUnsignedByte();
        } else if (_command == ReplyCommand::CMS_S2C_MONTHLY_CHECKIN) {
            monthlyRecheck = input.readUnsignedByte();
            checkDays = input.readUnsignedByte();
            fiveDaysGet = input.readUnsignedByte();
        }
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMS_C2S_GET_MONTHLY_REWARD) output.writeBoolean(type);
        else if (_command == RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD) output.writeByte(fiveDaysGet);
    }
    int size() const override {
        return _command == RequestCommand::CMS_C2S_GET_MONTHLY_REWARD || _command == RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD
                   ? 1
                   : 0;
    }
};

}  // namespace protocol::duty
