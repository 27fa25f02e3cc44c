#pragma once
// The login-streak day and the monthly check-in, by command. Replies: CMD_S2C_DAILYREWARD u8 day;
// CMS_S2C_MONTHLY_CHECKIN u8 monthlyRecheck, u8 checkDays, u8 fiveDaysGet (claimed chests, bit k
// for chest k). Requests: CMS_C2S_GET_MONTHLY_REWARD bool type (true: a re-check-in paid with
// diamonds); CMS_C2S_GET_EVERYFIVEDAY_REWARD u8 chest index (in fiveDaysGet). Any other command
// reads and writes nothing.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::duty {

class DailyRewardMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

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
        return _command == RequestCommand::CMS_C2S_GET_MONTHLY_REWARD ||
                       _command == RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD
                   ? 1
                   : 0;
    }

    uint32_t monthlyRecheck = 0;
    int32_t day = 0;
    int32_t checkDays = 0;
    bool type = false;
    int32_t fiveDaysGet = 0;
};

}  // namespace protocol::duty
