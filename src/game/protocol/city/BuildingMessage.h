#pragma once
// One building or plot as the server reports it (CMD_S2C_RET_BUILDDATA), and the building model
// every city view and building window holds. Wire order: u8 position, s8 type id, u8 status,
// u8 level, u8 plot state; while upgrading u32 buildingTime, s32 buildRemainTime, u32
// lastUpdateTime; for a barrack its 13-byte training state.
#include <cstdint>
#include <memory>

#include "protocol/EmptyMessage.h"
#include "protocol/city/BarrackDetailMessage.h"

namespace protocol::city {

class BuildingMessage;
using BuildingPtr = std::shared_ptr<BuildingMessage>;

class BuildingMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;

    // A new record with position, id, level, buildingTime, status and buildRemainTime; plot state,
    // lastUpdateTime and the barrack's state are not copied.
    BuildingPtr clone() const;
    // Seconds of work left now: buildRemainTime less the server seconds since lastUpdateTime at
    // the player's build speed (0 or less: finished). A speed of 0 or less, before the first king
    // record, counts as 100.
    int32_t remainTime() const;
    static int32_t remainTime(int32_t buildRemainTime, int32_t lastUpdateTime);
    // The build speed the remaining-time rule uses, in percent.
    static int32_t effectiveBuildSpeed();

    int32_t position = 0;
    int32_t id = 0;
    int32_t status = 0;
    int32_t level = 0;
    int32_t landState = 0;
    uint32_t buildingTime = 0;
    int32_t buildRemainTime = 0;
    uint32_t lastUpdateTime = 0;
    std::shared_ptr<BarrackDetailMessage> barrackInfo;
};

}  // namespace protocol::city
