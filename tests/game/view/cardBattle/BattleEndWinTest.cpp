// The battle end window on the battle window, through the player's hit test: what each battle
// kind shows, marking prizes, the bag test, the claim's bytes, a claim sent again before its reply,
// a refused claim, and the defeat shortcuts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "com/mirastel/components/button/PushButton.h"
#include "enum/BattleTypeEnum.h"
#include "managers/StageManager.h"
#include "support/CardBattleFixture.h"
#include "support/RoleState.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/LevelupEffect.h"
#include "view/cardBattle/PrizeEquipInfo.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/hero/HeroBook.h"
#include "view/hero/HeroCard.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapLabel.h"
#include "view/utils/HSelectionPane.h"

using enums::BattleTypeEnum;
using testsupport::Bytes;
using testsupport::gamePacket;
using view::cardBattle::BattleEndWin;

namespace {

// Each test builds a result, hands it to open(), clicks through the hit test and then reads two
// things: the bytes taken from fake().takeWritten() and the layer or window that is current
// afterwards. Server answers are fed in by hand with fake().receive(), so a test decides whether a
// claim is answered, refused or left waiting.
class BattleEndWinTest : public testsupport::CardBattleTest {
protected:
    using Result = protocol::cardBattle::BattleEndMessage;

    // The -1 entries of heroList are empty slots, so heroes stand in slots 0, 2 and 3. The
    // instance 5 and the battle id 0x11 come back in the bytes claim() builds, so the two helpers
    // must change together.
    static Result result(int32_t type, int32_t code = 2) {
        Result r;
        r.battleType = type;
        r.result = code;
        r.instanceID = 5;
        r.battleID = 0x11;
        r.heroList = {1, -1, 3, 4, -1};
        // The arrays run parallel by army slot. Slot 3 pairs a hero without experience with unit
        // 999, so it adds neither an experience line nor a soldier line; slots 0 and 2 add one of
        // each. Arena results leave all these fields at their defaults.
        if (type != BattleTypeEnum::ARENA) {
            r.rewardExp = {30, 0, 40, 0, 0};
            r.lostUnitID = {11, 0, 11, 999, 0};
            r.lostUnitCount = {3, 0, 7, 2, 0};
            r.gold = 500;
            r.stone = 300;
            r.food = 200;
            r.diamond = type == BattleTypeEnum::COPY_SCENE ? 8 : 0;
        }
        // Three drops give three prize cells. Their ids 1, 2 and 5 differ from their positions 0,
        // 1 and 2, which lets a test tell whether a claim carries ids or positions.
        if (type == BattleTypeEnum::COPY_SCENE) r.dropList = std::vector<int32_t>{1, 2, 5};
        return r;
    }
    // The end window with that result on the battle window shown.
    std::shared_ptr<BattleEndWin> open(const Result& r) {
        // The battle underneath is a copy scene whatever r.battleType says, so differences between
        // the tests come from the result alone. The result is set before the window is added to
        // its parent.
        auto win = show(battle(BattleTypeEnum::COPY_SCENE, {5}));
        auto end = win->battleEndWin();
        end->setBattleResult(std::make_shared<Result>(r));
        win->addChild(end);
        return end;
    }
    // Counts direct children only; a match nested deeper inside a child is not found.
    int count(const rt::DisplayObjectContainer& c, const std::string& name) {
        int n = 0;
        for (int i = 0; i < c.numChildren(); ++i) n += c.getChildAt(i)->name() == name ? 1 : 0;
        return n;
    }
    // Goes through a real click, so whatever blocks the player blocks this helper too. Code that
    // must mark a cell regardless calls setSelected() on it instead.
    void mark(const BattleEndWin& end, size_t i) {
        // The strip shows its selected cell at the left end; bring cell i there first.
        clickOn(*end.prizeEquipItems()[i]);
    }
    // Builds the expected packet: a ten-byte head and then one byte for each kept prize, giving
    // its position in the drop list. The third byte is the whole length, so claim({1, 2}) has 12
    // there, followed by instance 5, battle id 0x11 in four bytes with the low byte first, the
    // count 2, and 1, 2.
    static Bytes claim(std::vector<uint8_t> kept) {
        Bytes out = {0x24, 0x00, static_cast<uint8_t>(kept.size() + 10), 0x00, 0x05, 0x11, 0x00, 0x00, 0x00,
                     static_cast<uint8_t>(kept.size())};
        for (uint8_t k : kept) out.push_back(k);
        return out;
    }
    // Returns the UI layer as a plain display object, so that it compares directly with
    // currentLayer().
    std::shared_ptr<rt::DisplayObject> city() { return managers::StageManager::uiLayer(); }
};

TEST_F(BattleEndWinTest, AnArenaEndShowsHeroesOnlyAndGoesHomeWithoutAClaim) {
    auto end = open(result(BattleTypeEnum::ARENA, 1));
    EXPECT_FALSE(end->pbReturn()->visible());
    EXPECT_EQ(end->mcResult()->currentFrame(), 2);
    EXPECT_EQ(end->cardsContainer()->numChildren(), 3);
    EXPECT_EQ(count(*end->cardsContainer(), view::cardBattle::LevelupEffect::LINE_NAME), 0);
    EXPECT_EQ(count(*end->cardsContainer(), "lostUnit"), 0);
    EXPECT_TRUE(end->resContainer()->visible());
    // Waits as long as the world map test needs for its full count, so the zeros checked next are
    // final values and not a count that has yet to start.
    runFor(2100);
    EXPECT_EQ(end->resShown(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(end->prizeEquipItems().empty());
    clickOn(*end->pbHome());
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(managers::StageManager::currentLayer(), city());
}

TEST_F(BattleEndWinTest, HomeIsTheTownPictureWithAWhiteCaptionBelowItInEveryState) {
    auto end = open(result(BattleTypeEnum::COPY_SCENE));
    auto& home = *end->pbHome();
    // Reads the label anew on each call, so one tuple serves for both button states. An unset
    // font, size or colour turns into an empty or zero value and fails the comparison instead of
    // throwing.
    const auto caption = [&home] {
        const auto& label = home.labelField();
        const auto format = label->defaultTextFormat();
        return std::tuple{label->text(), label->x(), label->y(), format.font.value_or(""), format.size.value_or(0),
                          format.color.value_or(0)};
    };
    const auto wanted = std::tuple{std::string("主城"), 15.0, 66.0, std::string("黑体"), 20, uint32_t{0xFFFFFF}};
    // Must come before the first caption() call, which dereferences the label without a check.
    ASSERT_TRUE(home.labelField());
    EXPECT_EQ(caption(), wanted) << "up";
    const rt::Rect b = home.getBounds(nullptr);
    press(b.x + 10, b.y + 10);
    EXPECT_EQ(caption(), wanted) << "down";
}

TEST_F(BattleEndWinTest, AWorldMapEndCountsItsResourcesUpAndReturnOpensTheStoryCopies) {
    auto end = open(result(BattleTypeEnum::WORLD_MAP));
    EXPECT_TRUE(end->pbReturn()->visible());
    // Heroes keep their army slot's place: slots 0, 2 and 3, 190 apart.
    EXPECT_DOUBLE_EQ(end->cards()[2]->x(), 380);
    // Experience of 30 and 40 in slots 0 and 2 gives two lines; the hero in slot 3 earned 0 and
    // gets none.
    EXPECT_EQ(count(*end->cardsContainer(), view::cardBattle::LevelupEffect::LINE_NAME), 2);
    // Unit 999 has no row: two soldier lines.
    EXPECT_EQ(count(*end->cardsContainer(), "lostUnit"), 2);
    // Part of the way through, the gold must lie strictly between 0 and 500, which rules out both
    // a jump to the total and a count that has not begun.
    runFor(1000);
    EXPECT_GT(end->resShown()[0], 0);
    EXPECT_LT(end->resShown()[0], 500);
    runFor(1100);
    EXPECT_EQ(end->resShown(), (std::array<int32_t, 4>{500, 300, 200, 0}));
    clickOn(*end->pbReturn());
    // A world map result has no drop list, so Return leaves at once without writing a claim or
    // waiting for a reply.
    EXPECT_TRUE(fake().takeWritten().empty());
    auto ui = managers::StageManager::uiLayer();
    EXPECT_EQ(managers::StageManager::currentLayer(), city());
    EXPECT_EQ(ui->currentOpenedWin(), ui->expeditionWin());
}

TEST_F(BattleEndWinTest, MarkedPrizesAreLeftAndTheClaimCarriesTheRest) {
    auto end = open(result(BattleTypeEnum::COPY_SCENE));
    ASSERT_EQ(end->prizeEquipItems().size(), 3u);
    // The first prize is described before anything has been clicked.
    EXPECT_EQ(end->prizeEquipInfo()->txEquipName()->text(), "Equip1");
    mark(*end, 0);
    EXPECT_TRUE(end->prizeEquipItems()[0]->selected());
    ASSERT_TRUE(end->prizeEquipItems()[0]->mark());
    EXPECT_EQ(end->prizeEquipItems()[0]->mark()->parent(), end->prizeEquipItems()[0].get());
    clickOn(*end->pbHome());
    // Marking cell 0 leaves positions 1 and 2, which are the drops with ids 2 and 5; the claim
    // names the positions.
    EXPECT_EQ(fake().takeWritten(), claim({1, 2}));
    EXPECT_TRUE(end->claimPending());
    // Return before the reply sends the claim again and its step is the one that runs.
    clickOn(*end->pbReturn());
    EXPECT_EQ(fake().takeWritten(), claim({1, 2}));
    EXPECT_EQ(managers::StageManager::currentLayer(), std::static_pointer_cast<rt::DisplayObject>(window()));
    // Home was clicked first and Return second. The expedition window opening after this single
    // reply shows that the later click replaced the earlier step.
    fake().receive(gamePacket(31));
    auto ui = managers::StageManager::uiLayer();
    EXPECT_EQ(managers::StageManager::currentLayer(), city());
    EXPECT_EQ(ui->currentOpenedWin(), ui->expeditionWin());
    EXPECT_FALSE(end->claimPending());
    // Once: the second reply finds no step.
    ui->close(ui->expeditionWin());
    fake().receive(gamePacket(31));
    EXPECT_EQ(ui->currentOpenedWin(), nullptr);
}

TEST_F(BattleEndWinTest, ARefusedClaimShowsItsTipAndLeavesAsAGrantedOneWould) {
    // A result code instead of the reply (the drops were given already, say): the window goes where
    // the claim led, and the late reply of the claim runs no second step.
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "Home" : "Return");
        auto end = open(result(BattleTypeEnum::COPY_SCENE));
        clickOn(home ? *end->pbHome() : *end->pbReturn());
        EXPECT_EQ(fake().takeWritten(), claim({0, 1, 2}));
        fake().receive(gamePacket(0, {}, 2));
        auto tips = managers::StageManager::tipLayer();
        ASSERT_FALSE(tips->floatTips().empty());
        EXPECT_EQ(tips->floatTips().back()->text(), "参数错误。");
        auto ui = managers::StageManager::uiLayer();
        EXPECT_EQ(managers::StageManager::currentLayer(), city());
        EXPECT_EQ(ui->currentOpenedWin(), home ? nullptr : ui->expeditionWin());
        EXPECT_FALSE(end->claimPending());
        // After Return the expedition window is still open and would hide a second step, so it is
        // closed before the late reply arrives.
        if (!home) ui->close(ui->expeditionWin());
        fake().receive(gamePacket(31));
        EXPECT_EQ(ui->currentOpenedWin(), nullptr);
    }
    // A result code while no claim is pending changes nothing.
    auto end = open(result(BattleTypeEnum::COPY_SCENE));
    fake().receive(gamePacket(0, {}, 2));
    EXPECT_EQ(managers::StageManager::currentLayer(), std::static_pointer_cast<rt::DisplayObject>(window()));
    EXPECT_EQ(end->parent(), window().get());
}

TEST_F(BattleEndWinTest, AClaimWithoutItsReplyCanBeSentAgainAndANewResultOrLeavingForgetsIt) {
    std::shared_ptr<BattleEndWin> end;
    // Each case drops a pending claim in its own way, and the loop body then demands the same
    // outcome from both.
    const struct {
        const char* name;
        std::function<void(BattleEndWin&)> forget;
    } cases[] = {
        {"a new result", [](BattleEndWin& e) { e.setBattleResult(std::make_shared<Result>(result(BattleTypeEnum::COPY_SCENE))); }},
        {"the window taken off", [](BattleEndWin& e) { e.parent()->removeChild(&e); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        end = open(result(BattleTypeEnum::COPY_SCENE));
        clickOn(*end->pbHome());
        EXPECT_EQ(fake().takeWritten(), claim({0, 1, 2}));
        ASSERT_TRUE(end->claimPending());
        c.forget(*end);
        EXPECT_FALSE(end->claimPending());
        // The old claim's answer leads nowhere.
        fake().receive(gamePacket(31));
        EXPECT_EQ(managers::StageManager::currentLayer(), std::static_pointer_cast<rt::DisplayObject>(window()));
        // Only the second case took the window off. It must be back on the stage to be clicked,
        // and it still claims the same three prizes without being given its result again.
        if (!end->parent()) window()->addChild(end);
        // Return is used for the second claim since the first used Home; the expedition window
        // then proves that the new step ran and not the forgotten one.
        clickOn(*end->pbReturn());
        EXPECT_EQ(fake().takeWritten(), claim({0, 1, 2}));
        fake().receive(gamePacket(31));
        auto ui = managers::StageManager::uiLayer();
        EXPECT_EQ(managers::StageManager::currentLayer(), city());
        EXPECT_EQ(ui->currentOpenedWin(), ui->expeditionWin());
        ui->close(ui->expeditionWin());
    }
}

TEST_F(BattleEndWinTest, TheBagMustHoldTheKeptPrizesAndMarkingAllPassesAFullBag) {
    // With 2 set, keeping all three prizes is turned down with a tip and no bytes are sent.
    // Marking one leaves two, which just fit.
    testsupport::role::setBagCount(2);
    auto end = open(result(BattleTypeEnum::COPY_SCENE));
    auto tips = managers::StageManager::tipLayer();
    clickOn(*end->pbHome());
    EXPECT_TRUE(fake().takeWritten().empty());
    ASSERT_FALSE(tips->floatTips().empty());
    EXPECT_EQ(tips->floatTips().back()->text(), "背包空间不足，请标记不需要的战利品");
    mark(*end, 1);
    clickOn(*end->pbHome());
    EXPECT_EQ(fake().takeWritten(), claim({0, 2}));
    fake().receive(gamePacket(31));
    EXPECT_EQ(managers::StageManager::currentLayer(), city());

    testsupport::role::setBagCount(0);
    end = open(result(BattleTypeEnum::COPY_SCENE));
    // Marks the cells directly, without the hit test. With nothing kept, a bag count of 0 is
    // enough, and the claim is still sent: ten bytes with a count of 0.
    for (size_t i = 0; i < 3; ++i) end->prizeEquipItems()[i]->setSelected(true);
    clickOn(*end->pbHome());
    EXPECT_EQ(fake().takeWritten(), claim({}));
}

TEST_F(BattleEndWinTest, PrizesCannotBeMarkedBeforeTheTutorialsEndNorByADrag) {
    testsupport::role::setGuideStep(20);
    auto end = open(result(BattleTypeEnum::COPY_SCENE));
    mark(*end, 0);
    EXPECT_FALSE(end->prizeEquipItems()[0]->selected());
    // Moves the guide step on before the drag, so that the tutorial's block cannot be what keeps
    // the cells unmarked.
    testsupport::role::setGuideStep(35);
    const rt::Rect cell = end->prizeEquipItems()[0]->getBounds(nullptr);
    // Starts 30 px inside the first cell and ends 120 px to the right. All cells are checked
    // afterwards, since the release may land on a different one.
    drag({cell.x + 30, cell.y + 30}, {cell.x + 30 + 120, cell.y + 30});
    runFor(400);
    for (const auto& item : end->prizeEquipItems()) EXPECT_FALSE(item->selected());
}

TEST_F(BattleEndWinTest, ADefeatOffersTheShortcutsInsteadOfTheLightAndResources) {
    // The result still carries gold, stone, food and three drops; code 0 alone must hide the
    // resources.
    auto end = open(result(BattleTypeEnum::COPY_SCENE, 0));
    EXPECT_EQ(end->mcResult()->currentFrame(), 1);
    EXPECT_FALSE(end->bgLight()->visible());
    EXPECT_FALSE(end->resContainer()->visible());
    EXPECT_TRUE(end->txFailed()->visible());
    for (const auto& b : end->shortcuts()) EXPECT_TRUE(b->visible());
    auto tips = managers::StageManager::tipLayer();
    clickOn(*end->shortcuts()[3]);
    ASSERT_FALSE(tips->floatTips().empty());
    EXPECT_EQ(tips->floatTips().back()->text(), BattleEndWin::COMING_SOON);
    EXPECT_EQ(end->parent(), window().get());
    // The strengthening shortcut: the city, the hero book on its tab, no claim.
    clickOn(*end->shortcuts()[2]);
    EXPECT_TRUE(fake().takeWritten().empty());
    auto ui = managers::StageManager::uiLayer();
    EXPECT_EQ(managers::StageManager::currentLayer(), city());
    EXPECT_EQ(ui->currentOpenedWin(), ui->heroBook());
}

TEST_F(BattleEndWinTest, TheLightTurnsOnlyOnTheStage) {
    auto end = open(result(BattleTypeEnum::COPY_SCENE));
    const double before = end->bgLight()->rotation();
    runFor(330, 33);
    EXPECT_GE(end->bgLight()->rotation() - before, 9);
    // The test's own pointer keeps the window alive after removal, so its rotation and its emptied
    // card container can still be read.
    window()->removeChild(end.get());
    const double after = end->bgLight()->rotation();
    runFor(330, 33);
    EXPECT_DOUBLE_EQ(end->bgLight()->rotation(), after);
    EXPECT_EQ(end->cardsContainer()->numChildren(), 0);
}

}  // namespace
