#pragma once
// The city as the game server keeps it: one record per position (plots 1-32, port 37, wall 38,
// town hall 39), the barracks' training states, which resource buildings can be collected, the
// plot states and the number of plots the town hall's level opens. Fed only by CityController's
// reply handlers; every change is announced with a CityEvent.
//
// At an entry into the game the server reports the whole city: a record for every building, one
// message each, and then the plot states. So after beginEntry the entry's first plot-state list
// closes the entry's records: a plot (or the port) holding a building that no record since
// beginEntry named lost it, and gets the record of a cleared plot (type 0, level 0, status NULL),
// announced like any record. What is held stays shown until that list comes; records and lists in
// play merge as always.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "events/CityEvent.h"
#include "platform/Event.h"
#include "protocol/city/BarrackDetailMessage.h"
#include "protocol/city/BuildingMessage.h"
#include "utils/Singleton.h"

namespace model::city {

class CityDataCache : public utils::Singleton<CityDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<CityDataCache>;

public:
    using BuildingPtr = protocol::city::BuildingPtr;
    using BarrackPtr = std::shared_ptr<protocol::city::BarrackDetailMessage>;

    // Stores a record at its position. A record at no known position (not 1-32 or 37-39) is
    // dropped.
    void updateBuildingInfo(const BuildingPtr& msg);
    // States of plots 1 up, in order; plots past the list (and past 32) are left as they were. The
    // entry's first list also clears the buildings the entry did not report (see above): their
    // records are announced first, the list last.
    void updateGroundStatus(const std::vector<int32_t>& statusList);
    void updateResourceCollect(int32_t position, bool collectable, int32_t amount = 0);

    BuildingPtr getBuildingByPosition(int32_t position) const;
    // For the town hall, wall and port one entry, the stored record (an empty record before one
    // arrived); for other types every plot record of that type, in position order.
    std::vector<BuildingPtr> getBuildingsByID(int32_t id) const;
    // The highest building of a type (the lowest position among equal levels); none without one.
    BuildingPtr getTopLevelBuildingByID(int32_t id) const;
    BarrackPtr getBarrackInfoByPosition(int32_t position) const;
    int32_t getGroundStatus(int32_t position) const;
    bool getResourceStatus(int32_t position) const;

    // Plot records by position (index 0 unused); absent entries are null.
    const std::array<BuildingPtr, 33>& buildingList() const { return buildingList_; }
    const BuildingPtr& townHall() const { return townHall_; }
    const BuildingPtr& wall() const { return wall_; }
    const BuildingPtr& port() const { return port_; }
    int32_t groundCount() const { return groundCount_; }
    // Town-hall levels from the static configuration; 0 (looked up again next time) when missing.
    int32_t secondCityOpenLevel();
    int32_t lotteryOpenLevel();

    // Logout: forgets every record (the town hall, wall and port too, so that the next account
    // does not see the last one's), the training states, flags and plot states, and the open
    // levels. Raises nothing.
    void CleanUp();
    // A new entry into the game begins: its records and its first plot-state list are the whole
    // city. The entry also notices each building that has something to collect, and nothing for
    // the others, so the flags held from the earlier line are forgotten at once (a collection whose
    // answer was lost with it stays collectable otherwise). Raises nothing: the city redraws its
    // collect icons on the entry's resource refresh.
    void beginEntry();

private:
    CityDataCache() = default;
    static bool isPlot(int32_t position) { return position >= 1 && position <= 32; }
    // The entry's records are in: every plot or port building none of them named is cleared.
    // Returns the cleared records, in position order.
    std::vector<BuildingPtr> clearUnreported();

    std::array<BuildingPtr, 33> buildingList_{};
    BuildingPtr townHall_, wall_, port_;
    std::map<int32_t, BarrackPtr> barrackInfo_;
    std::map<int32_t, bool> collectFlags_;
    std::map<int32_t, int32_t> groundStatus_;
    int32_t groundCount_ = 0;
    int32_t secondCityOpenLevel_ = 0;
    int32_t lotteryOpenLevel_ = 0;
    // Between beginEntry and the entry's plot-state list: the positions the entry's records named.
    bool entryPending_ = false;
    std::set<int32_t> entryNamed_;
};

}  // namespace model::city
