// The port's alliance form and the emblem picker, headless through the stage's hit test: the
// join-type arrows, founding with the default or a picked emblem, modify mode for a senator and
// the leader, the empty form after leaving, and the picker's rows.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "controller/WordFilterController.h"
#include "enum/AllianceJobEnum.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/ConfigDataCache.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/login/LoginDataCache.h"
#include "protocol/alliance/AllianceMemberMessage.h"
#include "protocol/alliance/AllianceMessage.h"
#include "support/CityFixture.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "view/alliance/AllianceIcon.h"
#include "view/alliance/AllianceIconWin.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using testsupport::Bytes;
namespace role = testsupport::role;

namespace {

// Drives the port's alliance form by clicks on a built city screen and checks the packets that
// result. The fixture fills shared caches with limits, costs and resources and then shows the
// city; joinAlliance() or leaveAlliance() sets the player's membership before openPort() hands out
// the form. A picked emblem goes from the picker to the form's icon and from there into the packet
// on OK. Tests empty the packet log just before the click they measure.
const char* const EVERYONE = "任何人都可以加入";
// Join type 2 in the messages; one step right from it gives NOBODY, which is sent as 3.
const char* const ALLOWED = "只有被批准才能加入";
const char* const NOBODY = "不允许任何人加入";

class PortDetailInfoTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The name minimum of 4 is met exactly by "abcd", and the icon count of 8 gives the eight
        // emblems expected in the picker.
        const std::string xml =
            "<configs><config name=\"allianceNameMinSize\" type=\"int\" value=\"4\"/>"
            "<config name=\"allianceNameMaxSize\" type=\"int\" value=\"16\"/>"
            "<config name=\"allianceAnnounceMaxSize\" type=\"int\" value=\"60\"/>"
            "<config name=\"allianceIconCount\" type=\"int\" value=\"8\"/>"
            "<config name=\"createAllianceCost\" type=\"Array\"><element index=\"0\" type=\"int\" value=\"10\"/>"
            "<element index=\"1\" type=\"int\" value=\"10\"/><element index=\"2\" type=\"int\" value=\"10\"/>"
            "</config></configs>";
        managers::ConfigDataCache::getInstance()->staticConfig =
            model::config::StaticConfig::createFromByte(Bytes(xml.begin(), xml.end()));
        controller::WordFilterController::getInstance()->onLibLoaded(
            std::make_shared<rt::ByteArray>(testsupport::makeZip({{"badword.txt", "evil"}})));
        // Matches the member id in joinAlliance(), so that entry counts as the player's own and
        // its job decides what the form allows.
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        role::setFood(100);
        role::setStone(100);
        role::setGoldCoins(100);
        // The port has to be in the city before openPort() asks for it by the same 37.
        model::city::CityDataCache::getInstance()->updateBuildingInfo(
            testsupport::record(37, BuildingEnum::PORT, enums::BuildingStatusEnum::IDLE, 1));
        layer = showCity();
    }
    // Shows the port's page, opens the window and returns the page's detail form. The cast yields
    // null when that is not the alliance form, so callers assert the result before using it.
    std::shared_ptr<view::alliance::PortDetailInfo> openPort(const std::string& flag = "") {
        layer->buildWin()->infoPage()->showBuildingInfo(37, flag);
        layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    }
    // The own alliance 12 "Hx" (emblem 3, approval needed) with the player in the given job.
    void joinAlliance(int32_t job) {
        auto a = std::make_shared<protocol::alliance::AllianceMessage>();
        a->id = 12;
        a->name = "Hx";
        a->description = "old";
        a->icon = 3;
        a->joinConditionType = 2;
        auto me = std::make_shared<protocol::alliance::AllianceMemberMessage>();
        me->id = 1001;
        me->name = "Me";
        me->job = job;
        a->memberList = std::vector<model::alliance::AllianceDataCache::Member>{me};
        model::alliance::AllianceDataCache::getInstance()->setMyAlliance(a);
    }
    void leaveAlliance() {
        model::alliance::AllianceDataCache::getInstance()->setMyAlliance(std::make_shared<protocol::alliance::AllianceMessage>());
    }
    // The packets of one command sent since the last call.
    std::vector<Bytes> sentOf(int command) {
        // sent() empties the whole log, so packets with another command are dropped here as well;
        // a second call for a different command would not find them.
        std::vector<Bytes> out;
        for (auto& s : sent())
            if (s.command == command) out.push_back(s.body);
        return out;
    }
    bool pickerShown() const { return layer->allianceIconWin()->stage() != nullptr; }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(PortDetailInfoTest, ShowingAsksForTheFirstListPageAndTheArrowsWrap) {
    sent();
    auto form = openPort();
    ASSERT_TRUE(form);
    EXPECT_EQ(sentOf(79), std::vector<Bytes>{Bytes({0x00, 0x00, 0x08})}) << "offset 0, 8 alliances";
    EXPECT_TRUE(form->tabCreate()->selected());
    EXPECT_EQ(form->txCondition()->text(), EVERYONE);
    struct Step {
        bool right;
        const char* shown;
    };
    // The start is EVERYONE: the first step left wraps to NOBODY, and the last step right wraps
    // from NOBODY back to EVERYONE.
    for (const Step& s : {Step{false, NOBODY}, Step{false, ALLOWED}, Step{false, EVERYONE}, Step{true, ALLOWED},
                          Step{true, NOBODY}, Step{true, EVERYONE}}) {
        click(s.right ? form->pbRight() : form->pbLeft());
        EXPECT_EQ(form->txCondition()->text(), s.shown) << (s.right ? "right" : "left");
    }
}

TEST_F(PortDetailInfoTest, FoundsWithEmblemOneUnlessOneIsPicked) {
    auto form = openPort();
    ASSERT_TRUE(form);
    click(form->txName());
    EXPECT_TRUE(rt::TextField::deliverTextInput(*stage, "ab;c d"));
    EXPECT_EQ(form->txName()->text(), "abcd") << "name-forbidden characters are not typed";
    click(form->txDescription());
    rt::TextField::deliverTextInput(*stage, "hi;");
    EXPECT_EQ(form->txDescription()->text(), "hi;");
    click(form->pbRight());
    sent();
    click(form->pbOK());
    // name, description (length-prefixed), emblem, join type, no automatic purchase
    EXPECT_EQ(sentOf(74), std::vector<Bytes>{Bytes({0x04, 'a', 'b', 'c', 'd', 0x03, 'h', 'i', ';', 0x01, 0x02, 0x00})});
    EXPECT_EQ(form->txName()->text(), "abcd") << "the form keeps its inputs";

    click(form->pbEdit());
    ASSERT_TRUE(pickerShown());
    auto& picker = *layer->allianceIconWin();
    ASSERT_EQ(picker.icons().size(), 8u);
    // Position 4 in the list is emblem 5, since ids start at 1; selectedIndex() gives the id, not
    // the position.
    click(picker.icons()[4]);
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(picker.selectedIndex(), 5);
    EXPECT_EQ(form->icon()->id(), 5);
    // No reply is played in, so the form still holds its inputs and a second OK sends the full
    // packet again, with the emblem changed from 0x01 to 0x05.
    click(form->pbOK());
    EXPECT_EQ(sentOf(74), std::vector<Bytes>{Bytes({0x04, 'a', 'b', 'c', 'd', 0x03, 'h', 'i', ';', 0x05, 0x02, 0x00})});

    click(form->pbEdit());
    click(picker.pbClose());
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(form->icon()->id(), 5) << "closing changes nothing";
}

TEST_F(PortDetailInfoTest, ModifyModeBySeniorityThenAnEmptyFormAfterLeaving) {
    struct Case {
        int32_t job;
        bool arrows;
        Bytes modify;  // changed parts: emblem 6, description "new", join type when the leader moved it
    };
    // The first byte adds up the changed parts: 0x03 is emblem and description, 0x07 has a further
    // 4 for the join type. The emblem and the length-prefixed text follow, and the leader's packet
    // ends with the new join type 0x03.
    for (const Case& c : {Case{enums::AllianceJobEnum::SENATOR, false, {0x03, 0x06, 0x03, 'n', 'e', 'w'}},
                          Case{enums::AllianceJobEnum::BOSS, true, {0x07, 0x06, 0x03, 'n', 'e', 'w', 0x03}}}) {
        // A new alliance message for each case, so both start from emblem 3, "old" and ALLOWED.
        joinAlliance(c.job);
        auto form = openPort(BuildingEnum::PORT_UNJOIN);
        ASSERT_TRUE(form);
        form->setIsModify(true);
        EXPECT_EQ(form->txName()->text(), "Hx");
        EXPECT_EQ(form->txName()->type(), rt::TextFieldType::DYNAMIC);
        EXPECT_FALSE(form->txName()->selectable());
        EXPECT_EQ(form->txDescription()->text(), "old");
        EXPECT_EQ(form->icon()->id(), 3);
        EXPECT_EQ(layer->allianceIconWin()->selectedIndex(), 3);
        EXPECT_EQ(form->txCondition()->text(), ALLOWED);
        click(form->pbRight());
        EXPECT_EQ(form->txCondition()->text(), c.arrows ? NOBODY : ALLOWED) << c.job;
        click(form->pbEdit());
        // Position 5 is emblem 6, which differs from the alliance's 3 and so counts as a changed
        // part.
        click(layer->allianceIconWin()->icons()[5]);
        form->txDescription()->setText("new");
        sent();
        click(form->pbOK());
        EXPECT_EQ(sentOf(81), std::vector<Bytes>{c.modify}) << c.job;
    }

    // The leader's case has just run on the same city, so the checks below show that its name,
    // emblem and join type give way to the founding defaults.
    leaveAlliance();
    auto form = openPort();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isModify());
    EXPECT_EQ(form->txName()->text(), "");
    EXPECT_EQ(form->txName()->type(), rt::TextFieldType::INPUT);
    EXPECT_EQ(form->txDescription()->text(), "");
    EXPECT_EQ(form->icon()->id(), 1);
    EXPECT_EQ(form->txCondition()->text(), EVERYONE);
    EXPECT_TRUE(form->pbLeft()->enabled());
}

// Builds the picker from a count alone, with no city or configuration. Full rows of four come
// first, then the rest: 5 gives 4 and 1, 8 gives two full rows without an empty third, and 0 gives
// no rows.
TEST(AllianceIconWinTest, RowsOfFourUpToTheEmblemCount) {
    struct Case {
        int count;
        std::vector<size_t> rows;
    };
    for (const Case& c : {Case{0, {}}, Case{5, {4, 1}}, Case{8, {4, 4}}}) {
        view::alliance::AllianceIconWin win(c.count);
        const auto& rows = *win.swipePane()->itemList();
        // Asserted, not just expected, because the loop below indexes c.rows by the actual row
        // number.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.count;
        for (size_t r = 0; r < rows.size(); ++r) {
            auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rows[r]);
            ASSERT_TRUE(row);
            EXPECT_EQ(static_cast<size_t>(row->numChildren()), c.rows[r]) << c.count << " row " << r;
        }
        for (size_t i = 0; i < win.icons().size(); ++i) {
            EXPECT_EQ(win.icons()[i]->id(), static_cast<int>(i) + 1);
            EXPECT_EQ(win.icons()[i]->x(), 100.0 * static_cast<double>(i % 4));
        }
    }
}

}  // namespace
