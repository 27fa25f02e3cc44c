/*
 * Decodes an army record whose length depends on its first byte: hasTarget() tells read() whether
 * the 12 target bytes follow, and size() relies on the same test.
 */
#include "protocol/army/ArmyDetailMessage.h"

#include "enum/HeroStatusEnum.h"

namespace protocol::army {

bool ArmyDetailMessage::hasTarget(int32_t status) {
    using enums::HeroStatusEnum;
    return status == HeroStatusEnum::STAY_IN_OTHER_PORT || status == HeroStatusEnum::WORLD_EXPEDITION_GOING ||
           status == HeroStatusEnum::WORLD_EXPEDITION_RETURNING || status == HeroStatusEnum::WORLD_RESOURCE_GOING ||
           status == HeroStatusEnum::WORLD_RESOURCE_RETURNING;
}

void ArmyDetailMessage::read(rt::ByteArray& input) {
    status = input.readUnsignedByte();
    // Hero ids are unsigned bytes like everywhere else; only 0xFF marks an empty slot.
    for (auto& id : heroIDs) {
        int32_t raw = input.readUnsignedByte();
        // Real ids run from 0 to 254, so -1 cannot clash with one.
        id = raw == 0xFF ? EMPTY_SLOT : raw;
    }
    if (hasTarget(status)) {
        leaveTime = input.readInt();
        targetX = input.readShort();
        targetY = input.readShort();
        targetID = input.readInt();
    } else {
        // Clears the target of an earlier read when the same object is filled again.
        leaveTime = targetX = targetY = targetID = 0;
    }
}

}  // namespace protocol::army
