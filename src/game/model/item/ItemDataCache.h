#pragma once
// The player's bag: one EquipVo per occupied bag slot, refilled in place while its slot stays
// occupied and dropped when the slot empties. A bag reply is applied whole, then announced: added,
// updated and removed items in slot order each, then BAG_LIST_CHANGE when a slot gained an item or
// any record with id 0 came. The bag's size is the role's (RoleDataCache::bagCount), not the cache's.
//
// The bag belongs to the role that entered the game: when another role comes in, the bag is
// emptied before anything of it is read or changed; the same role keeps it.
//
// At an entry into the game the server lists the whole bag (the occupied slots only). So after
// beginEntry the next bag reply replaces the bag: a slot it does not name is emptied, as if it had
// come with id 0. The bag stays shown until that list comes; later replies change slot by slot.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/item/EquipVo.h"
#include "platform/Event.h"
#include "protocol/item/EquipMessage.h"
#include "utils/Singleton.h"

namespace model::item {

class ItemDataCache : public utils::Singleton<ItemDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<ItemDataCache>;

public:
    using EquipPtr = std::shared_ptr<EquipVo>;

    // A new entry into the game begins: the next bag reply is the whole bag.
    void beginEntry() { entryPending_ = true; }
    // Applies one bag reply: records by bag slot.
    void updateItemList(const std::map<int32_t, protocol::item::EquipMessage>& list);
    // The occupied slots' items in slot order (a new list).
    std::vector<EquipPtr> allEquips();

    // Stone and smelting-progress lists, replaced entry by entry, each followed by its StoneEvent.
    void updateStoneList(const std::map<int32_t, int32_t>& list);
    void updateProgressList(const std::map<int32_t, int32_t>& list);
    const std::map<int32_t, int32_t>& stoneList() const { return stoneList_; }
    const std::map<int32_t, int32_t>& progressList() const { return progressList_; }

    // Announces an opened chest (ItemEvent::BOX_OPEN with the amount it gave).
    void dispatchBoxOpen(uint32_t rewardNum);

private:
    ItemDataCache() = default;
    // Empties the bag when another role than the bag's own has entered; true when that dropped items.
    bool ensureRole();

    std::vector<EquipPtr> bag_;
    std::map<int32_t, int32_t> stoneList_;
    std::map<int32_t, int32_t> progressList_;
    int32_t roleID_ = 0;
    bool entryPending_ = false;
};

}  // namespace model::item
