// Look-ups of other players, the held-reply helper, chat lines, friend lists and invitation
// rewards, through the connection on a fake socket.
#include <gtest/gtest.h>

#include "controller/PlayerRequestHolder.h"
#include "controller/SocialController.h"
#include "enum/ChatChannelEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
#include "model/social/FriendDataCache.h"
#include "model/social/FriendEvent.h"
#include "platform/display/Stage.h"
#include "support/FakeWire.h"
#include "support/PackFixture.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/TipLayer.h"

using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;

namespace {

using controller::SocialController;
using enums::ChatChannelEnum;
using model::social::ChatDataCache;
using model::social::FriendDataCache;

// Encodes a string as the wire carries it: one length byte, then the raw bytes. The length counts
// bytes, not characters, and the cast wraps above 255, so callers keep to short strings; "Bob"
// becomes 03 'B' 'o' 'b'.
Bytes text(const std::string& s) {
    Bytes b{static_cast<uint8_t>(s.size())};
    for (char c : s) b.push_back(static_cast<uint8_t>(c));
    return b;
}
// Writes the low byte first: 300 is 0x12C and comes out as 2C 01 00 00.
Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
// A player-info reply for flag 1: valid with sex 0, head 1 and `name`, or invalid.
Bytes player(uint32_t id, const std::string& name, bool valid = true) {
    // The 1 in front is the flag the reply answers, so it matches a question asked with flag 1 and
    // no other.
    Bytes body = concat({{0x01}, u32(id), {uint8_t(valid ? 1 : 0)}});
    // An invalid reply ends right after its zero validity byte; sex, head and name follow only for
    // a valid player.
    if (valid) body = concat({body, {0x00, 0x01}, text(name)});
    return gamePacket(5, body);
}
// The bytes a look-up by id must put on the wire. The header is the command (4) and the whole
// length, both 16-bit with the low byte first: 4 header bytes, 4 for the id and 1 for the flags
// make 9.
Bytes lookUp(uint32_t id, uint8_t flags = 1) { return concat({{0x04, 0x00, 0x09, 0x00}, u32(id), {flags}}); }
// A chat line from the server: cell (1, 2), time 100.
Bytes line(int channel, uint32_t sender, const std::string& content, uint32_t target = 0) {
    Bytes body = concat({{0x01, 0x00, 0x02, 0x00, uint8_t(channel)}, u32(sender)});
    // Only a whisper (channel 2) names a target, and it sits between the sender and the time.
    // Writing it for other channels would shift every field behind it.
    if (channel == 2) body = concat({body, u32(target)});
    return gamePacket(42, concat({body, u32(100), text(content)}));
}

// Runs the controller against a fake connection as role 1001. Replies go in through
// fake().receive, requests come out through fake().takeWritten, and callbacks leave their trace in
// `calls`.
class SocialControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        // The tips are compared with their Chinese texts, so the language pack must be in place.
        // If it does not load, the fatal assertion ends SetUp and the test body is skipped.
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        social = SocialController::getInstance();
        open();
        // Drops what opening the connection wrote, so that each test sees its own requests only.
        fake().takeWritten();
    }
    // Makes a callback that logs its tag and, if it was given arguments, the first one as an int:
    // tag "a" with Args{1} logs "a:1", tag "e" without arguments logs "e". The log shows both
    // which callbacks ran and in what order.
    rt::Callback record(const std::string& tag) {
        return rt::Callback::of(this, tag, [this, tag](const rt::Args& args) {
            calls.push_back(tag + (args.empty() ? "" : ":" + std::to_string(rt::arg<int>(args, 0))));
        });
    }
    // A channel without a list and a channel with an empty list both give an empty vector here; a
    // test that must tell them apart asks the cache for the list itself.
    std::vector<std::string> chatLines(int channel) {
        std::vector<std::string> out;
        if (auto* list = ChatDataCache::getInstance()->getMessagesByChannel(channel))
            for (const auto& m : *list) out.push_back(m->content);
        return out;
    }
    std::vector<std::string> floatTips() {
        std::vector<std::string> out;
        for (const auto& t : managers::StageManager::tipLayer()->floatTips()) out.push_back(t->text());
        return out;
    }

    SocialController* social = nullptr;
    // Grows in call order and is never emptied by the fixture, so tests clear it between steps.
    std::vector<std::string> calls;
};

// The key of a request is id plus flags. Callers with the same key wait on one request, and its
// reply runs their callbacks in the order they asked, each with its own arguments.
TEST_F(SocialControllerTest, LookUpsShareOneRequestPerKeyAndCallBackInOrder) {
    social->getPlayerDataByID(52, 1, {});  // no callback: nothing at all
    EXPECT_TRUE(fake().takeWritten().empty());

    social->getPlayerDataByID(52, 1, record("a"), rt::Args{1});
    social->getPlayerDataByID(52, 1, record("b"), rt::Args{2});
    social->getPlayerDataByID(52, 3, record("c"));
    social->getPlayerDataByID(52, 1, record("d"), rt::Args{3});
    // Keys 52_1 and 52_3: two requests.
    EXPECT_EQ(fake().takeWritten(), concat({lookUp(52), lookUp(52, 3)}));
    // This reply carries flag 1, so it settles key 52_1 and leaves "c", which asked with flags 3,
    // waiting.
    fake().receive(player(52, "Bob"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:2", "d:3"}));
    ASSERT_TRUE(FriendDataCache::getInstance()->getPlayerByID(52));
    EXPECT_EQ(FriendDataCache::getInstance()->getPlayerByName("Bob"), FriendDataCache::getInstance()->getPlayerByID(52));

    // Cached now: answered inside the call.
    calls.clear();
    social->getPlayerDataByID(52, 1, record("e"));
    EXPECT_EQ(calls, std::vector<std::string>{"e"});
    EXPECT_TRUE(fake().takeWritten().empty());

    // An invalid player still calls back, and the next question asks again.
    calls.clear();
    social->getPlayerDataByID(77, 1, record("f"));
    fake().receive(player(77, "", false));
    EXPECT_EQ(calls, std::vector<std::string>{"f"});
    EXPECT_FALSE(FriendDataCache::getInstance()->getPlayerByID(77));
    // Takes away the request made for "f", so the next comparison sees only what "g" sends.
    fake().takeWritten();
    social->getPlayerDataByID(77, 1, record("g"));
    // An invalid answer leaves no record behind, so the second question about 77 cannot be served
    // from the cache.
    EXPECT_EQ(fake().takeWritten(), lookUp(77));

    // A lost request is sent again when the game entry is sent again.
    social->resendPlayerRequests();
    // Only unanswered keys go out again: 52_3 never got a reply, and 77 is open once more because
    // of "g". Key 52_1 is settled and stays silent.
    EXPECT_EQ(fake().takeWritten(), concat({lookUp(52, 3), lookUp(77)}));
}

// A friend entry is cached by id alone. The look-up by name must then fill the name index with
// that same record instead of building a second one.
TEST_F(SocialControllerTest, ByNameLookUpFindsTheRecordCachedById) {
    // One entry for slot 0. Its last 16-bit value is -1, so no alliance name follows it.
    fake().receive(gamePacket(20, concat({{0x01, 0x00}, u32(300), {0x02, 0x01, 0x09, 0x01, 0x00, 0x00}, text("Al"),
                                          {0xFF, 0xFF}})));
    auto friendRecord = FriendDataCache::getInstance()->getPlayerByID(300);
    ASSERT_TRUE(friendRecord);
    EXPECT_FALSE(FriendDataCache::getInstance()->getPlayerByName("Al")) << "the friend path fills no name index";

    social->getPlayerByName("al", 1, record("n"));
    EXPECT_EQ(fake().takeWritten(), concat({{0x05, 0x00, 0x08, 0x00}, text("al"), {0x01}}));
    // The reply repeats the name as it was asked, "al", and then gives the player's own spelling,
    // "Al". The record is indexed under the latter.
    fake().receive(gamePacket(93, concat({{0x01}, text("al"), {0x01, 0x01, 0x02}, u32(300), text("Al")})));
    EXPECT_EQ(calls, std::vector<std::string>{"n"});
    EXPECT_EQ(FriendDataCache::getInstance()->getPlayerByName("Al"), friendRecord);

    // A name the wire cannot carry whole is not asked for.
    calls.clear();
    // The length byte holds at most 255, so 256 characters cannot be sent. The callback still runs
    // inside the call, which keeps a caller from waiting for a reply that will not come.
    social->getPlayerByName(std::string(256, 'x'), 1, record("long"));
    EXPECT_EQ(calls, std::vector<std::string>{"long"});
    EXPECT_TRUE(fake().takeWritten().empty());
}

// Each hold takes a slot that counts the distinct players still unanswered; the action runs when
// the count reaches zero, and the slot can then be used again.
TEST_F(SocialControllerTest, HeldRepliesCountDistinctPlayersInReusedSlots) {
    controller::PlayerRequestHolder holder;
    int first = 0, second = 0, third = 0;
    // 7 is listed twice but asked for and counted once, so the slot starts at 2. A count of 3
    // would never reach zero with two replies.
    holder.hold({7, 7, 9}, [&] { ++first; });
    holder.hold({11}, [&] { ++second; });
    EXPECT_EQ(holder.numPlayerRequests(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(fake().takeWritten(), concat({lookUp(7), lookUp(9), lookUp(11)}));
    fake().receive(player(7, "Ann"));
    EXPECT_EQ(first, 0);
    fake().receive(player(9, "", false));  // unknown players count down too
    EXPECT_EQ(first, 1);
    fake().receive(player(11, "Cid"));
    EXPECT_EQ(second, 1);
    // Both cached: applied before hold returns, in the first free slot.
    holder.hold({9, 7}, [&] { ++third; });
    EXPECT_EQ(third, 0) << "9 is unknown: asked again";
    holder.hold({7, 11}, [&] { ++third; });
    EXPECT_EQ(third, 1);
    // Slot 0 still waits for 9. Slot 1 took the hold on 7 and 11, ran it at once and is free
    // again, so no third slot was added.
    EXPECT_EQ(holder.numPlayerRequests(), (std::vector<int32_t>{1, 0}));
}

// One gap of 3000 on the clock covers all channels: the whisper sent here already holds back the
// first world line.
TEST_F(SocialControllerTest, SendMessageFiltersAndKeepsTheGap) {
    EXPECT_FALSE(social->sendMessage(ChatChannelEnum::WORLD, ""));
    EXPECT_TRUE(social->sendMessage(ChatChannelEnum::WHISPER, "abc", 9));
    // The payload is the channel (2), the target as four bytes, then the length and the text.
    EXPECT_EQ(fake().takeWritten(), gamePacket(56, {0x02, 0x09, 0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c'}));
    struct Step {
        int advance;
        std::string text;
        bool sent;
    };
    // Traced from the whisper: at 2999 "x" is refused, at 3000 it goes out. Another 3000 later the
    // 256-byte text is refused for its length, and "z" still passes at the same instant, because a
    // refused line does not restart the gap.
    const Step steps[] = {{2999, "x", false}, {1, "x", true}, {3000, std::string(256, 'y'), false}, {0, "z", true}};
    for (const Step& s : steps) {
        clock().advance(s.advance);
        EXPECT_EQ(social->sendMessage(ChatChannelEnum::WORLD, s.text), s.sent) << s.advance << " " << s.text.size();
        EXPECT_EQ(fake().takeWritten().empty(), !s.sent);
    }
    // Two steps were refused but there is one tip: it belongs to the line sent too soon, while the
    // overlong text is refused without one.
    EXPECT_EQ(floatTips(), std::vector<std::string>{"您说话太快了，请喝杯咖啡休息一下。"});
}

// A line whose sender is not cached waits for the look-up, so lines are stored in the order their
// senders become known and not in the order they arrive.
TEST_F(SocialControllerTest, LinesAreStoredOnceTheirSenderIsKnown) {
    int events = 0;
    ChatDataCache::getInstance()->addEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "n",
                                                   [&](rt::Event&) { ++events; });
    fake().receive(player(5, "Eve"));
    fake().receive(line(0, 8, "late"));  // sender 8 unknown: waits
    fake().receive(line(0, 5, "first"));
    EXPECT_EQ(chatLines(0), std::vector<std::string>{"first"});
    fake().receive(player(8, "", false));
    EXPECT_EQ(chatLines(0), (std::vector<std::string>{"first", "late"})) << "stored with an unknown sender too";

    // The cap of 50 on the world channel, 1 on the loudspeaker; the system channel is dropped.
    for (int i = 0; i < 49; ++i) fake().receive(line(0, 5, std::to_string(i)));
    // Two lines were stored before the loop and 49 came in it, 51 in all. The cap drops the
    // oldest, "first", which leaves "late" in front.
    EXPECT_EQ(chatLines(0).size(), 50u);
    EXPECT_EQ(chatLines(0).front(), "late");
    EXPECT_EQ(chatLines(0).back(), "48");
    fake().receive(line(4, 5, "loud 1"));
    fake().receive(line(4, 5, "loud 2"));
    EXPECT_EQ(chatLines(4), std::vector<std::string>{"loud 2"});
    const int before = events;
    fake().receive(line(3, 5, "system"));
    EXPECT_EQ(events, before);
    // A dropped channel has no list at all, and no event told listeners about the line.
    EXPECT_FALSE(ChatDataCache::getInstance()->getMessagesByChannel(3));

    // Whispers: the own line goes to its target's history, another's to its sender's.
    fake().receive(player(1001, "Me"));
    // Both whispers belong to the talk with player 5: in the first, 5 is the target of the own
    // line, in the second the sender. That is why no history appears under the own id 1001.
    fake().receive(line(2, 1001, "to eve", 5));
    fake().receive(line(2, 5, "to me", 1001));
    auto* eve = ChatDataCache::getInstance()->getFriendMessage(5);
    ASSERT_TRUE(eve);
    ASSERT_EQ(eve->size(), 2u);
    EXPECT_EQ((*eve)[0]->content, "to eve");
    EXPECT_FALSE(ChatDataCache::getInstance()->getFriendMessage(1001));
}

// A friend packet changes just the slots it names and leaves the others as they are. Records are
// shared with the player cache, so an update reaches everyone who holds the pointer.
TEST_F(SocialControllerTest, FriendSlotsFollowTheServer) {
    int changes = 0;
    FriendDataCache::getInstance()->addEventListener(model::social::FriendEvent::FRIEND_LIST_CHANGE, this, "f",
                                                     [&](rt::Event&) { ++changes; });
    fake().receive(player(300, "Old"));
    auto cached = FriendDataCache::getInstance()->getPlayerByID(300);
    // Builds one filled slot. The 16-bit 7 before "Ox" is what makes the alliance name follow.
    auto entry = [](uint8_t slot, uint32_t id, const std::string& name) {
        return concat({{slot}, u32(id), {0x02, 0x01, 0x09, 0x01, 0x00, 0x00}, text(name), {0x07, 0x00}, text("Ox")});
    };
    fake().receive(gamePacket(20, concat({{0x03}, entry(1, 300, "New"), entry(3, 301, "Cy"), entry(5, 302, "Di")})));
    EXPECT_EQ(cached->name, "New") << "the same record object is updated";
    EXPECT_EQ(cached->allianceName, "Ox");
    EXPECT_TRUE(FriendDataCache::getInstance()->isFriend(cached));
    // Same id and same fields, but another object: membership goes by identity, so a copy does not
    // pass.
    auto copy = std::make_shared<model::social::PlayerVo>(*cached);
    EXPECT_FALSE(FriendDataCache::getInstance()->isFriend(copy)) << "a record built elsewhere is never a friend";

    // Id 0 empties slot 3, and the entry ends there with no further fields.
    fake().receive(gamePacket(20, concat({{0x01, 0x03}, u32(0)})));
    auto list = FriendDataCache::getInstance()->friendList();
    // The list is indexed by slot, so the highest slot used, 5, gives it six places; slots without
    // a friend hold null and must be checked before use.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[1], cached);
    EXPECT_FALSE(list[3]);
    ASSERT_TRUE(list[5]);
    EXPECT_EQ(list[5]->name, "Di");
    // One event for each packet, not for each entry: three entries and then one make 2.
    EXPECT_EQ(changes, 2);

    // Adding goes by player id, removing by slot: 302 is the player who sits in slot 5.
    social->addFriend(302);
    social->delFriend(5);
    EXPECT_EQ(fake().takeWritten(), concat({gamePacket(59, u32(302)), gamePacket(60, {0x05})}));
    EXPECT_FALSE(social->activateInvitationCode("short"));
    EXPECT_TRUE(fake().takeWritten().empty());
}

// State that belongs to a role must not leak into the next one. The test changes nothing but the
// role number, so the friend list, chat, held replies and send gap have to notice it by
// themselves.
TEST_F(SocialControllerTest, AnotherRoleStartsWithoutTheFriendsChatAndHeldReplies) {
    fake().receive(gamePacket(20, concat({{0x01, 0x00}, u32(300), {0x02, 0x01, 0x09, 0x01, 0x00, 0x00}, text("Al"),
                                          {0x00, 0x00}})));
    fake().receive(line(0, 300, "hello"));
    controller::PlayerRequestHolder holder;
    int applied = 0;
    holder.hold({55}, [&] { ++applied; });
    EXPECT_TRUE(social->sendMessage(0, "hi"));

    model::login::LoginDataCache::getInstance()->roleID = 1002;
    // The reply to a question the former role asked still arrives and is still read, but the
    // action held for it must not run.
    fake().receive(player(55, "Sam"));
    EXPECT_EQ(applied, 0) << "held for the other role: dropped";
    EXPECT_TRUE(FriendDataCache::getInstance()->friendList().empty());
    EXPECT_TRUE(chatLines(0).empty());
    EXPECT_TRUE(FriendDataCache::getInstance()->getPlayerByID(300)) << "the player cache stays";
    // The clock has not moved since "hi", so this line passes only because the gap was dropped
    // with the role.
    EXPECT_TRUE(social->sendMessage(0, "hi again")) << "no gap left from the other role";
    holder.hold({56}, [&] { ++applied; });
    EXPECT_EQ(holder.numPlayerRequests(), std::vector<int32_t>{1}) << "the dropped reply's slot is free";
}

// While the battle window is on the stage, inviter rewards are summed up instead of shown; taking
// the window off the stage shows the sum once and sets it back to zero.
TEST_F(SocialControllerTest, InviterRewardsDuringABattleAddUpToOneTipWindow) {
    auto stage = rt::Stage::create(1136, 640);
    auto battle = managers::StageManager::cardBattleWin();
    stage->addChild(battle);
    auto reward = [](bool inviter, uint32_t amount) {
        return gamePacket(92, concat({{uint8_t(inviter ? 1 : 0)}, u32(amount)}));
    };
    fake().receive(reward(true, 10));
    fake().receive(reward(true, 20));
    fake().receive(reward(false, 5));
    // 10 + 20 = 30. The 5 is an invitee's reward, which is shown straight away and never joins the
    // sum.
    EXPECT_EQ(social->inviterRewardTotal(), 30);
    ASSERT_EQ(floatTips().size(), 1u) << "the invitee's tip at once";
    EXPECT_NE(floatTips()[0].find('5'), std::string::npos);
    EXPECT_EQ(managers::StageManager::tipLayer()->floatTips()[0]->color(), 0x00FF00u);

    stage->removeChild(battle);
    EXPECT_EQ(social->inviterRewardTotal(), 0);
    auto win = managers::StageManager::tipLayer()->tipWin();
    ASSERT_TRUE(win);
    EXPECT_NE(win->content().find("30"), std::string::npos) << win->content();
}

}  // namespace
