#pragma once
// The bag reply and the item requests that name a hero, an item, a hole or bag slots, by command:
//   CMD_S2C_REFESHATTRIB_BAG (17), reply: u8 n, then n times (u8 bag slot, item record of 26 bytes)
//   CMD_C2S_EQUIP_ITEM (51), CMD_C2S_UN_EQUIP_ITEM (52): u8 heroIndex, u8 itemIndex
//   CMD_C2S_SELL_ITEM (53): u8 n, then n bag slots of one byte
//   CMD_C2S_EXPAND_BAG (50): u8 pageId
//   CMD_C2S_STRENGTH_EQUIP (127): bool isHeroEquip, [u8 heroIndex], u8 itemIndex, u8 luckyStone, bool isDiamond
//   CMD_C2S_EQUIP_INLAY (128): bool isHeroEquip, [u8 heroIndex], u8 itemIndex, u8 x 3 stone
//   CMD_C2S_EQUIP_HOLE_ENABLE (129): bool isHeroEquip, [u8 heroIndex], u8 itemIndex, u8 holeIndex, u8 goodsIndex
//   CMS_C2S_OPEN_CHEST (134): u8 goodsIndex
// The hero byte is there only when isHeroEquip is set. Any other command has no body.
//
// A byte field holds 0 to 255, or -1 where it stands for "none" (sent as 0xFF); any other value
// fails the write, so the request is not sent rather than sent truncated.
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/item/EquipMessage.h"

namespace protocol::item {

class BagMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command != ReplyCommand::CMD_S2C_REFESHATTRIB_BAG) return;
        size_t n = input.readUnsignedByte();
        // A count past the body drops the reply before anything of it is read.
        if (n * (1 + EquipMessage::SIZE) > input.bytesAvailable()) throw rt::EofError();
        for (size_t i = 0; i < n; ++i) {
            int32_t slot = input.readUnsignedByte();
            EquipMessage record;
            record.read(input);
            // A slot named twice keeps the later record.
            equipList[slot] = record;
        }
    }

    void write(rt::ByteArray& output) const override {
        switch (_command) {
            case RequestCommand::CMD_C2S_EQUIP_ITEM:
            case RequestCommand::CMD_C2S_UN_EQUIP_ITEM:
                writeU8(output, heroIndex);
                writeU8(output, itemIndex);
                break;
            case RequestCommand::CMD_C2S_SELL_ITEM:
                writeU8(output, static_cast<int64_t>(sellList.size()));
                for (int32_t slot : sellList) writeU8(output, slot);
                break;
            case RequestCommand::CMD_C2S_EXPAND_BAG: writeU8(output, pageId); break;
            case RequestCommand::CMD_C2S_STRENGTH_EQUIP:
                writeItem(output);
                writeU8(output, luckyStone);
                output.writeBoolean(isDiamond);
                break;
            case RequestCommand::CMD_C2S_EQUIP_INLAY:
                writeItem(output);
                for (int32_t slot : stone) writeSlotOrNone(output, slot);
                break;
            case RequestCommand::CMD_C2S_EQUIP_HOLE_ENABLE:
                writeItem(output);
                writeU8(output, holeIndex);
                writeSlotOrNone(output, goodsIndex);
                break;
            case RequestCommand::CMS_C2S_OPEN_CHEST: writeU8(output, goodsIndex); break;
            default: break;
        }
    }

    int size() const override {
        const int hero = isHeroEquip ? 1 : 0;
        switch (_command) {
            case RequestCommand::CMD_C2S_EQUIP_ITEM:
            case RequestCommand::CMD_C2S_UN_EQUIP_ITEM: return 2;
            case RequestCommand::CMD_C2S_SELL_ITEM: return static_cast<int>(sellList.size()) + 1;
            case RequestCommand::CMD_C2S_EXPAND_BAG:
            case RequestCommand::CMS_C2S_OPEN_CHEST: return 1;
            case RequestCommand::CMD_C2S_STRENGTH_EQUIP:
            case RequestCommand::CMD_C2S_EQUIP_HOLE_ENABLE: return 4 + hero;
            case RequestCommand::CMD_C2S_EQUIP_INLAY: return 5 + hero;
            default: return 0;
        }
    }

    int32_t heroIndex = 0;
    int32_t itemIndex = 0;
    std::vector<int32_t> sellList;
    // Read side of the bag reply: the records by bag slot; slots not named are absent.
    std::map<int32_t, EquipMessage> equipList;
    int32_t pageId = 0;
    int32_t luckyStone = 0;
    bool isDiamond = false;
    bool isHeroEquip = false;
    int32_t holeIndex = 0;
    int32_t goodsIndex = 0;
    // For holes 0, 1, 2: the bag slot of the stone to set, -1 for none.
    std::array<int32_t, 3> stone{-1, -1, -1};

private:
    static void writeU8(rt::ByteArray& output, int64_t v) {
        if (v < 0 || v > 255) throw std::out_of_range("BagMessage: " + std::to_string(v) + " does not fit a byte");
        output.writeByte(static_cast<int>(v));
    }
    static void writeSlotOrNone(rt::ByteArray& output, int32_t v) { writeU8(output, v == -1 ? 0xFF : v); }
    void writeItem(rt::ByteArray& output) const {
        output.writeBoolean(isHeroEquip);
        if (isHeroEquip) writeU8(output, heroIndex);
        writeU8(output, itemIndex);
    }
};

}  // namespace protocol::item
