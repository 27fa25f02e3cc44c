#pragma once
// A building's state as the server reports it, which also serves as its model. So far the fields
// the hero and troop features read; the city protocol fills the rest.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::city {

class BuildingMessage : public EmptyMessage {
public:
    int32_t position = 0;  // city position
    int32_t id = 0;        // building type (BuildingEnum)
    int32_t level = 0;
};

}  // namespace protocol::city
