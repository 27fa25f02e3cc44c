#pragma once
// The city's buildings by position. So far what the hero and troop features read; the city screen
// fills the rest from the city replies.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/Event.h"
#include "protocol/city/BuildingMessage.h"
#include "utils/Singleton.h"

namespace model::city {

class CityDataCache : public utils::Singleton<CityDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<CityDataCache>;

public:
    using BuildingPtr = std::shared_ptr<protocol::city::BuildingMessage>;

    // The building of that type with the highest level, or null when the city has none.
    BuildingPtr getTopLevelBuildingByID(int32_t buildingID) const {
        BuildingPtr top;
        for (const auto& [position, building] : buildings_)
            if (building && building->id == buildingID && (!top || building->level > top->level)) top = building;
        return top;
    }
    // Stores a building record at its position.
    void setBuilding(const BuildingPtr& building) {
        if (building) buildings_[building->position] = building;
    }

private:
    CityDataCache() = default;
    std::map<int32_t, BuildingPtr> buildings_;
};

}  // namespace model::city
