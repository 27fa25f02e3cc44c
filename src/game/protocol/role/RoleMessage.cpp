/*
 * Decodes four kinds of player-state reply into one object and encodes the guide step. The command
 * held by the message picks one branch of read, which fills only its own group of fields, so the
 * others keep their earlier values. The two flagged replies store their flag word first, because
 * hasUpdate tests it before a field is taken from the stream. Mission counters are reached by
 * number through missionSlot, which serves both read and mission.
 */
#include "protocol/role/RoleMessage.h"

#include "enum/RoleUpdateFlagEnum.h"
#include "protocol/ReplyCommand.h"
#include "utils/DataUtils.h"

namespace protocol::role {

int32_t* RoleMessage::missionSlot(int n) {
    std::array<int32_t*, 9> all{&mission1, &mission2, &mission3, &mission4, &mission5,
                                &mission6, &mission7, &mission8, &mission9};
    return n >= 1 && n <= 9 ? all[static_cast<size_t>(n - 1)] : nullptr;
}

int32_t RoleMessage::mission(int n) const {
    // The cast lets this const method share missionSlot; the slot is only read here, so the object
    // stays unchanged.
    const int32_t* slot = const_cast<RoleMessage*>(this)->missionSlot(n);
    return slot ? *slot : 0;
}

void RoleMessage::read(rt::ByteArray& in) {
    auto u8 = [&] { return static_cast<int32_t>(in.readUnsignedByte()); };
    auto boolean = [&] { return in.readUnsignedByte() != 0; };
    auto u32 = [&] { return in.readInt(); };
    switch (_command) {
        case ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO: {
            flag_ = in.readInt();
            // The index is the bit number, so the order of this table is the wire order: a flag
            // word of 5 (bits 0 and 2) reads diamond, then stone, and leaves food as it was.
            // Moving an entry would put values into the wrong fields.
            int32_t* wide[] = {&diamond, &food, &stone, &goldCoins, &foodIncrement, &stoneIncrement,
                               &goldCoinsIncrement, &maxFood, &maxStone, &maxGoldCoins, &population, &maxPopulation};
            for (int bit = 0; bit < 12; ++bit)
                if (hasUpdate(1 << bit)) *wide[bit] = u32();
            if (hasUpdate(enums::RoleUpdateFlagEnum::REFESHATTRIB_FRIENDCNT)) friendCount = u8();
            if (hasUpdate(enums::RoleUpdateFlagEnum::REFESHATTRIB_HERONUM)) heroCount = u8();
            if (hasUpdate(enums::RoleUpdateFlagEnum::REFESHATTRIB_BAGNUM)) bagCount = in.readUnsignedShort();
            // n stays within 1-9, so missionSlot gives no null pointer here.
            for (int n = 1; n <= 9; ++n)
                if (hasUpdate(enums::RoleUpdateFlagEnum::mission(n))) *missionSlot(n) = u8();
            break;
        }
        case ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA:
            flag_ = in.readUnsignedShort();
            if (!hasUpdate(enums::RoleUpdateFlagEnum::REFESHATTRIB_KINGDATA)) break;
            headID = u8();
            sex = u8();
            level = u8();
            maxStar = u8();
            star = u8();
            groundCount = u8();
            numAvailableGround = u8();
            experience = u32();
            rank = in.readUnsignedShort();
            worldMapX = in.readShort();
            worldMapY = in.readShort();
            protectTime = u32();
            break;
        case ReplyCommand::CMD_S2C_RET_CHARNAME: roleName = utils::DataUtils::readText(in); break;
        case ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA:
            guideStep = u8();
            numBusyWorkers = u8();
            numWorkers = u8();
            arenaScore = u32();
            lastRelocateTime = in.readUnsignedInt();
            hasInvited = boolean();
            firstChargeStatus = u8();
            bigMapScore = u8();
            hasTrusteeTimes = u8();
            lastLotteryResult = u8();
            lotteryLevel = u8();
            hasBuyLottery = boolean();
            unreadReportCount = u8();
            hasModifyRole = boolean();
            hasModifyAccount = boolean();
            stonePercent = u8();
            vipExp = u32();
            todayCanBuyPotionTimes = u8();
            lastStrengthTime = u32();
            break;
        default: break;
    }
}

void RoleMessage::write(rt::ByteArray& output) const { output.writeByte(guideStep); }

}  // namespace protocol::role
