/*
 * Keeps the city's latest records and stores the data an event is about before raising it. During
 * an entry updateBuildingInfo fills the slots and notes the positions named; updateGroundStatus
 * then ends the entry through clearUnreported, which checks the slots against those notes. An
 * entry therefore runs beginEntry, records, plot-state list, in that order. The lookups read the
 * same slots and maps and raise nothing.
 */
#include "model/city/CityDataCache.h"

#include <string>
#include <utility>

#include "controller/StatisticsController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "managers/ConfigDataCache.h"

namespace model::city {

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::FixedBuildingPosition;

void CityDataCache::updateBuildingInfo(const BuildingPtr& msg) {
    if (!msg) return;
    const int32_t pos = msg->position;
    if (pos == FixedBuildingPosition::TOWN_HALL_POSITION) {
        townHall_ = msg;
        auto row = managers::ConfigDataCache::getInstance()->getTownHallByLevel(msg->level);
        // A level without a configuration row keeps the previous count, and an unchanged count
        // raises no event.
        if (row && row->groundCount != groundCount_) {
            groundCount_ = row->groundCount;
            dispatchEvent(events::CityEvent(events::CityEvent::GROUND_COUNT_UPDATE));
        }
    } else if (pos == FixedBuildingPosition::WALL_POSITION) {
        wall_ = msg;
    } else if (pos == FixedBuildingPosition::PORT_POSITION) {
        port_ = msg;
    } else if (isPlot(pos)) {
        // This refers to the slot itself, not to a copy, so the comparison has to come before the
        // slot is overwritten.
        const auto& old = buildingList_[static_cast<size_t>(pos)];
        // With no earlier record nothing is logged, so the first record after CleanUp does not
        // count as an upgrade. An idle level 4 tavern arriving over a held level 3 logs
        // tavern_level_4.
        if (msg->id == BuildingEnum::TAVERN && msg->status == BuildingStatusEnum::IDLE && old && old->level < msg->level)
            controller::StatisticsController::getInstance()->logEvent("tavern_level_" + std::to_string(msg->level));
        buildingList_[static_cast<size_t>(pos)] = msg;
    } else {
        return;  // no such position
    }
    // Reached only by records at a known position, so a dropped record never counts as named.
    if (entryPending_) entryNamed_.insert(pos);
    // An empty plot or a building that is not idle has nothing to collect; the flag goes before
    // the event so that listeners do not read a stale one.
    if (msg->id == 0 || msg->status != BuildingStatusEnum::IDLE) collectFlags_.erase(pos);
    groundStatus_[pos] = msg->landState;
    dispatchEvent(events::CityEvent(events::CityEvent::BUILDING_UPDATE, msg));
    if (msg->id == BuildingEnum::BARRACK && msg->barrackInfo) {
        barrackInfo_[msg->barrackInfo->position] = msg->barrackInfo;
        dispatchEvent(events::CityEvent(events::CityEvent::BARRACK_UPDATE));
    }
}

void CityDataCache::updateGroundStatus(const std::vector<int32_t>& statusList) {
    // List index 0 is plot 1. The states are written before the clearing because each cleared
    // record copies its landState from them.
    for (size_t i = 0; i < statusList.size() && i < 32; ++i) groundStatus_[static_cast<int32_t>(i) + 1] = statusList[i];
    std::vector<BuildingPtr> cleared;
    // The flag drops before any event is raised, and later lists clear nothing until the next
    // beginEntry.
    if (std::exchange(entryPending_, false)) cleared = clearUnreported();
    // All slots are already cleared here, so a listener looking at other plots sees the finished
    // city.
    for (const auto& b : cleared) dispatchEvent(events::CityEvent(events::CityEvent::BUILDING_UPDATE, b));
    dispatchEvent(events::CityEvent(events::CityEvent::GROUND_STATUS_UPDATE));
}

void CityDataCache::beginEntry() {
    collectFlags_.clear();
    entryPending_ = true;
    // An entry cut off before its list leaves names behind, which would shield buildings the new
    // entry does not report.
    entryNamed_.clear();
}

std::vector<CityDataCache::BuildingPtr> CityDataCache::clearUnreported() {
    std::vector<BuildingPtr> cleared;
    auto clear = [&](int32_t p, BuildingPtr& slot) {
        if (!slot || slot->id == 0 || entryNamed_.count(p)) return;
        // A new record is made instead of editing the old one, because others may still hold the
        // shared pointer.
        auto empty = std::make_shared<protocol::city::BuildingMessage>();
        empty->position = p;
        empty->id = 0;
        empty->level = 0;
        empty->status = BuildingStatusEnum::NULL_STATUS;
        empty->landState = getGroundStatus(p);
        slot = empty;
        collectFlags_.erase(p);
        barrackInfo_.erase(p);
        cleared.push_back(empty);
    };
    // The town hall and the wall always stand and are always reported; the port and the plots can
    // lose their building.
    for (int32_t p = 1; p <= 32; ++p) clear(p, buildingList_[static_cast<size_t>(p)]);
    clear(FixedBuildingPosition::PORT_POSITION, port_);
    entryNamed_.clear();
    return cleared;
}

void CityDataCache::updateResourceCollect(int32_t position, bool collectable, int32_t amount) {
    collectFlags_[position] = collectable;
    dispatchEvent(events::CityEvent(events::CityEvent::RESOURCE_STATUS_UPDATE, getBuildingByPosition(position), amount));
}

CityDataCache::BuildingPtr CityDataCache::getBuildingByPosition(int32_t position) const {
    switch (position) {
        case FixedBuildingPosition::TOWN_HALL_POSITION: return townHall_;
        case FixedBuildingPosition::WALL_POSITION: return wall_;
        case FixedBuildingPosition::PORT_POSITION: return port_;
        default: return isPlot(position) ? buildingList_[static_cast<size_t>(position)] : nullptr;
    }
}

std::vector<CityDataCache::BuildingPtr> CityDataCache::getBuildingsByID(int32_t id) const {
    // An empty record takes the place of a missing one, so the single element is never null;
    // getTopLevelBuildingByID returns null in that case.
    auto fixed = [](const BuildingPtr& b) { return b ? b : std::make_shared<protocol::city::BuildingMessage>(); };
    switch (id) {
        case BuildingEnum::TOWN_HALL: return {fixed(townHall_)};
        case BuildingEnum::WALL: return {fixed(wall_)};
        case BuildingEnum::PORT: return {fixed(port_)};
        default: break;
    }
    std::vector<BuildingPtr> out;
    for (const auto& b : buildingList_)
        if (b && b->id == id) out.push_back(b);
    return out;
}

CityDataCache::BuildingPtr CityDataCache::getTopLevelBuildingByID(int32_t id) const {
    switch (id) {
        case BuildingEnum::TOWN_HALL: return townHall_;
        case BuildingEnum::WALL: return wall_;
        case BuildingEnum::PORT: return port_;
        default: break;
    }
    BuildingPtr top;
    // Only a strictly higher level replaces the candidate: levels 3, 5, 5 on plots 2, 4, 9 give
    // plot 4.
    for (const auto& b : buildingList_)
        if (b && b->id == id && (!top || b->level > top->level)) top = b;
    return top;
}

CityDataCache::BarrackPtr CityDataCache::getBarrackInfoByPosition(int32_t position) const {
    auto it = barrackInfo_.find(position);
    return it == barrackInfo_.end() ? nullptr : it->second;
}

int32_t CityDataCache::getGroundStatus(int32_t position) const {
    auto it = groundStatus_.find(position);
    return it == groundStatus_.end() ? 0 : it->second;
}

bool CityDataCache::getResourceStatus(int32_t position) const {
    auto it = collectFlags_.find(position);
    return it != collectFlags_.end() && it->second;
}

int32_t CityDataCache::secondCityOpenLevel() {
    if (secondCityOpenLevel_ == 0)
        secondCityOpenLevel_ = managers::ConfigDataCache::getInstance()->getStaticConfig("secondCityOpenLevel").asInt();
    return secondCityOpenLevel_;
}

int32_t CityDataCache::lotteryOpenLevel() {
    if (lotteryOpenLevel_ == 0)
        lotteryOpenLevel_ = managers::ConfigDataCache::getInstance()->getStaticConfig("lotteryOpenLevel").asInt();
    return lotteryOpenLevel_;
}

void CityDataCache::CleanUp() {
    buildingList_.fill(nullptr);
    townHall_.reset();
    wall_.reset();
    port_.reset();
    barrackInfo_.clear();
    collectFlags_.clear();
    groundStatus_.clear();
    // Starting again from 0, the next account's first town hall record announces a nonzero plot
    // count even when it equals the last account's.
    groundCount_ = 0;
    secondCityOpenLevel_ = 0;
    lotteryOpenLevel_ = 0;
    entryPending_ = false;
    entryNamed_.clear();
}

}  // namespace model::city
