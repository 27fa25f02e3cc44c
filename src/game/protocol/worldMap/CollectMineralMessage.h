#pragma once
// The port's boat resources.
//   CMD_S2C_MINERAL_RESOURCE_COLLECTABLE: bool food, bool stone, bool gold (collectable now).
//   CMD_S2C_RES_COLLECTABLE_OK: u32 gold, u32 food, u32 stone (the amounts collected; note the order).
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"

namespace protocol::worldMap {

class CollectMineralMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_MINERAL_RESOURCE_COLLECTABLE) {
            foodCanCollect = input.readBoolean();
            stoneCanCollect = input.readBoolean();
            goldCanCollect = input.readBoolean();
        } else if (_command == ReplyCommand::CMD_S2C_RES_COLLECTABLE_OK) {
            goldNum = input.readInt();
            foodNum = input.readInt();
            stoneNum = input.readInt();
        }
    }

    bool foodCanCollect = false;
    bool stoneCanCollect = false;
    bool goldCanCollect = false;
    int foodNum = 0;
    int goldNum = 0;
    int stoneNum = 0;
};

}  // namespace protocol::worldMap
