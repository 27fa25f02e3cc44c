// The friend list by slot: refreshes change the slots they name; the refresh of an entry into the
// game is the whole list.
#include <gtest/gtest.h>

#include "model/social/FriendDataCache.h"
#include "model/social/FriendEvent.h"
#include "protocol/ReplyCommand.h"
#include "protocol/social/FriendMessage.h"
#include "support/TestEnv.h"

namespace {

using model::social::FriendDataCache;

class FriendDataCacheTest : public testsupport::RuntimeTest {
protected:
    // A refresh naming (slot, player id) pairs; id 0 empties its slot.
    static void refresh(std::initializer_list<std::pair<int32_t, int32_t>> slots) {
        protocol::social::FriendMessage m(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND);
        for (auto [slot, id] : slots) {
            protocol::social::FriendDetailMessage d;
            d.id = id;
            d.name = "P" + std::to_string(id);
            m.friends.emplace_back(slot, d);
        }
        FriendDataCache::getInstance()->updateFriendData(m);
    }
    // The friend ids by slot up to the highest filled one, 0 for a hole.
    static std::vector<int32_t> ids() {
        std::vector<int32_t> out;
        for (const auto& p : FriendDataCache::getInstance()->friendList()) out.push_back(p ? p->id : 0);
        return out;
    }
};

TEST_F(FriendDataCacheTest, TheEntrysListReplacesTheHeldFriends) {
    auto* cache = FriendDataCache::getInstance();
    int changes = 0;
    cache->addEventListener(model::social::FriendEvent::FRIEND_LIST_CHANGE, this, "t", [&](rt::Event&) { ++changes; });
    refresh({{0, 3001}, {1, 3002}, {4, 3005}});
    const auto kept = cache->friendList()[0];
    refresh({{1, 0}, {2, 3003}});
    EXPECT_EQ(ids(), (std::vector<int32_t>{3001, 0, 3003, 0, 3005})) << "a refresh in play changes the slots it names";

    cache->beginEntry();
    EXPECT_EQ(ids(), (std::vector<int32_t>{3001, 0, 3003, 0, 3005})) << "the friends stay shown until the entry's list";
    refresh({{0, 3001}, {3, 3004}});
    EXPECT_EQ(ids(), (std::vector<int32_t>{3001, 0, 0, 3004}));
    EXPECT_EQ(cache->friendList()[0], kept) << "a friend the entry names keeps its record";
    EXPECT_FALSE(cache->isFriend(cache->getPlayerByID(3005)));

    refresh({{1, 3002}});
    EXPECT_EQ(ids(), (std::vector<int32_t>{3001, 3002, 0, 3004})) << "after the entry's list, refreshes merge again";

    cache->beginEntry();
    refresh({});
    EXPECT_TRUE(ids().empty()) << "an entry that lists no friend leaves none";
    EXPECT_EQ(changes, 5) << "one change per refresh";
}

}  // namespace
