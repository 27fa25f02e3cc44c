// The menus on a player and on an alliance, through the stage's hit test: which items each pair
// of players gets, where the menu stands, what each item sends, and a press elsewhere closing it.
#include <gtest/gtest.h>

#include "enum/AllianceJobEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/PlayerMenuItemEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/social/FriendDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/FriendMessage.h"
#include "support/CityFixture.h"
#include "view/layers/TipLayer.h"
#include "view/utils/AllianceMenu.h"
#include "view/utils/PlayerMenu.h"

using enums::AllianceJobEnum;
using Item = enums::PlayerMenuItemEnum;
using testsupport::Bytes;
using view::utils::AllianceMenu;
using view::utils::PlayerMenu;

namespace {

constexpr int32_t ME = 1001, OTHER = 2002, OWN_ALLIANCE = 7, ELSEWHERE = 9;

class PlayerMenuTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = ME;
    }
    // The other player as a friend in slot 3 (with level, rank and alliance), or not.
    static void befriend(bool isFriend) {
        protocol::social::FriendMessage m(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND);
        protocol::social::FriendDetailMessage d;
        d.id = isFriend ? OTHER : 3003;
        d.name = "Bo<b>";
        d.level = 12;
        d.rank = 40;
        d.guildID = ELSEWHERE;
        d.guildName = "Oak";
        m.friends.emplace_back(3, d);
        model::social::FriendDataCache::getInstance()->updateFriendData(m);
    }
    // The own alliance with the own role in `myJob` (0: in no alliance) and, when `otherJob` is
    // not 0, the other player as a member.
    static void alliance(int32_t myJob, int32_t otherJob) {
        auto a = std::make_shared<protocol::alliance::AllianceMessage>();
        if (myJob != 0) {
            a->id = OWN_ALLIANCE;
            a->name = "Elm";
            a->memberList.emplace();
            for (auto [id, job] : {std::pair{ME, myJob}, std::pair{OTHER, otherJob}}) {
                if (job == 0) continue;
                auto m = std::make_shared<protocol::alliance::AllianceMemberMessage>();
                m->id = id;
                m->job = job;
                m->allianceID = OWN_ALLIANCE;
                a->memberList->push_back(m);
            }
        }
        model::alliance::AllianceDataCache::getInstance()->setMyAlliance(a);
    }
    static std::shared_ptr<model::social::PlayerVo> record(int32_t allianceID = 0, int32_t job = 0) {
        auto p = std::make_shared<model::social::PlayerVo>();
        p->id = OTHER;
        p->name = "Bo<b>";
        p->allianceID = allianceID;
        p->job = job;
        return p;
    }
    std::shared_ptr<view::utils::BitmapButton> item(int32_t id) {
        for (const auto& b : PlayerMenu::instance()->items())
            if (b->name() == std::to_string(id)) return b;
        return nullptr;
    }
    bool onTipLayer(const rt::DisplayObjectPtr& o) { return o && o->parent() == managers::StageManager::tipLayer().get(); }
};

TEST_F(PlayerMenuTest, ItemsFollowFriendshipAndBothPlacesInTheAlliance) {
    struct Case {
        const char* what;
        bool isFriend;
        int32_t myJob;           // 0: in no alliance
        int32_t otherJob;        // the other's job in the own member list, 0: not in it
        int32_t recordAlliance;  // what the record the menu is given says
        std::vector<int32_t> items;
    };
    const std::vector<Case> cases = {
        {"stranger, I am in none", false, 0, 0, ELSEWHERE, {Item::ADD_FRIEND}},
        {"friend, I am in none", true, 0, 0, 0, {Item::LOOK_DETAIL, Item::REMOVE_FRIEND}},
        {"same alliance, I am a member", false, AllianceJobEnum::MEMBER, AllianceJobEnum::MEMBER, OWN_ALLIANCE,
         {Item::ADD_FRIEND, Item::LOOK_DETAIL}},
        {"same alliance, I am a senator", false, AllianceJobEnum::SENATOR, AllianceJobEnum::MEMBER, OWN_ALLIANCE,
         {Item::ADD_FRIEND, Item::LOOK_DETAIL}},
        {"a senator of mine, I lead", false, AllianceJobEnum::BOSS, AllianceJobEnum::SENATOR, OWN_ALLIANCE,
         {Item::ADD_FRIEND, Item::LOOK_DETAIL, Item::ALLIANCE_DEMOTE, Item::ALLIANCE_PROMOTE, Item::ALLIANCE_KCIK}},
        {"a member and friend, I lead", true, AllianceJobEnum::BOSS, AllianceJobEnum::MEMBER, OWN_ALLIANCE,
         {Item::LOOK_DETAIL, Item::REMOVE_FRIEND, Item::ALLIANCE_PROMOTE, Item::ALLIANCE_KCIK}},
        {"no alliance, I am a senator", false, AllianceJobEnum::SENATOR, 0, 0, {Item::ADD_FRIEND, Item::INVITE_JOIN_ALLIANCE}},
        {"no alliance, I lead", false, AllianceJobEnum::BOSS, 0, 0, {Item::ADD_FRIEND, Item::INVITE_JOIN_ALLIANCE}},
        {"no alliance, I am a member", false, AllianceJobEnum::MEMBER, 0, 0, {Item::ADD_FRIEND}},
        {"another alliance, I lead", false, AllianceJobEnum::BOSS, 0, ELSEWHERE, {Item::ADD_FRIEND}},
        // A chat record carries no alliance and no job: the member list knows better.
        {"a chat record of my senator, I lead", false, AllianceJobEnum::BOSS, AllianceJobEnum::SENATOR, 0,
         {Item::ADD_FRIEND, Item::LOOK_DETAIL, Item::ALLIANCE_DEMOTE, Item::ALLIANCE_PROMOTE, Item::ALLIANCE_KCIK}},
        // A record claiming my alliance whose job nobody knows gets no officer item.
        {"a stale record of my alliance, I lead", false, AllianceJobEnum::BOSS, 0, OWN_ALLIANCE,
         {Item::ADD_FRIEND, Item::LOOK_DETAIL}},
    };
    for (const auto& c : cases) {
        befriend(c.isFriend);
        alliance(c.myJob, c.otherJob);
        auto menu = PlayerMenu::show(record(c.recordAlliance), 600, 300);
        EXPECT_EQ(menu->itemIDs(), c.items) << c.what;
        EXPECT_DOUBLE_EQ(menu->height(), static_cast<double>(c.items.size()) * 61 + 20) << c.what;
    }
    // Without the own member record only the detail is offered among the alliance items.
    befriend(false);
    alliance(AllianceJobEnum::BOSS, AllianceJobEnum::MEMBER);
    model::login::LoginDataCache::getInstance()->roleID = 5555;
    EXPECT_EQ(PlayerMenu::show(record(), 600, 300)->itemIDs(), (std::vector<int32_t>{Item::ADD_FRIEND, Item::LOOK_DETAIL}));
    // No record, no item; the same one menu throughout.
    auto menu = PlayerMenu::show(nullptr, 600, 300);
    EXPECT_TRUE(menu->itemIDs().empty());
    EXPECT_EQ(menu, PlayerMenu::instance());
    EXPECT_FALSE(Item::getItem(4));
}

TEST_F(PlayerMenuTest, StandsLeftOfTheTapAndEndsFiftyBelowItItemsSixtyOneApart) {
    befriend(true);
    alliance(AllianceJobEnum::BOSS, AllianceJobEnum::MEMBER);
    auto menu = PlayerMenu::show(record(), 700, 400);  // four items: 4 x 61 + 2 x 10 = 264 high
    ASSERT_TRUE(onTipLayer(menu));
    EXPECT_DOUBLE_EQ(menu->x(), 700 - 235);
    EXPECT_DOUBLE_EQ(menu->y(), 400 - 264 + 50);
    const auto bounds = menu->getBounds(stage.get());
    EXPECT_DOUBLE_EQ(bounds.right(), 700);
    EXPECT_DOUBLE_EQ(bounds.bottom(), 450);
    for (size_t i = 0; i < menu->items().size(); ++i) {
        EXPECT_DOUBLE_EQ(menu->items()[i]->x(), 10);
        EXPECT_DOUBLE_EQ(menu->items()[i]->y(), 10 + 61.0 * static_cast<double>(i));
    }
    EXPECT_EQ(managers::StageManager::tipLayer()->getChildAt(managers::StageManager::tipLayer()->numChildren() - 1), menu);
}

// A tap near an edge of the 1136 x 640 screen: the menu keeps its place left of and above the tap
// where it fits, and is moved only as far as it takes to show it whole.
TEST_F(PlayerMenuTest, AMenuThatWouldLeaveTheScreenIsMovedOntoItKeepingItsPlaceWhereItFits) {
    befriend(true);
    alliance(AllianceJobEnum::BOSS, AllianceJobEnum::MEMBER);  // four items, 264 high, 235 wide
    struct Case {
        int tapX, tapY;
        double left, top;
    } cases[] = {
        {700, 400, 465, 186},   // fits: right edge at the tap, bottom 50 below it
        {100, 300, 0, 86},      // near the left edge: moved right onto the screen
        {235, 300, 0, 86},      // exactly fits
        {700, 60, 465, 0},      // near the top: moved down
        {1130, 620, 895, 376},  // near the bottom: moved up, its right edge still at the tap
        {20, 20, 0, 0},         // a corner
    };
    for (const Case& c : cases) {
        auto menu = PlayerMenu::show(record(), c.tapX, c.tapY);
        ASSERT_TRUE(onTipLayer(menu));
        const auto b = menu->getBounds(stage.get());
        EXPECT_DOUBLE_EQ(b.left(), c.left) << c.tapX << "," << c.tapY;
        EXPECT_DOUBLE_EQ(b.top(), c.top) << c.tapX << "," << c.tapY;
        EXPECT_GE(b.left(), 0);
        EXPECT_LE(b.right(), 1136);
        EXPECT_LE(b.bottom(), 640);
    }
    // The alliance menu alike.
    auto a = AllianceMenu::show(std::make_shared<protocol::alliance::AllianceMessage>(), 60, 30);
    EXPECT_DOUBLE_EQ(a->x(), 0);
    EXPECT_DOUBLE_EQ(a->y(), 7);  // 30 - 73 + 50 fits
}

TEST_F(PlayerMenuTest, AnItemActsAndClosesAPressElsewhereOnlyCloses) {
    befriend(true);
    alliance(AllianceJobEnum::BOSS, AllianceJobEnum::MEMBER);
    sent();
    auto menu = PlayerMenu::show(record(), 700, 400);
    clickAt(100, 100);  // beside the menu, on the bubble's edge too
    EXPECT_FALSE(onTipLayer(menu));
    EXPECT_TRUE(sent().empty());

    const Bytes id = {0xD2, 0x07, 0, 0};  // 2002
    struct Case {
        int32_t otherJob, item;
        int command;
        Bytes body;
        bool asks;
    };
    const std::vector<Case> cases = {
        {AllianceJobEnum::MEMBER, Item::REMOVE_FRIEND, 60, {3}, false},
        {AllianceJobEnum::MEMBER, Item::ALLIANCE_PROMOTE, 83, {0xD2, 0x07, 0, 0, 1}, false},
        {AllianceJobEnum::SENATOR, Item::ALLIANCE_DEMOTE, 83, {0xD2, 0x07, 0, 0, 0}, false},
        {AllianceJobEnum::SENATOR, Item::ALLIANCE_PROMOTE, 86, id, true},  // the leadership, after a question
        {AllianceJobEnum::MEMBER, Item::ALLIANCE_KCIK, 82, id, true},
    };
    auto tips = managers::StageManager::tipLayer();
    for (const auto& c : cases) {
        alliance(AllianceJobEnum::BOSS, c.otherJob);
        PlayerMenu::show(record(), 700, 400);
        click(item(c.item));
        EXPECT_FALSE(onTipLayer(menu)) << c.item;
        if (c.asks) {
            ASSERT_TRUE(onTipLayer(tips->confirmWin())) << c.item;
            EXPECT_TRUE(sent().empty());
            click(tips->confirmWin()->pbOK);
        }
        const auto out = sent();
        ASSERT_EQ(out.size(), 1u) << c.item;
        EXPECT_EQ(out[0].command, c.command) << c.item;
        EXPECT_EQ(out[0].body, c.body) << c.item;
    }

    befriend(false);
    PlayerMenu::show(record(), 700, 400);
    click(item(Item::ADD_FRIEND));
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, 59);
    EXPECT_EQ(out[0].body, id);

    // An offered invitation has no request: the press only closes.
    alliance(AllianceJobEnum::BOSS, 0);
    PlayerMenu::show(record(), 700, 400);
    click(item(Item::INVITE_JOIN_ALLIANCE));
    EXPECT_FALSE(onTipLayer(menu));
    EXPECT_TRUE(sent().empty());
}

TEST_F(PlayerMenuTest, TheDetailShowsNameLevelRankAndAllianceAsPlainText) {
    befriend(true);
    alliance(0, 0);
    PlayerMenu::show(model::social::FriendDataCache::getInstance()->getPlayerByID(OTHER), 700, 400);
    click(item(Item::LOOK_DETAIL));
    auto tips = managers::StageManager::tipLayer();
    ASSERT_TRUE(onTipLayer(tips->tipWin()));
    EXPECT_EQ(tips->tipWin()->content(), "Bo<b>\n等级：12\n排名：40\n联盟：Oak");
    click(tips->tipWin()->pbOK);

    // A member who is no friend: the own alliance's name, nothing unknown.
    befriend(false);
    alliance(AllianceJobEnum::MEMBER, AllianceJobEnum::MEMBER);
    PlayerMenu::show(record(), 700, 400);
    click(item(Item::LOOK_DETAIL));
    EXPECT_EQ(tips->tipWin()->content(), "Bo<b>\n联盟：Elm");
}

TEST_F(PlayerMenuTest, TheAllianceMenuAsksToJoin) {
    sent();
    auto a = std::make_shared<protocol::alliance::AllianceMessage>();
    a->id = 0x0123;
    auto menu = AllianceMenu::show(a, 500, 200);
    ASSERT_EQ(menu->items().size(), 1u);
    EXPECT_DOUBLE_EQ(menu->height(), 61 + 12);
    EXPECT_DOUBLE_EQ(menu->x(), 500 - 256);
    EXPECT_DOUBLE_EQ(menu->y(), 200 - 73 + 50);
    EXPECT_DOUBLE_EQ(menu->items()[0]->x(), 6);
    EXPECT_DOUBLE_EQ(menu->items()[0]->y(), 6);
    EXPECT_EQ(menu->items()[0]->label(), managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::JOIN));
    click(menu->items()[0]);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, 75);
    EXPECT_EQ(out[0].body, (Bytes{0x23, 0x01}));
    EXPECT_FALSE(menu->parent());
    EXPECT_TRUE(AllianceMenu::show(nullptr, 500, 200)->items().empty());
}

}  // namespace
