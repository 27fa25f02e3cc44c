#pragma once
// Soldier allocation requests: CMD_C2S_PEIBING (u8 hero id, u32 unit id, u32 count; 9 bytes) and
// CMD_C2S_AUTO_PEIBING_ARMY (u8 army index; 1 byte). Any other command has an empty body.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::hero {

class AllocateUnitMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_PEIBING) {
            output.writeByte(heroIndex);
            output.writeInt(unitID);
            output.writeInt(unitCount);
        } else if (_command == RequestCommand::CMD_C2S_AUTO_PEIBING_ARMY) {
            output.writeByte(armyIndex);
        }
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_PEIBING) return 9;
        if (_command == RequestCommand::CMD_C2S_AUTO_PEIBING_ARMY) return 1;
        return 0;
    }

    int32_t heroIndex = 0;
    int32_t unitID = 0;
    int32_t unitCount = 0;
    int32_t armyIndex = 0;
};

}  // namespace protocol::hero
