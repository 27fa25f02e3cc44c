// The port's alliance panel, headless through the stage's hit test: both modes and the jobs that
// see the applicant tab, paging through 17 alliances, answering an applicant, the own row, the
// local member search and the alliance search, and the reinforcement page's pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "com/mirastel/components/button/PushButton.h"
#include "enum/AllianceJobEnum.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/social/FriendDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/alliance/AllianceMemberMessage.h"
#include "protocol/alliance/AllianceMessage.h"
#include "protocol/alliance/PortArmyMessage.h"
#include "protocol/social/PlayerMessage.h"
#include "support/AllianceRecords.h"
#include "support/CityFixture.h"
#include "view/alliance/AllianceItem.h"
#include "view/alliance/AllianceMemberItem.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/alliance/PortDetailInfoInAlliance.h"
#include "view/army/ReinforceWin.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/AllianceMenu.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/PlayerMenu.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using testsupport::Bytes;
using view::alliance::PortDetailInfoInAlliance;

namespace {

using testsupport::knowPlayer;
using testsupport::stationHeroes;

using AlliancePtr = std::shared_ptr<protocol::alliance::AllianceMessage>;
using MemberPtr = std::shared_ptr<protocol::alliance::AllianceMemberMessage>;

// Builds a minimal alliance. The icon stays within 1 to 8 for ids that are not negative: id 12
// gives 1 + 12 % 8 = 5. Id 0 with an empty name serves as an empty row.
AlliancePtr allianceRecord(int32_t id, const std::string& name) {
    auto a = std::make_shared<protocol::alliance::AllianceMessage>();
    a->id = id;
    a->name = name;
    a->icon = 1 + id % 8;
    return a;
}

// Builds a member or, with job 0, an applicant. The position is derived from the id, which lets a
// test predict the text: for 2002 the remainder by 7 is 0, so the row reads (10,20).
MemberPtr memberRecord(int32_t id, const std::string& name, int32_t job) {
    auto m = std::make_shared<protocol::alliance::AllianceMemberMessage>();
    m->id = id;
    m->name = name;
    m->job = job;
    m->xpos = 10 + id % 7;
    m->ypos = 20;
    return m;
}

// Runs the port's alliance panel against the alliance cache. A test first fills the cache with
// joinAlliance() or listAlliances(), then calls openPort(), and later cache updates play the
// server's answers, which the open panel has to follow. Taps go through the stage, and the
// resulting requests are picked out by command number with sentOf(). The name helpers reduce rows
// to lists of strings, so order, filtering and empty places are checked together.
class PortDetailInfoInAllianceTest : public testsupport::CityTest {
protected:
    // The role id is what makes member 1001 the player's own row. Building 37 becomes the port
    // that openPort() asks for. The tip layer has to be on the stage, because the confirmation
    // window is looked for and tapped there.
    void SetUp() override {
        CityTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        model::city::CityDataCache::getInstance()->updateBuildingInfo(
            testsupport::record(37, BuildingEnum::PORT, enums::BuildingStatusEnum::IDLE, 1));
        layer = showCity();
        stage->addChild(managers::StageManager::tipLayer());
    }
    // Without an alliance the port shows the form unless asked for this panel.
    std::shared_ptr<PortDetailInfoInAlliance> openPort() {
        // An alliance id of 0 counts as no alliance, and myAlliance() must not be null here. The
        // cast gives null when another page is showing, so callers assert the result before using
        // it.
        layer->buildWin()->infoPage()->showBuildingInfo(37, cache().myAlliance()->id ? "" : BuildingEnum::PORT_HADJOIN);
        layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<PortDetailInfoInAlliance>(layer->buildWin()->infoPage()->detailInfo());
    }
    // Alliances 1..total; the list holds the page from `offset`.
    void listAlliances(int total, int offset = 0) {
        std::vector<AlliancePtr> list;
        // A page holds up to eight alliances, cut off at the total: total 17 with offset 8 lists 9
        // to 16, and with offset 16 just number 17. A total of 0 gives an empty list.
        for (int i = offset + 1; i <= std::min(total, offset + 8); ++i) list.push_back(allianceRecord(i, "A" + std::to_string(i)));
        cache().updateAllianceList(list, total);
    }
    // Alliance 12 "Hx" with the player (1001, "Me") in `job`, two more members and two applicants.
    void joinAlliance(int32_t job) {
        // The player comes first in the member list, so row 0 is the own row in the tests below,
        // row 1 is Bob and row 2 is Bea.
        auto a = allianceRecord(12, "Hx");
        a->memberList = std::vector<MemberPtr>{memberRecord(1001, "Me", job), memberRecord(2002, "Bob", enums::AllianceJobEnum::BOSS),
                                               memberRecord(2003, "Bea", enums::AllianceJobEnum::MEMBER)};
        auto p1 = memberRecord(3001, "Pia", 0);
        auto p2 = memberRecord(3002, "Paul", 0);
        a->applyList = {p1, p2};
        cache().setMyAlliance(a);
    }
    static model::alliance::AllianceDataCache& cache() { return *model::alliance::AllianceDataCache::getInstance(); }
    // Reading takes everything pending, so requests with other command numbers are dropped as
    // well. Call it once per step; a second call for another command would find nothing. A bare
    // sent() before a step clears what came earlier.
    std::vector<Bytes> sentOf(int command) {
        std::vector<Bytes> out;
        for (auto& s : sent())
            if (s.command == command) out.push_back(s.body);
        return out;
    }
    // Covers the rows of the current tab, be they members or applicants; on the alliance tab the
    // result is empty.
    static std::vector<std::string> rowNames(const PortDetailInfoInAlliance& panel) {
        std::vector<std::string> out;
        for (const auto& r : panel.shownRows()) out.push_back(r->txName()->text());
        return out;
    }
    // The alliance rows are eight fixed places. A place without an alliance yields an empty
    // string, so the result keeps its length of 8 even when nothing is listed.
    static std::vector<std::string> allianceNames(const PortDetailInfoInAlliance& panel) {
        std::vector<std::string> out;
        for (const auto& r : panel.itemList2()) out.push_back(r->txName()->text());
        return out;
    }
    // An object's own flag is not enough: a visible button inside a hidden group cannot be seen,
    // so the parents are walked up to the root. An object that is off the stage counts as hidden
    // too. The pointer must not be null.
    bool shown(const rt::DisplayObjectPtr& d) const {
        for (auto* p = d.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return d->stage() != nullptr;
    }
    // The tap gives the field the focus, and the text is then delivered through the stage to the
    // focused field. A failed ASSERT leaves just this helper, and the calling test runs on.
    void type(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
        click(field);
        ASSERT_TRUE(rt::TextField::deliverTextInput(*stage, text));
    }
    // Key 8 is backspace, sent until the text is empty. If editKey() refuses, the ASSERT returns
    // from the helper and so ends the loop.
    void erase(const std::shared_ptr<rt::TextField>& field) {
        while (!field->text().empty()) ASSERT_TRUE(field->editKey(8));
    }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(PortDetailInfoInAllianceTest, ModesByAllianceAndJob) {
    struct Case {
        int32_t job;  // 0: no alliance
        bool member, applicant, create, edit, paging;
    };
    // A plain member sees neither the applicant tab nor the edit button; senator and boss see
    // both. Creating and paging are offered without an alliance only, as the member tab opens
    // first otherwise.
    for (const Case& c : {Case{0, false, false, true, false, true}, Case{enums::AllianceJobEnum::MEMBER, true, false, false, false, false},
                          Case{enums::AllianceJobEnum::SENATOR, true, true, false, true, false},
                          Case{enums::AllianceJobEnum::BOSS, true, true, false, true, false}}) {
        // A default record stands for having no alliance: its id is 0, which is the value
        // openPort() tests.
        if (c.job == 0)
            cache().setMyAlliance(std::make_shared<protocol::alliance::AllianceMessage>());
        else
            joinAlliance(c.job);
        listAlliances(17);
        auto panel = openPort();
        ASSERT_TRUE(panel) << c.job;
        EXPECT_EQ(shown(panel->tabMember()), c.member) << c.job;
        EXPECT_EQ(shown(panel->tabApplicant()), c.applicant) << c.job;
        EXPECT_EQ(shown(panel->tabCreate()), c.create) << c.job;
        EXPECT_EQ(shown(panel->pbEdit()), c.edit) << c.job;
        EXPECT_EQ(shown(panel->pbPreviousPage()), c.paging) << c.job;
        EXPECT_TRUE(shown(panel->tabAlliance()) && shown(panel->pbQuit())) << c.job;
        if (c.job == 0) {
            EXPECT_EQ(panel->selectedTab(), PortDetailInfoInAlliance::TAB_JOIN);
            EXPECT_TRUE(panel->tabAlliance()->selected());
            EXPECT_EQ(allianceNames(*panel), (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}));
            EXPECT_TRUE(panel->itemList2()[0]->background()->bitmapData());
            EXPECT_TRUE(panel->shownRows().empty());
            EXPECT_EQ(panel->txName()->text(), "");
        } else {
            // With an alliance the panel opens on the member tab. The eight alliance places stay
            // blank there although the cache already holds the list, and they fill once the
            // alliance tab is tapped.
            EXPECT_EQ(panel->selectedTab(), PortDetailInfoInAlliance::TAB_MEMBER);
            EXPECT_EQ(rowNames(*panel), (std::vector<std::string>{"Me", "Bob", "Bea"}));
            EXPECT_EQ(panel->shownRows()[1]->txJob()->text(), enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::BOSS));
            EXPECT_FALSE(panel->shownRows()[1]->txJob()->text().empty());
            EXPECT_EQ(panel->shownRows()[1]->txPosition()->text(), "(10,20)");
            EXPECT_FALSE(shown(panel->shownRows()[1]->pbAgree()));
            EXPECT_EQ(allianceNames(*panel), std::vector<std::string>(8, ""));
            EXPECT_EQ(panel->txName()->text(), "Hx");
            EXPECT_EQ(panel->txMemberCount()->text(), "3/30");
            EXPECT_EQ(panel->txUnitCount()->text(), "0");
            click(panel->tabAlliance());
            EXPECT_EQ(panel->selectedTab(), PortDetailInfoInAlliance::TAB_JOIN);
            EXPECT_EQ(allianceNames(*panel)[7], "A8");
            EXPECT_TRUE(panel->shownRows().empty());
        }
        // The window is closed so that the next case opens the panel afresh with its own job.
        layer->close(layer->buildWin(), false);
    }
}

TEST_F(PortDetailInfoInAllianceTest, PagesThroughSeventeenAlliancesWithinOneToThree) {
    listAlliances(17);
    // Drops the requests made so far, so that the one checked next comes from opening the panel:
    // offset 0, eight alliances.
    sent();
    auto panel = openPort();
    ASSERT_TRUE(panel);
    EXPECT_EQ(sentOf(79), std::vector<Bytes>{Bytes({0x00, 0x00, 0x08})});
    EXPECT_EQ(panel->txPage()->text(), "1/3");
    struct Step {
        bool next;
        const char* page;
        std::vector<Bytes> asked;  // offset (s16) and count of the list request
    };
    // 17 alliances at eight a page make three pages. Page 2 starts at offset 8, sent as 08 00, and
    // page 3 at 16, sent as 10 00. Stepping back from page 1 or on from page 3 leaves the page
    // alone and sends nothing.
    for (const Step& s : {Step{false, "1/3", {}}, Step{true, "2/3", {Bytes({0x08, 0x00, 0x08})}},
                          Step{true, "3/3", {Bytes({0x10, 0x00, 0x08})}}, Step{true, "3/3", {}},
                          Step{false, "2/3", {Bytes({0x08, 0x00, 0x08})}}}) {
        click(s.next ? panel->pbNextPage() : panel->pbPreviousPage());
        EXPECT_EQ(panel->txPage()->text(), s.page);
        EXPECT_EQ(sentOf(79), s.asked) << s.page;
    }
    // The steps ended on page 2, so the answer supplied is the part from offset 8, and its first
    // name is A9.
    listAlliances(17, 8);
    EXPECT_EQ(allianceNames(*panel).front(), "A9");
    // Even an empty list counts as one page. The panel stood on page 2 and has to come back to
    // page 1, or the counter would read 2/1.
    listAlliances(0);
    EXPECT_EQ(panel->totalPage(), 1);
    EXPECT_EQ(panel->txPage()->text(), "1/1") << "the page follows a shrinking total";
    EXPECT_EQ(allianceNames(*panel), std::vector<std::string>(8, ""));
}

TEST_F(PortDetailInfoInAllianceTest, AnApproverReturnsToTheMemberTabAndTheOwnRowIsInert) {
    joinAlliance(enums::AllianceJobEnum::SENATOR);
    auto panel = openPort();
    ASSERT_TRUE(panel);
    click(panel->tabApplicant());
    ASSERT_EQ(rowNames(*panel), (std::vector<std::string>{"Pia", "Paul"}));
    auto paul = panel->shownRows()[1];
    EXPECT_TRUE(shown(paul->pbAgree()) && shown(paul->pbDecline()));
    EXPECT_FALSE(shown(paul->txJob()));
    // Clears earlier requests. The tap on the name between the two answers must add nothing to the
    // list checked below.
    sent();
    // Without a reply the row stays in place, so the same applicant can be declined and then
    // accepted. Id 3002 is 0x0BBA, sent low byte first as BA 0B 00 00, and the last byte is 0 for
    // no and 1 for yes.
    click(paul->pbDecline());
    click(paul->txName());
    click(paul->pbAgree());
    // applicant id (u32), agree
    EXPECT_EQ(sentOf(85), (std::vector<Bytes>{Bytes({0xBA, 0x0B, 0x00, 0x00, 0x00}), Bytes({0xBA, 0x0B, 0x00, 0x00, 0x01})}));
    EXPECT_EQ(panel->selectedTab(), PortDetailInfoInAlliance::TAB_APPLICANT);
    // The refresh after the answer: Paul is a member now.
    auto members = *cache().myAlliance()->memberList;
    // The list was copied out of the cache, so the panel learns of the new member through
    // updateMemberList() and not from this line. That update is also what takes the panel from the
    // applicant tab back to the members.
    members.push_back(memberRecord(3002, "Paul", enums::AllianceJobEnum::MEMBER));
    cache().updateMemberList(members);
    EXPECT_EQ(panel->selectedTab(), PortDetailInfoInAlliance::TAB_MEMBER);
    EXPECT_EQ(rowNames(*panel), (std::vector<std::string>{"Me", "Bob", "Bea", "Paul"}));
    EXPECT_EQ(panel->shownRows()[3]->txJob()->text(), "成员");
    EXPECT_FALSE(shown(panel->shownRows()[3]->pbAgree())) << "a reused row drops the applicant's buttons";

    click(panel->pbEdit());
    auto form = std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isModify()) << "the edit button opens the form on the own alliance";
    EXPECT_EQ(form->txName()->text(), "Hx");
}

TEST_F(PortDetailInfoInAllianceTest, RowsOpenTheirMenusButNotOnTheOwnOrAnEmptyRow) {
    joinAlliance(enums::AllianceJobEnum::SENATOR);
    // The second entry has id 0 and no name, which makes it an empty row that must not open a
    // menu.
    std::vector<AlliancePtr> list{allianceRecord(3, "A3"), allianceRecord(0, "")};
    cache().updateAllianceList(list, 2);
    auto panel = openPort();
    ASSERT_TRUE(panel);
    // The menus are shared instances. Before first use the pointer may be null, and a closed menu
    // has no parent, so both count as closed.
    auto menuOn = [](const auto& menu) { return menu && menu->parent() != nullptr; };
    // A tap in the corner dismisses an open menu. Without it the menu of one case would still be
    // up when the next one expects none.
    auto closeMenus = [&] { clickAt(5, 5); };
    struct Case {
        int tab;
        int row;         // member row, or alliance row on the alliance tab
        int32_t player;  // the player menu's player; 0: no player menu
        int32_t alliance;  // the alliance menu's alliance; 0: no alliance menu
    };
    // Row 0 on the member tab is the player's own and stays silent, while row 1 is Bob. Applicants
    // have no player menu. On the alliance tab row 0 is alliance 3 and row 1 is the empty record.
    for (const Case& c : {Case{PortDetailInfoInAlliance::TAB_MEMBER, 0, 0, 0}, Case{PortDetailInfoInAlliance::TAB_MEMBER, 1, 2002, 0},
                          Case{PortDetailInfoInAlliance::TAB_APPLICANT, 0, 0, 0}, Case{PortDetailInfoInAlliance::TAB_JOIN, 0, 0, 3},
                          Case{PortDetailInfoInAlliance::TAB_JOIN, 1, 0, 0}}) {
        panel->changeTab(c.tab);
        // A tap on a member or applicant goes to the name, one on an alliance to the middle of the
        // whole row.
        const rt::DisplayObjectPtr row = c.tab == PortDetailInfoInAlliance::TAB_JOIN
                                             ? rt::DisplayObjectPtr(panel->itemList2()[static_cast<size_t>(c.row)])
                                             : rt::DisplayObjectPtr(panel->shownRows()[static_cast<size_t>(c.row)]->txName());
        const rt::Point at = centreOf(row);
        clickAt(at.x, at.y);
        const auto& pm = view::utils::PlayerMenu::instance();
        const auto& am = view::utils::AllianceMenu::instance();
        EXPECT_EQ(menuOn(pm), c.player != 0) << c.tab << "/" << c.row;
        EXPECT_EQ(menuOn(am), c.alliance != 0) << c.tab << "/" << c.row;
        // The menu must carry the tapped member's record and job. For its place the tap's x is cut
        // to whole pixels before the width is taken off: a tap at 300.6 with a menu 120 px wide
        // gives 180.
        if (c.player) {
            EXPECT_EQ(pm->player()->id, c.player);
            EXPECT_EQ(pm->player()->name, "Bob");
            EXPECT_EQ(pm->playerJob(), enums::AllianceJobEnum::BOSS);
            // Its right edge at the tap, unless that puts it off the screen's left edge: then at the edge.
            EXPECT_DOUBLE_EQ(pm->x(), std::max(0.0, static_cast<int>(at.x) - pm->width())) << "right edge at the tap";
        }
        if (c.alliance) {
            EXPECT_EQ(am->alliance()->id, c.alliance);
        }
        closeMenus();
    }

    // A release that ends a drag of a longer member list (the row under the finger throughout)
    // opens nothing.
    auto members = *cache().myAlliance()->memberList;
    // Eight more members make 11 rows. The last case left the alliance tab open, where no member
    // rows are shown, so the count also proves that the refresh switched back to the members.
    for (int32_t id = 5001; id <= 5008; ++id) members.push_back(memberRecord(id, "M" + std::to_string(id), enums::AllianceJobEnum::MEMBER));
    cache().updateMemberList(members);
    ASSERT_EQ(panel->shownRows().size(), 11u);
    // Bob's row is used because a plain tap on it does open a menu, as shown above. On the own row
    // the check would pass even if the drag were mistaken for a tap.
    const rt::Point from = centreOf(panel->shownRows()[1]->txName());
    input->pointerDown(0, from.x, from.y);
    // Four moves of 20 px take the finger 80 px up, and it is released at that same point.
    // isDrag() must still be true after the release, since it tells a drag from a tap.
    for (int i = 1; i <= 4; ++i) input->pointerMove(0, from.x, from.y - 20 * i);
    input->pointerUp(0, from.x, from.y - 80);
    EXPECT_TRUE(panel->swipePane()->isDrag());
    EXPECT_FALSE(menuOn(view::utils::PlayerMenu::instance()));
}

TEST_F(PortDetailInfoInAllianceTest, SearchFiltersMembersLocallyAndFindsAlliances) {
    joinAlliance(enums::AllianceJobEnum::MEMBER);
    listAlliances(17);
    auto panel = openPort();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->txSearch()->text(), "搜索成员");
    // Text goes into txSearchGuide, while txSearch carries the prompt, which changes with the tab.
    // The filter works while typing, before the search button is touched: of Me, Bob and Bea just
    // the last contains "Be".
    type(panel->txSearchGuide(), "Be");
    EXPECT_EQ(rowNames(*panel), std::vector<std::string>{"Bea"});
    sent();
    click(panel->pbSearch());
    EXPECT_TRUE(sentOf(87).empty()) << "the member search stays local";
    erase(panel->txSearchGuide());
    EXPECT_EQ(rowNames(*panel), (std::vector<std::string>{"Me", "Bob", "Bea"}));

    click(panel->tabAlliance());
    EXPECT_EQ(panel->txSearch()->text(), "搜索公会");
    // On this tab the button does ask the server, but not for an empty text.
    sent();
    click(panel->pbSearch());
    EXPECT_TRUE(sentOf(87).empty()) << "an empty field sends nothing";
    type(panel->txSearchGuide(), "A5");
    click(panel->pbSearch());
    // The request is a length byte and the text. Its rows are blanked at once, so the old list is
    // not taken for the result; the answer then fills the first place and leaves the other seven
    // empty.
    EXPECT_EQ(sentOf(87), std::vector<Bytes>{Bytes({0x02, 'A', '5'})});
    EXPECT_EQ(allianceNames(*panel), std::vector<std::string>(8, "")) << "emptied while the answer is out";
    cache().setFindResult(allianceRecord(5, "A5"));
    EXPECT_EQ(allianceNames(*panel)[0], "A5");
    EXPECT_EQ(allianceNames(*panel)[1], "");
    // The list was kept during the search, so erasing the text restores it without a new answer
    // from the server.
    erase(panel->txSearchGuide());
    EXPECT_EQ(allianceNames(*panel)[1], "A2") << "an emptied field brings the list back";

    // The search is repeated to leave a result on display. Closing the window then has to clear
    // both the text and the result, or the next opening would show a single alliance.
    type(panel->txSearchGuide(), "A5");
    click(panel->pbSearch());
    cache().setFindResult(allianceRecord(5, "A5"));
    layer->close(layer->buildWin(), false);
    EXPECT_EQ(panel->txSearchGuide()->text(), "") << "leaving clears the search";
    EXPECT_EQ(allianceNames(*panel)[1], "A2");
}

// buildPages() and heroesOf() are static and work on the list alone, so no city or window is set
// up here.
TEST(ReinforcePagesTest, FivePerPageInTheOrderPagesAreOpened) {
    auto hero = [](int32_t owner) {
        auto h = std::make_shared<model::hero::ReinforceHeroVo>();
        h->playerID = owner;
        return h;
    };
    using Page = PortDetailInfoInAlliance::ReinforcePage;
    struct Case {
        std::vector<int32_t> owners;
        std::vector<Page> pages;
    };
    // Each page is a player id and that player's page number from 0. In the second case the first
    // hero opens {1, 0}, the sixth opens {2, 0}, and the eighth, being player 1's sixth, opens {1,
    // 1}. So pages are ordered by the hero that opens them, not grouped by player.
    for (const Case& c : {Case{{}, {}}, Case{{1, 1, 1, 1, 1, 2, 2, 1, 1}, {{1, 0}, {2, 0}, {1, 1}}},
                          Case{std::vector<int32_t>(12, 7), {{7, 0}, {7, 1}, {7, 2}}},
                          Case{std::vector<int32_t>(17, 7), {{7, 0}, {7, 1}, {7, 2}}}}) {
        std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>> heroes;
        for (int32_t o : c.owners) heroes.push_back(hero(o));
        EXPECT_EQ(PortDetailInfoInAlliance::buildPages(heroes), c.pages) << c.owners.size();
        // At five a page 17 heroes would need four pages, but the list stops at three. The third
        // page takes the rest: 17 - 10 = 7 heroes.
        if (c.owners.size() == 17) {
            EXPECT_EQ(PortDetailInfoInAlliance::heroesOf(heroes, {7, 2}).size(), 7u);
        }
    }
}

TEST_F(PortDetailInfoInAllianceTest, TheReinforcementPageWrapsAndSendsThePagesPlayerHome) {
    knowPlayer(4001, "Ann");
    knowPlayer(4002, "Ben");
    joinAlliance(enums::AllianceJobEnum::MEMBER);
    // Five heroes of Ann, two of Ben and two more of Ann give three pages, in the order traced in
    // the test before. The heroes name their owners by id; the names come from the two players
    // made known above.
    stationHeroes({4001, 4001, 4001, 4001, 4001, 4002, 4002, 4001, 4001});
    auto panel = openPort();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->txUnitCount()->text(), "9");
    // Counts the head images that have a bitmap, as unused places stay in the list without one.
    auto heads = [&] {
        int n = 0;
        for (const auto& h : panel->headImgs()) n += h->bitmapData() ? 1 : 0;
        return n;
    };
    struct Step {
        bool next;
        const char* counter;
        const char* name;
        int heads;
    };
    EXPECT_EQ(panel->txReinforce()->text(), "1/3");
    EXPECT_EQ(heads(), 5);
    // Paging wraps at both ends, unlike the alliance list: next on 3/3 leads to 1/3, and previous
    // on 1/3 leads to 3/3. The last step leaves the panel on Ann's second page, which the retreat
    // below relies on.
    for (const Step& s : {Step{true, "2/3", "Ben", 2}, Step{true, "3/3", "Ann", 2}, Step{true, "1/3", "Ann", 5},
                          Step{false, "3/3", "Ann", 2}}) {
        click(s.next ? panel->pbNextReinforce() : panel->pbPreviousReinforce());
        EXPECT_EQ(panel->txReinforce()->text(), s.counter);
        EXPECT_EQ(panel->txPlayerName()->text(), s.name) << s.counter;
        EXPECT_EQ(heads(), s.heads) << s.counter;
    }
    sent();
    click(panel->pbRetreat());
    auto tips = managers::StageManager::tipLayer();
    ASSERT_TRUE(tips->confirmWin() && tips->confirmWin()->parent());
    EXPECT_NE(tips->confirmWin()->content().find("Ann"), std::string::npos);
    EXPECT_TRUE(sentOf(91).empty()) << "nothing before the answer";
    click(tips->confirmWin()->pbOK);
    // Player id 4001 is 0x0FA1, sent low byte first. The request names the player and not single
    // heroes, although the page shows just two of Ann's seven.
    EXPECT_EQ(sentOf(91), std::vector<Bytes>{Bytes({0xA1, 0x0F, 0x00, 0x00})});

    // The panel stood on the third page and one is left now, so the index has to be pulled back
    // before the page is read.
    stationHeroes({4002});
    EXPECT_EQ(panel->txReinforce()->text(), "1/1") << "the page index stays within the pages";
    EXPECT_EQ(panel->txPlayerName()->text(), "Ben");
    // Without heroes the counter is blank instead of 0/0, and the name and heads left from Ben
    // have to go as well.
    stationHeroes({});
    EXPECT_EQ(panel->txReinforce()->text(), "");
    EXPECT_EQ(panel->txPlayerName()->text(), "");
    EXPECT_EQ(heads(), 0);
    // The earlier window object may still exist after its answer, so being closed is judged by its
    // parent.
    click(panel->pbRetreat());
    EXPECT_FALSE(tips->confirmWin() && tips->confirmWin()->parent()) << "no one to send home";

    // A hero is stationed again first, so the tap falls on a page that has someone to show.
    stationHeroes({4001});
    click(panel->heads());
    EXPECT_TRUE(layer->reinforceWin()->stage()) << "the heads open the reinforcement window";
}

}  // namespace
