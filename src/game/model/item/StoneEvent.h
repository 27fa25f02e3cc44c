#pragma once
// Events of ItemDataCache's stone and smelting-progress lists; no payload.
#include <string>

#include "platform/Event.h"

namespace model::item {

class StoneEvent : public rt::Event {
public:
    static constexpr const char* STONE_LIST_CHANGE = "stone_list_change";
    static constexpr const char* PROGRESS_LIST_CHANGE = "progress_list_change";

    explicit StoneEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace model::item
