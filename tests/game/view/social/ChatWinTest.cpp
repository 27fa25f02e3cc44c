// The chat window headless through the stage's hit test on the fake clock: the friend rows' order
// and the partner kept by player, the send limits on the button and the Enter key, where new lines
// go and the 50-line cap, the unread marks and a find posting its line.
#include <gtest/gtest.h>

#include "enum/ChatChannelEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/display/KeyboardEvent.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/FriendMessage.h"
#include "protocol/social/PlayerMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/shop/ShopWin.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "platform/tween/Tweener.h"
#include "view/social/ChatContentItem.h"
#include "view/social/ChatEffect.h"
#include "view/social/ChatWin.h"
#include "view/social/FriendItem.h"
#include "view/utils/PlayerMenu.h"
#include "view/utils/VSwipePane.h"
#include "model/alliance/AllianceDataCache.h"

using enums::ChatChannelEnum;
using protocol::RequestCommand;
using testsupport::Bytes;
using view::social::ChatWin;

namespace {

// One place of the friend list. An id of 0 empties the slot, which is how a friend is removed.
struct Friend {
    int32_t slot, id;
    const char* name;
    bool online;
};

class ChatWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        layer = showCity();
        win = layer->chatWin();
        // The friends are in the cache before the window opens. Slots 0 to 3 hold A, B, C and D,
        // with B and C online; several tests count on these ids.
        friends({{0, 21, "A", false}, {1, 22, "B", true}, {2, 23, "C", true}, {3, 24, "D", false}});
        layer->open(win);
        // Lets the opening run to its end, so that the taps of the tests meet a window at rest.
        runFor(600);
        // Drops what the city and the opening sent, so that a test starts with an empty record.
        sent();
    }
    // An update names slots, not the whole list: the slots left out keep their friends. A test can
    // therefore change B alone by sending slot 1.
    static void friends(const std::vector<Friend>& list) {
        protocol::social::FriendMessage m(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND);
        for (const Friend& f : list) {
            protocol::social::FriendDetailMessage d;
            d.id = f.id;
            d.name = f.name;
            d.isOnline = f.online;
            m.friends.emplace_back(f.slot, d);
        }
        model::social::FriendDataCache::getInstance()->updateFriendData(m);
    }
    // Hands the line straight to the chat cache, as a received one, without any packet. World
    // lines keep the target 0; the tests pass one for whispers.
    static void line(int32_t channel, int32_t sender, std::string content, int32_t target = 0) {
        auto m = std::make_shared<protocol::social::ChatMessage>();
        m->channel = channel;
        m->senderID = sender;
        m->targetID = target;
        m->content = std::move(content);
        model::social::ChatDataCache::getInstance()->receiveChatMessage(m);
    }
    // A row without a player is listed as "-", so that it shows up in a comparison instead of
    // vanishing from it.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        for (const auto& r : win->rows()) out.push_back(r->player() ? r->player()->name : "-");
        return out;
    }
    // The texts in the order of the line list. On the world tab the newest is last; in a whisper
    // conversation it is first.
    std::vector<std::string> contents() const {
        std::vector<std::string> out;
        for (const auto& l : win->lines()) out.push_back(l->txContent()->text());
        return out;
    }
    // Searches by name at each call, because an update moves players between rows and a row kept
    // from before may show somebody else. Gives null when the name is not listed.
    std::shared_ptr<view::social::FriendItem> rowOf(const std::string& name) const {
        for (const auto& r : win->rows())
            if (r->player() && r->player()->name == name) return r;
        return nullptr;
    }
    // The chat requests sent since the last call, as their bodies.
    std::vector<Bytes> talks() {
        // Empties the whole record of sent requests, the other commands included, so a test that
        // needs those must read sent() itself.
        std::vector<Bytes> out;
        for (auto& s : sent())
            if (s.command == RequestCommand::CMD_C2S_TALK) out.push_back(s.body);
        return out;
    }
    void type(const std::string& s) { win->txInput()->setText(s); }
    // The input needs the focus for the key to reach it, and the line is sent when the key is
    // released, so no key press is made.
    void enter() {
        stage->setFocus(win->txInput());
        input->keyUp(rt::Keyboard::ENTER);
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<ChatWin> win;
};

std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

TEST_F(ChatWinTest, OnlineFriendsComeFirstInReverseOrderAndThePartnerFollowsThePlayer) {
    EXPECT_FALSE(win->rowList()->visible());
    EXPECT_TRUE(win->txAnnouncement()->visible());
    click(win->pbFriend());
    ASSERT_TRUE(win->rowList()->visible());
    EXPECT_TRUE(win->friendsListBg()->visible());
    EXPECT_FALSE(win->txAnnouncement()->visible());
    // Online friends come first with the later slot on top: C in slot 2, then B in slot 1. The
    // offline ones follow in slot order, A and D.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"C", "B", "A", "D"}));

    click(rowOf("B"));
    EXPECT_EQ(win->selectedPlayerID(), 22);
    EXPECT_TRUE(rowOf("B")->selected());
    // B goes offline: his row moves, the partner stays B.
    friends({{1, 22, "B", false}});
    // Offline now, B falls in among the others by his slot: A in 0, B in 1, D in 3.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"C", "A", "B", "D"}));
    EXPECT_EQ(win->selectedPlayerID(), 22);
    EXPECT_TRUE(rowOf("B")->selected());
    // C stands at the top and was not chosen: the mark follows the player id and not the place in
    // the list.
    EXPECT_FALSE(rowOf("C")->selected());
    // A whisper (channel 2, target 22) goes to B, whoever moved into his old row.
    type("hi");
    click(win->pbSend());
    const auto t = talks();
    ASSERT_EQ(t.size(), 1u);
    // Channel 2, the target 22 (0x16) in four bytes with the lowest first, the content's byte
    // count 2, then the content.
    EXPECT_EQ(t[0], (Bytes{0x02, 0x16, 0x00, 0x00, 0x00, 0x02, 'h', 'i'}));
    // B leaves the list: the partner ends with him, and a whisper asks for one.
    friends({{1, 0, "", false}});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"C", "A", "D"}));
    EXPECT_EQ(win->selectedPlayerID(), 0);
    for (const auto& r : win->rows()) EXPECT_FALSE(r->selected());
    // Lets the gap between two sends pass. Without it the refusal below could come from the gap
    // and would say nothing about the missing partner.
    runFor(3100);
    type("hi");
    click(win->pbSend());
    EXPECT_TRUE(talks().empty());
    // A refused line stays in the input, so the player does not have to type it again.
    EXPECT_EQ(win->txInput()->text(), "hi");
}

TEST_F(ChatWinTest, TheSendButtonAndTheEnterKeyKeepToTheTabsLimits) {
    struct Case {
        int32_t tab;
        std::string text;
        bool sent;
    };
    // Two limits hold at once. On the world tab 64 characters pass and 65 fail, though 65 bytes
    // would fit; 34 three-byte characters are few enough but make 102 bytes and fail, while 33 of
    // them and one letter make 100 and pass. Whispers stop at 46 characters, and 40 three-byte
    // ones fail by their 120 bytes.
    const Case cases[] = {
        {ChatChannelEnum::WORLD, std::string(64, 'a'), true},
        {ChatChannelEnum::WORLD, std::string(65, 'a'), false},
        {ChatChannelEnum::WORLD, repeat("\xE4\xB8\x80", 33) + "a", true},  // 100 bytes
        {ChatChannelEnum::WORLD, repeat("\xE4\xB8\x80", 34), false},        // 102 bytes
        {ChatChannelEnum::WHISPER, std::string(46, 'a'), true},
        {ChatChannelEnum::WHISPER, std::string(47, 'a'), false},
        {ChatChannelEnum::WHISPER, repeat("\xE4\xB8\x80", 40), false},  // 120 bytes
    };
    click(win->pbFriend());
    // The whisper cases need a partner, or they would be refused for the lack of one. The choice
    // outlasts the changes of tab in the loop.
    click(rowOf("C"));
    for (const Case& c : cases) {
        // Each text goes through the button and the key, so that a limit kept by one way alone
        // shows up.
        for (bool byKey : {false, true}) {
            click(c.tab == ChatChannelEnum::WORLD ? win->pbWorld() : win->pbFriend());
            type(c.text);
            if (byKey)
                enter();
            else
                click(win->pbSend());
            EXPECT_EQ(talks().size(), c.sent ? 1u : 0u) << c.text.size() << " bytes, key " << byKey;
            // The input is cleared when the line went out and left as it was when it was refused.
            EXPECT_EQ(win->txInput()->text().empty(), c.sent);
            runFor(3100);  // past the send gap
        }
    }
}
TEST_F(ChatWinTest, ALoudspeakerLineGoesOutWithFiveDiamondsElseTheShopIsOffered) {
    struct Case {
        int32_t diamonds;
        bool sent;
    };
    // The price is 5: exactly 5 is enough and 4 is not. The refused case stands last because its
    // answer leaves the shop open in place of the chat.
    const Case cases[] = {{5, true}, {6, true}, {4, false}};
    auto tips = managers::StageManager::tipLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        testsupport::role::setDiamond(c.diamonds);
        type("hi");
        // Called directly and not through a button, with the text already in the input.
        win->LouderSpeak();
        const auto out = talks();
        if (c.sent) {
            // CMD_C2S_TALK: u8 channel 4, u8 byte count, the content.
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0], (Bytes{0x04, 0x02, 'h', 'i'}));
            // Enough diamonds means no question: the line goes out without a dialog.
            EXPECT_FALSE(tips->confirmWin()->parent());
        } else {
            EXPECT_TRUE(out.empty());
            ASSERT_TRUE(tips->confirmWin()->parent());
            EXPECT_EQ(tips->confirmWin()->content(),
                      managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::AUTOBUY_DIAMOND).value_or("?"));
            // Accepting the offer opens the shop as the layer's current window; it does not send
            // the line.
            click(tips->confirmWin()->pbOK);
            EXPECT_EQ(layer->currentOpenedWin(), layer->shopWin());
        }
        runFor(3100);  // past the send gap
    }
}

TEST_F(ChatWinTest, NewLinesGoWhereTheNewestBelongsAndTheOldestMakesRoom) {
    // Fills the tab to its cap of 50, so that the next line has to push one out.
    for (int i = 1; i <= 50; ++i) line(ChatChannelEnum::WORLD, 21, "w" + std::to_string(i));
    ASSERT_EQ(win->lines().size(), 50u);
    runFor(600);
    // The delayed showing tested below happens when the list is at its top, so this start is
    // required.
    ASSERT_EQ(win->lineList()->position(), 0);
    line(ChatChannelEnum::WORLD, 22, "w51");
    auto c = contents();
    ASSERT_EQ(c.size(), 50u);
    // w1 was the oldest and has gone; the count stays at 50 with w51 at the end.
    EXPECT_EQ(c.front(), "w2");
    EXPECT_EQ(c.back(), "w51");
    EXPECT_EQ(win->lines().back()->player()->name, "B");
    // At the top the new row waits for the list to scroll back, then shows.
    EXPECT_FALSE(win->lines().back()->visible());
    runFor(600);
    EXPECT_EQ(win->lineList()->position(), 0);
    EXPECT_TRUE(win->lines().back()->visible());

    // The whisper tab without a partner ignores whisper lines; with one it shows the conversation
    // newest first, and the partner's next line goes to the top.
    click(win->pbFriend());
    const size_t before = win->lines().size();
    line(ChatChannelEnum::WHISPER, 23, "ignored", 1);
    // The line is kept by the cache though the tab does not show it, and it turns up below once a
    // partner is chosen.
    EXPECT_EQ(win->lines().size(), before);
    for (const char* s : {"c1", "c2"}) line(ChatChannelEnum::WHISPER, 23, s, 1);
    // The player's own whisper: sender and target change places, with the partner's id as the
    // target. It belongs to the same conversation.
    line(ChatChannelEnum::WHISPER, model::login::LoginDataCache::getInstance()->roleID, "mine", 23);
    click(rowOf("C"));
    EXPECT_TRUE(win->conversationOrder());
    // Newest first, so the order of arrival (ignored, c1, c2, mine) is turned round.
    EXPECT_EQ(contents(), (std::vector<std::string>{"mine", "c2", "c1", "ignored"}));
    line(ChatChannelEnum::WHISPER, 23, "c3", 1);
    EXPECT_EQ(contents().front(), "c3");
    line(ChatChannelEnum::WHISPER, 22, "from B", 1);
    // A whisper from B does not enter the conversation with C, so c3 stays on top.
    EXPECT_EQ(contents().front(), "c3");
}

TEST_F(ChatWinTest, ANewLineSwingsInOnlyWhenTheListIsAtItsTop) {
    for (int i = 1; i <= 10; ++i) line(ChatChannelEnum::WORLD, 21, "w" + std::to_string(i));
    runFor(600);
    ASSERT_EQ(win->lineList()->position(), 0);
    line(ChatChannelEnum::WORLD, 22, "top");
    const auto row = win->lines().back();
    // Hidden until the list has scrolled back; the second run of time below lets the swing end.
    EXPECT_FALSE(row->visible());
    runFor(330);  // the list is back at its top: the row shows, turned about its bottom edge
    ASSERT_TRUE(row->visible());
    EXPECT_LT(row->rotationX(), 0);
    EXPECT_GE(row->rotationX(), view::social::ChatEffect::START_ANGLE);
    // The axis lies one row height down, which is the row's bottom edge, so the row tips up from
    // there and not about its top.
    EXPECT_DOUBLE_EQ(row->rotationXAxis(), view::social::ChatContentItem::HEIGHT);
    EXPECT_TRUE(rt::Tweener::isTweening(row));
    runFor(330);
    // The swing must end exactly flat and leave no tween behind, or the row would stay tilted.
    EXPECT_EQ(row->rotationX(), 0);
    EXPECT_FALSE(rt::Tweener::isTweening(row));

    // Scrolled away from the top, a new line just moves the list on, flat and shown.
    win->lineList()->setPosition(62);
    line(ChatChannelEnum::WORLD, 22, "below");
    const auto flat = win->lines().back();
    EXPECT_TRUE(flat->visible());
    EXPECT_EQ(flat->rotationX(), 0);
    // The list stood at 62 and moves on by another 62 for the added row, instead of jumping back
    // to the top.
    EXPECT_EQ(win->lineList()->position(), 124);
    runFor(700);
    // Checked again later, as a swing that merely started late would have passed the first check.
    EXPECT_EQ(flat->rotationX(), 0);

    // Off the stage the swing does nothing.
    auto loose = std::make_shared<view::social::ChatContentItem>();
    view::social::ChatEffect::start(loose);
    EXPECT_EQ(loose->rotationX(), 0);
}

TEST_F(ChatWinTest, LinesOfAnotherTabMarkOnlyTheWhisperAndAllianceButtons) {
    struct Case {
        int32_t channel;
        bool world, whisper, alliance;
    };
    for (const Case& c : {Case{ChatChannelEnum::WORLD, false, false, false}, Case{ChatChannelEnum::WHISPER, false, true, false},
                          Case{ChatChannelEnum::ALLIANCE, false, false, true}, Case{ChatChannelEnum::LOUDERSPEAKER, false, false, false}}) {
        click(win->pbFriend());  // selecting and deselecting ends the marks
        click(win->pbAlliance());
        // The world tab is chosen last, so whisper and alliance are the other tabs when the line
        // arrives.
        click(win->pbWorld());
        // Only the whisper line gets a target. World and loudspeaker lines mark no button at all.
        line(c.channel, 21, "x", c.channel == ChatChannelEnum::WHISPER ? 1 : 0);
        EXPECT_EQ(win->isMarked(win->pbWorld()), c.world) << c.channel;
        EXPECT_EQ(win->isMarked(win->pbFriend()), c.whisper) << c.channel;
        EXPECT_EQ(win->isMarked(win->pbAlliance()), c.alliance) << c.channel;
    }
    // Selecting the tab ends its mark.
    line(ChatChannelEnum::WHISPER, 21, "y", 1);
    click(win->pbFriend());
    EXPECT_FALSE(win->isMarked(win->pbFriend()));
}

TEST_F(ChatWinTest, AFindPostsAWorldLineThatReadsJustNow) {
    protocol::social::PlayerMessage b(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME);
    b.id = 22;
    b.flags = 1;
    b.isValid = true;
    // The base data is optional and has to be created before its fields are set. The flags and the
    // valid mark go with it, so that the cache takes B up with a name.
    b.baseInfo.emplace(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME);
    b.baseInfo->id = 22;
    b.baseInfo->name = "B";
    model::social::FriendDataCache::getInstance()->updatePlayerData(b);
    // Fixes the server clock, so that the posted line's time is known and its age is nothing.
    setServerSeconds(5000);
    type("B");
    click(win->pbFind());
    // A copy of the list and not a reference, so that its size can still be compared after the
    // second find.
    const auto c = win->lines();
    ASSERT_FALSE(c.empty());
    const auto& found = c.back();
    EXPECT_EQ(found->message()->senderID, 22);
    EXPECT_EQ(found->message()->time, 5000);
    const auto text = [](int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); };
    EXPECT_EQ(found->txContent()->text(), text(enums::InternalLanguageEnum::CLICK_TO_ADD_FRIEND));
    EXPECT_EQ(found->txTime()->text(), text(enums::InternalLanguageEnum::JUSTNOW));
    // The name is followed by two numbers, both 0, as the message above set nothing but the id and
    // the name.
    EXPECT_EQ(found->txName()->text(), "B( 0 . 0 )");
    // A name the cache does not hold asks the server and posts nothing yet.
    type("Nobody");
    click(win->pbFind());
    // An unknown name adds no line: the size is still that of the copy taken after the first find.
    EXPECT_EQ(win->lines().size(), c.size());
    const auto s = sent();
    ASSERT_FALSE(s.empty());
    // Looks at the last request alone, since the record also holds whatever went out earlier in
    // the test.
    EXPECT_EQ(s.back().command, RequestCommand::CMD_C2S_REQ_PALAY_INFO_BYNAME);
    // The byte count 6 for the six letters, the name itself, and a closing byte of 1.
    EXPECT_EQ(s.back().body, (Bytes{0x06, 'N', 'o', 'b', 'o', 'd', 'y', 0x01}));
}

TEST_F(ChatWinTest, ASystemLineShowsTheSystemNameAndHasNoPlayer) {
    // Sender 0 stands for the system: the line gets the system's name though no player belongs to
    // it.
    line(ChatChannelEnum::WORLD, 0, "arena opens");
    const auto l = win->lines().back();
    EXPECT_EQ(l->player(), nullptr);
    EXPECT_EQ(l->txName()->text(),
              managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SYSTEM_NAME).value_or("?"));
    EXPECT_EQ(l->txContent()->text(), "arena opens");
    // A sender outside the cache shows the content alone.
    line(ChatChannelEnum::WORLD, 777, "who");
    // 777 is neither the system nor a known player, so the name stays empty instead of falling
    // back to the system's.
    EXPECT_EQ(win->lines().back()->txName()->text(), "");
    EXPECT_EQ(win->lines().back()->txContent()->text(), "who");
}

TEST_F(ChatWinTest, ATapOnAPlayersLineOpensHisMenuThereButNotOnASystemOrOwnLine) {
    constexpr int32_t me = 1001;
    model::login::LoginDataCache::getInstance()->roleID = me;
    protocol::social::PlayerMessage mine(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO);
    mine.id = me;
    mine.flags = 1;
    mine.isValid = true;
    mine.baseInfo.emplace(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO);
    mine.baseInfo->id = me;
    mine.baseInfo->name = "Me";
    // The player's own record is put in the cache on purpose. Without it his line would have no
    // known sender, and the missing menu would not show that own lines are left out.
    model::social::FriendDataCache::getInstance()->updatePlayerData(mine);
    auto menuShown = [] {
        const auto& m = view::utils::PlayerMenu::instance();
        // The menu may not have been made before the first tap that needs it, so the pointer is
        // tested first. Being a child of the tip layer is what counts as shown.
        return m && m->parent() == managers::StageManager::tipLayer().get();
    };
    struct Case {
        int32_t sender;
        bool menu;
    };
    for (const Case c : {Case{21, true}, Case{0, false}, Case{me, false}, Case{23, true}}) {
        clickAt(1000, 600);  // closes a menu left open
        line(ChatChannelEnum::WORLD, c.sender, "tap me");
        // A new line starts hidden and swings in; the tap has to wait until the row is shown and
        // lies flat.
        runFor(600);
        const auto row = win->lines().back();
        ASSERT_TRUE(row->visible());
        const rt::Point at = centreOf(row);
        clickAt(at.x, at.y);
        EXPECT_EQ(menuShown(), c.menu) << c.sender;
        if (!c.menu) continue;
        const auto& menu = view::utils::PlayerMenu::instance();
        EXPECT_EQ(menu->player()->id, c.sender);
        // The menu holds the very player object of the cache and not a copy with the same id.
        EXPECT_EQ(menu->player(), model::social::FriendDataCache::getInstance()->getPlayerByID(c.sender));
        const auto bounds = menu->getBounds(stage.get());
        // The menu is placed by the tap point and not by the row: its right edge lies at the tap's
        // x, its bottom edge 50 below the tap's y.
        EXPECT_NEAR(bounds.right(), at.x, 1);
        EXPECT_NEAR(bounds.bottom(), at.y + 50, 1);
    }
}

TEST_F(ChatWinTest, TheAllianceTabListsTheOtherMembersOnlineFirst) {
    constexpr int32_t me = 1001;
    model::login::LoginDataCache::getInstance()->roleID = me;
    auto a = std::make_shared<protocol::alliance::AllianceMessage>();
    a->id = 7;
    // Creates the member list empty, so the alliance is known while nobody is in it.
    a->memberList.emplace();
    struct Member {
        int32_t id;
        const char* name;
        bool online;
    };
    // Builds the list in the given order. Entries with id 0 are passed on as they are, so that the
    // window's handling of empty places is tested.
    auto members = [&](const std::vector<Member>& list) {
        std::vector<model::alliance::AllianceDataCache::Member> out;
        for (const Member& m : list) {
            auto r = std::make_shared<protocol::alliance::AllianceMemberMessage>();
            r->id = m.id;
            r->name = m.name;
            r->isOnline = m.online;
            r->job = 1;
            out.push_back(r);
        }
        return out;
    };
    model::alliance::AllianceDataCache::getInstance()->setMyAlliance(a);
    click(win->pbAlliance());
    EXPECT_TRUE(win->rows().empty());  // an alliance without its list yet
    model::alliance::AllianceDataCache::getInstance()->updateMemberList(
        members({{me, "Me", true}, {31, "M1", false}, {32, "M2", true}, {0, "", false}, {33, "M3", true}}));
    // The player himself and the entry with id 0 are left out. Online members come first in
    // reverse order, M3 before M2, and the offline M1 follows.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"M3", "M2", "M1"}));
    EXPECT_EQ(win->rows()[0]->player()->allianceID, 7);
    click(rowOf("M2"));
    EXPECT_EQ(win->selectedPlayerID(), 32);
    // A new list keeps the partner while he stays, and ends him when he goes.
    model::alliance::AllianceDataCache::getInstance()->updateMemberList(members({{32, "M2", true}, {31, "M1", true}}));
    // Both are online now, so the list order 32, 31 is turned round, and the chosen M2 moves to
    // the second row with his mark.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"M1", "M2"}));
    EXPECT_TRUE(rowOf("M2")->selected());
    model::alliance::AllianceDataCache::getInstance()->updateMemberList(members({{31, "M1", true}}));
    // Back to 0, the value for no partner, once member 32 is missing from the list.
    EXPECT_EQ(win->selectedPlayerID(), 0);
}

TEST_F(ChatWinTest, CloseLeavesTheLayerAndLinesStoredMeanwhileShowAtTheNextOpening) {
    click(win->pbClose());
    runFor(600);
    // Checked after the closing has had time to run, since the window need not leave the stage at
    // the tap itself.
    EXPECT_EQ(win->stage(), nullptr);
    line(ChatChannelEnum::WORLD, 21, "later");
    layer->open(win);
    runFor(600);
    // The line reached the cache while the window was off the stage, so the opening has to draw
    // from the cache and not just show its old rows.
    EXPECT_EQ(contents().back(), "later");
}

}  // namespace
