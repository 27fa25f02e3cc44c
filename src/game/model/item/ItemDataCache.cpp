/*
 * Applies server replies to the bag and the stone lists and tells listeners what changed. A bag
 * reply first settles whose bag it is, then changes the slots while collecting the affected items,
 * and sends its events last. Listeners thus find the whole reply applied, whichever event they
 * react to.
 */
#include "model/item/ItemDataCache.h"

#include <utility>

#include "model/item/ItemEvent.h"
#include "model/item/StoneEvent.h"
#include "model/login/LoginDataCache.h"

namespace model::item {

bool ItemDataCache::ensureRole() {
    int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    // Between a logout and the next login there is no role: the bag waits for it.
    if (role == 0 || role == roleID_) return false;
    bool dropped = false;
    // A roleID_ of 0 means the bag has no owner yet, so the first role takes it over without
    // emptying it.
    if (roleID_ != 0) {
        for (const auto& item : bag_) dropped = dropped || item != nullptr;
        bag_.clear();
    }
    roleID_ = role;
    return dropped;
}

void ItemDataCache::updateItemList(const std::map<int32_t, protocol::item::EquipMessage>& reply) {
    bool listChanged = ensureRole();
    // The entry's bag names every occupied slot: the held slots it leaves out are emptied.
    std::map<int32_t, protocol::item::EquipMessage> whole;
    // Reads and lowers the flag in one step, so that only one reply after beginEntry counts as the
    // whole bag.
    const bool entry = std::exchange(entryPending_, false);
    if (entry) {
        whole = reply;
        // try_emplace leaves named slots untouched. With slots 0, 1 and 4 held and a reply naming
        // 1 and 2, slots 0 and 4 are added for emptying.
        for (size_t at = 0; at < bag_.size(); ++at)
            if (bag_[at]) whole.try_emplace(static_cast<int32_t>(at));
    }
    const auto& list = entry ? whole : reply;
    std::vector<EquipPtr> added, updated, removed;
    for (const auto& [slot, record] : list) {
        // Must precede the cast, which would turn a negative slot into a huge index.
        if (slot < 0) continue;
        const auto at = static_cast<size_t>(slot);
        if (record.id == 0) {
            listChanged = true;
            if (at < bag_.size() && bag_[at]) {
                // Keeps the item alive for its ITEM_REMOVED event after the slot lets go of it.
                removed.push_back(bag_[at]);
                bag_[at].reset();
            }
            continue;
        }
        // Grow before taking the reference below, since resize may move the elements.
        if (at >= bag_.size()) bag_.resize(at + 1);
        EquipPtr& item = bag_[at];
        if (!item) {
            listChanged = true;
            item = std::make_shared<EquipVo>();
            item->index = slot;
            added.push_back(item);
        } else {
            updated.push_back(item);
        }
        item->changeFromEquipMessage(&record);
    }
    while (!bag_.empty() && !bag_.back()) bag_.pop_back();

    for (auto& item : added) dispatchEvent(ItemEvent(ItemEvent::ITEM_ADDED, item));
    for (auto& item : updated) dispatchEvent(ItemEvent(ItemEvent::ITEM_UPDATE, item));
    for (auto& item : removed) dispatchEvent(ItemEvent(ItemEvent::ITEM_REMOVED, item));
    if (listChanged) dispatchEvent(ItemEvent(ItemEvent::BAG_LIST_CHANGE));
}

// Empty slots are skipped, so a position in the result is not a bag slot; the item's index is.
std::vector<ItemDataCache::EquipPtr> ItemDataCache::allEquips() {
    ensureRole();
    std::vector<EquipPtr> all;
    for (const auto& item : bag_)
        if (item) all.push_back(item);
    return all;
}

// Merges: keys missing from the reply keep their values. Held 1:5 and 2:3 with a reply of 2:7 give
// 1:5 and 2:7.
void ItemDataCache::updateStoneList(const std::map<int32_t, int32_t>& list) {
    for (const auto& [key, value] : list) stoneList_[key] = value;
    dispatchEvent(StoneEvent(StoneEvent::STONE_LIST_CHANGE));
}

void ItemDataCache::updateProgressList(const std::map<int32_t, int32_t>& list) {
    for (const auto& [key, value] : list) progressList_[key] = value;
    dispatchEvent(StoneEvent(StoneEvent::PROGRESS_LIST_CHANGE));
}

void ItemDataCache::dispatchBoxOpen(uint32_t rewardNum) {
    dispatchEvent(ItemEvent(ItemEvent::BOX_OPEN, nullptr, rewardNum));
}

}  // namespace model::item
