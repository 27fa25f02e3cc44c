/*
 * Reads and writes one building record and works out how much build time is left. The status and
 * the type id, both in the five leading bytes, decide which optional blocks follow, so read(),
 * write() and size() must test them alike and in the same order. The remaining time is not stored:
 * it is derived on request from the record, the server clock and the player's build speed.
 */
#include "protocol/city/BuildingMessage.h"

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"

namespace protocol::city {

void BuildingMessage::read(rt::ByteArray& input) {
    position = input.readUnsignedByte();
    id = input.readByte();
    status = input.readUnsignedByte();
    level = input.readUnsignedByte();
    landState = input.readUnsignedByte();
    // Outside this state the three times are not on the wire, and the fields keep their earlier
    // values.
    if (status == enums::BuildingStatusEnum::UPGRADE) {
        buildingTime = input.readUnsignedInt();
        buildRemainTime = input.readInt();
        lastUpdateTime = input.readUnsignedInt();
    }
    if (id == enums::BuildingEnum::BARRACK) {
        auto info = std::make_shared<BarrackDetailMessage>();
        info->read(input);
        barrackInfo = std::move(info);
    }
}

void BuildingMessage::write(rt::ByteArray& output) const {
    output.writeByte(position);
    output.writeByte(id);
    output.writeByte(status);
    output.writeByte(level);
    output.writeByte(landState);
    if (status == enums::BuildingStatusEnum::UPGRADE) {
        output.writeUnsignedInt(buildingTime);
        output.writeInt(buildRemainTime);
        output.writeUnsignedInt(lastUpdateTime);
    }
    if (id == enums::BuildingEnum::BARRACK) {
        // A barrack without training state still sends a default block, because size() counts it
        // by id alone.
        BarrackDetailMessage empty;
        (barrackInfo ? *barrackInfo : empty).write(output);
    }
}

int BuildingMessage::size() const {
    // An upgrading barrack takes 5 + 12 + 13 = 30 bytes.
    return 5 + (status == enums::BuildingStatusEnum::UPGRADE ? 12 : 0) +
           (id == enums::BuildingEnum::BARRACK ? BarrackDetailMessage::SIZE : 0);
}

BuildingPtr BuildingMessage::clone() const {
    auto copy = std::make_shared<BuildingMessage>();
    // lastUpdateTime stays 0 in the copy, so set it before calling remainTime() on it.
    copy->setCommand(command());
    copy->position = position;
    copy->id = id;
    copy->level = level;
    copy->buildingTime = buildingTime;
    copy->status = status;
    copy->buildRemainTime = buildRemainTime;
    return copy;
}

int32_t BuildingMessage::effectiveBuildSpeed() {
    int32_t speed = model::role::RoleDataCache::getInstance()->buildSpeed();
    return speed > 0 ? speed : 100;
}

int32_t BuildingMessage::remainTime(int32_t buildRemainTime, int32_t lastUpdateTime) {
    // 64-bit: a server clock far from lastUpdateTime must not overflow the product.
    int64_t elapsed = int64_t{model::global::ServerTimeData::currentSeverSeconds()} - lastUpdateTime;
    // With 600 s left, 90 s elapsed and speed 150, done is 135 and 465 s remain.
    int64_t done = elapsed * effectiveBuildSpeed() / 100;  // truncates toward zero
    int64_t left = int64_t{buildRemainTime} - done;
    if (left < INT32_MIN) return INT32_MIN;
    if (left > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(left);
}

int32_t BuildingMessage::remainTime() const {
    return remainTime(buildRemainTime, static_cast<int32_t>(lastUpdateTime));
}

}  // namespace protocol::city
