#pragma once
// Events of ItemDataCache: per-slot changes, the bag list as a whole, and an opened chest.
// `item` is the item concerned or none; `rewardNum` the amount a chest gave.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace model::item {

class EquipVo;

class ItemEvent : public rt::Event {
public:
    static constexpr const char* ITEM_ADDED = "item_added";
    static constexpr const char* ITEM_UPDATE = "item_update";
    static constexpr const char* ITEM_REMOVED = "item_removed";
    static constexpr const char* BAG_LIST_CHANGE = "bag_list_change";
    static constexpr const char* BOX_OPEN = "box_open";

    explicit ItemEvent(std::string type, std::shared_ptr<EquipVo> item = nullptr, uint32_t rewardNum = 0)
        : rt::Event(std::move(type)), item(std::move(item)), rewardNum(rewardNum) {}

    std::shared_ptr<EquipVo> item;
    uint32_t rewardNum = 0;
};

}  // namespace model::item
