// The bag: which events a reply sends and in which order, objects kept per slot, the bag of one
// role never shown to another, and the bag a new entry into the game lists replacing the held one.
#include <gtest/gtest.h>

#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/login/LoginDataCache.h"
#include "support/HeroFixture.h"

using model::item::ItemDataCache;
using model::item::ItemEvent;
using Records = std::map<int32_t, protocol::item::EquipMessage>;

namespace {

// Builds a slot record that carries just an item id; id 0 reports the slot as empty.
protocol::item::EquipMessage item(int32_t id) {
    protocol::item::EquipMessage m;
    m.id = id;
    return m;
}

class ItemDataCacheTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        // The bag is tied to the logged-in role, so a role is set before the first reply is
        // applied.
        model::login::LoginDataCache::getInstance()->roleID = 5;
        cache = ItemDataCache::getInstance();
        // Each event becomes one line: its type, followed by the slot index if it carries an item.
        // Comparing the lines checks kind, slot and order at once.
        for (const char* type : {ItemEvent::ITEM_ADDED, ItemEvent::ITEM_UPDATE, ItemEvent::ITEM_REMOVED,
                                 ItemEvent::BAG_LIST_CHANGE})
            cache->addEventListener(type, this, type, [this](rt::Event& e) {
                auto& event = static_cast<ItemEvent&>(e);
                std::string line = event.type();
                if (event.item) line += " " + std::to_string(event.item->index);
                events.push_back(line);
            });
    }
    // Clears the log first, so the returned lines belong to this reply alone.
    std::vector<std::string> apply(const Records& list) {
        events.clear();
        cache->updateItemList(list);
        return events;
    }

    ItemDataCache* cache = nullptr;
    std::vector<std::string> events;
};

using Lines = std::vector<std::string>;

TEST_F(ItemDataCacheTest, EventsComeInTheirOrderAfterTheWholeReply) {
    apply({{0, item(1)}, {1, item(2)}});
    auto slot0 = cache->allEquips()[0];
    // The cases run on one bag and build on each other, so their order matters. It starts with
    // slots 0 and 1. Events are grouped as added, updated, removed, and by slot within a group,
    // since the records sit in a map sorted by slot. The list change comes last and is absent when
    // slots are merely refilled, but it is sent for an already empty slot reported empty.
    const struct {
        const char* what;
        Records list;
        Lines expected;
    } rows[] = {
        {"nothing reported", {}, {}},
        {"an empty slot emptied", {{5, item(0)}}, {"bag_list_change"}},
        {"add 2, refill 0, empty 1",
         {{2, item(3)}, {0, item(4)}, {1, item(0)}},
         {"item_added 2", "item_update 0", "item_removed 1", "bag_list_change"}},
        {"two new slots", {{7, item(1)}, {3, item(2)}}, {"item_added 3", "item_added 7", "bag_list_change"}},
        {"refills only", {{0, item(1)}, {7, item(2)}}, {"item_update 0", "item_update 7"}},
    };
    for (const auto& r : rows) EXPECT_EQ(apply(r.list), r.expected) << r.what;
    EXPECT_EQ(cache->allEquips()[0], slot0) << "a slot keeps its object while it stays occupied";
    // The object taken before the cases shows item 1 from the last refill, so refills write into
    // the held object and do not replace it.
    EXPECT_EQ(slot0->id, 1);
    std::vector<int32_t> slots;
    for (const auto& e : cache->allEquips()) slots.push_back(e->index);
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 2, 3, 7}));
}

TEST_F(ItemDataCacheTest, ARemovedItemKeepsItsLastContent) {
    apply({{4, item(2)}});
    std::string seen;
    // Reads the bag from inside the event: the item has already left it (size 0), while the
    // removed object still has its slot, id and name. A listener can therefore still tell what
    // went away.
    cache->addEventListener(ItemEvent::ITEM_REMOVED, this, "check", [&](rt::Event& e) {
        auto& removed = *static_cast<ItemEvent&>(e).item;
        seen = std::to_string(removed.index) + " " + std::to_string(removed.id) + " " + removed.name + " " +
               std::to_string(cache->allEquips().size());
    });
    apply({{4, item(0)}});
    EXPECT_EQ(seen, "4 2 Equip2 0");
}

TEST_F(ItemDataCacheTest, AnotherRoleFindsTheBagEmpty) {
    apply({{0, item(1)}, {3, item(2)}});
    auto* login = model::login::LoginDataCache::getInstance();
    login->roleID = 0;  // logged out: the bag waits
    EXPECT_EQ(cache->allEquips().size(), 2u);
    login->roleID = 5;  // the same role again keeps it
    EXPECT_EQ(cache->allEquips().size(), 2u);
    // Changing to another non-zero role is noticed on the next read, without any reply having
    // arrived.
    login->roleID = 6;
    EXPECT_TRUE(cache->allEquips().empty());
    EXPECT_EQ(apply({{1, item(3)}}), (Lines{"item_added 1", "bag_list_change"}));
    // The bag is not read between the role change and the reply, so the update itself must notice
    // the new role. An empty reply is normally silent, but here it sends one list change, with no
    // removal event for the old role's item.
    login->roleID = 7;
    EXPECT_EQ(apply({}), Lines{"bag_list_change"}) << "views holding the old role's items hear that they are gone";
    EXPECT_TRUE(cache->allEquips().empty());
}

// After a new entry begins, its bag list (occupied slots only) replaces the bag: a slot it leaves
// out is emptied, a slot it names keeps its object; the replies after it change slot by slot again.
TEST_F(ItemDataCacheTest, TheEntrysBagListReplacesTheHeldBag) {
    apply({{0, item(1)}, {2, item(1001)}, {5, item(3)}});
    const auto slot0 = cache->allEquips()[0];
    cache->beginEntry();
    EXPECT_EQ(cache->allEquips().size(), 3u) << "the bag stays shown until the entry's list comes";
    // Slot 5 gets the same item again and is still announced as updated. Slot 2 is missing from
    // the list, so it is removed, and that removal is what brings the list change.
    EXPECT_EQ(apply({{0, item(4)}, {5, item(3)}}), (Lines{"item_update 0", "item_update 5", "item_removed 2", "bag_list_change"}));
    std::vector<int32_t> slots;
    for (const auto& e : cache->allEquips()) slots.push_back(e->index);
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(cache->allEquips()[0], slot0);
    EXPECT_EQ(slot0->id, 4);
    // The first reply after beginEntry() uses up the replacement. This one names just slot 7, and
    // slots 0 and 5 stay, which makes three.
    EXPECT_EQ(apply({{7, item(2)}}), (Lines{"item_added 7", "bag_list_change"})) << "a notice in play merges";
    EXPECT_EQ(cache->allEquips().size(), 3u);

    cache->beginEntry();
    // An empty reply means different things: right after beginEntry() it empties the bag slot by
    // slot, while in play it changes nothing.
    EXPECT_EQ(apply({}), (Lines{"item_removed 0", "item_removed 5", "item_removed 7", "bag_list_change"}))
        << "an entry that lists no item leaves the bag empty";
    EXPECT_TRUE(cache->allEquips().empty());
}

}  // namespace
