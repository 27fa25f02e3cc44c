// The stand-in battle windows through the player's hit test: Fight plays the living cards of the
// first five slots, rounds are listed, a level end asks for the next level, and after the copy
// end OK takes every drop and goes back to the city.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "controller/CardBattleController.h"
#include "managers/StageManager.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/BattleFixture.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/UILayer.h"

using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

class BattleStandInTest : public testsupport::BattleDataTest {
protected:
    void SetUp() override {
        BattleDataTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        managers::StageManager::init(stage);
        input = std::make_unique<rt::InputManager>(stage);
        open();
        fake().takeWritten();
    }
    void TearDown() override {
        input.reset();
        stage.reset();
        BattleDataTest::TearDown();
    }
    void clickOn(const rt::DisplayObject& target) {
        rt::Rect b = target.getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }

    rt::StagePtr stage;
    std::unique_ptr<rt::InputManager> input;
};

TEST_F(BattleStandInTest, ACopyFoughtToItsDrops) {
    controller::CardBattleController::getInstance();
    fake().receive(gamePacket(25, {0x05, 0x00, 0x00, 0x0C, 0x10, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01}));
    auto battle = battles->getBattleByID(16);
    ASSERT_TRUE(battle);
    managers::StageManager::playCardBattle(battle);
    auto win = managers::StageManager::cardBattleWin();
    EXPECT_NE(win->text().find("1: 3 Hero3 x30"), std::string::npos);

    // Hero 3 of slot 1 has lost its soldiers: the lines of slots 0 and 2 only.
    battle->myCards()[1]->setUnitCount(0);
    clickOn(*win->fightButton());
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x20, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x02, 0xFF, 0xFF}));
    fake().receive(gamePacket(23, {0x05, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x02, 0xFF, 0xFF, 0x00, 0xFF, 0x01,
                                   0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_NE(win->text().find("round 0: [0 -1 2 -1 -1] v [0 -1 1 -1 -1]"), std::string::npos);

    // The level ends: the next level is asked for and shown when it starts.
    fake().receive(gamePacket(32, {0x00, 0x10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x2B, 0x00, 0x05, 0x00, 0x00}));
    fake().receive(gamePacket(33, {0x05, 0x00, 0x01, 0x0C, 0x11, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01}));
    EXPECT_EQ(win->battle()->id, 17);
    EXPECT_NE(win->text().find("battle 17 level 1"), std::string::npos);

    // The copy end of battle 17 with two drops: the end window, then OK takes both.
    Bytes end = {0x00, 0x0C, 0x05, 0x11, 0x00, 0x00, 0x00, 0x02, 0x01, 0x03, 0x04, 0xFF, 0xFF};
    end.resize(end.size() + 20 + 16, 0x00);
    Bytes drops = {0x02, 0x65, 0x00, 0x00, 0x00, 0x66, 0x00, 0x00, 0x00};
    end.insert(end.end(), drops.begin(), drops.end());
    end.resize(end.size() + 40, 0x00);
    fake().receive(gamePacket(29, end));
    auto endWin = win->battleEndWin();
    ASSERT_EQ(endWin->parent(), win.get());
    EXPECT_EQ(endWin->text().substr(0, 6), "大胜");
    EXPECT_NE(endWin->text().find("drops: 101 102"), std::string::npos);
    clickOn(*endWin->okButton());
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x24, 0x00, 0x0C, 0x00, 0x05, 0x11, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01}));
    EXPECT_EQ(endWin->parent(), nullptr);
    EXPECT_EQ(managers::StageManager::currentLayer(), win);
    fake().receive(gamePacket(31));
    EXPECT_EQ(managers::StageManager::currentLayer(), managers::StageManager::uiLayer());
}

}  // namespace
