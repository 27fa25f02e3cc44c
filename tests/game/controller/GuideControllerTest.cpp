// The tutorial's step machine on a recording screen: which scripts it shows, which steps it saves
// (read back from the bytes on the fake wire), which watchers it keeps armed.
#include "controller/GuideController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "enum/BuildingEnum.h"
#include "events/CardBattleEvent.h"
#include "events/CityEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/guide/GuideVo.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "protocol/city/BuildingMessage.h"
#include "support/FakeWire.h"
#include "support/RoleState.h"

namespace {

using controller::GuideController;
using events::CityEvent;
using testsupport::Bytes;
using testsupport::gamePacket;

// What the machine asks of the screen, in order; the showing script's completion is kept so the
// test can finish the script as the overlay would.
class RecordingScene : public interfaces::IGuideScene {
public:
    // A new script overwrites the completion of the one before, so a script that is replaced while
    // showing can no longer be completed. The row must not be null, since its id is read at once.
    void startGuide(std::shared_ptr<model::config::guide::GuideVo> guide, const rt::Callback& done,
                    std::optional<rt::Args> params) override {
        shown.push_back(guide->id);
        onComplete = done;
        onCompleteParams = params.value_or(rt::Args{});
    }
    // Only a true value is recorded, so a test can prove that no script was skippable by finding
    // no canSkip entry.
    void setCanSkip(bool canSkip) override {
        if (canSkip) calls.push_back("canSkip");
    }
    void signalStepComplete() override { calls.push_back("signal"); }
    // Dropping the completion with the overlay means that a script cut off here cannot start its
    // successor later.
    void takeOverlayOff() override {
        calls.push_back("off");
        onComplete = {};
    }
    std::shared_ptr<rt::EventDispatcher> battleWin() override { return battle; }
    // Each button has a fixed place and a dash stands for a disabled one: fight alone reads
    // "buttons F---", autoFight alone "buttons -A--".
    void setBattleButtons(bool fight, bool autoFight, bool trustee, bool retreat) override {
        calls.push_back(std::string("buttons ") + (fight ? "F" : "-") + (autoFight ? "A" : "-") + (trustee ? "T" : "-") +
                        (retreat ? "R" : "-"));
    }
    std::shared_ptr<rt::EventDispatcher> battleEndWin() override { return endWin; }
    std::shared_ptr<rt::EventDispatcher> storyCopyPage() override { return copyPage; }
    std::shared_ptr<rt::EventDispatcher> mainLayer() override { return main; }
    std::shared_ptr<rt::EventDispatcher> taskWin() override { return task; }
    void finishCity() override { calls.push_back("finishCity"); }
    void finishTaskWin() override { calls.push_back("finishTaskWin"); }

    // The showing script's last step completes.
    void complete() {
        // The completion is moved aside and cleared before it runs, because running it may show
        // the next script, which stores its own completion here. Clearing afterwards would wipe
        // out that new one and break the chain.
        auto done = onComplete;
        onComplete = {};
        done(onCompleteParams);
    }

    std::vector<int> shown;
    std::vector<std::string> calls;
    rt::Callback onComplete;
    rt::Args onCompleteParams;
    // The windows are plain dispatchers owned by the scene. A test that swaps in a new scene also
    // gets new windows, with no watcher left on them from the row before.
    std::shared_ptr<rt::EventDispatcher> battle = std::make_shared<rt::EventDispatcher>();
    std::shared_ptr<rt::EventDispatcher> endWin = std::make_shared<rt::EventDispatcher>();
    std::shared_ptr<rt::EventDispatcher> copyPage = std::make_shared<rt::EventDispatcher>();
    std::shared_ptr<rt::EventDispatcher> main = std::make_shared<rt::EventDispatcher>();
    std::shared_ptr<rt::EventDispatcher> task = std::make_shared<rt::EventDispatcher>();
};

using Armed = std::set<std::string>;

// These names have the form handler/event type and must match what armed() builds from its list,
// letter for letter.
const std::string kBuilding = "onBuildingUpdate/building_update";
const std::string kRecruit = "onHeroRecruited/hero_added";
const std::string kHeroUpdate = "onHeroUpdate/hero_update";
const std::string kUnit = "onUnitUpdate/unit_update";
const std::string kCopyStart = "onCopyStart/battle_start";

class GuideControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        managers::HeartbeatManager::init(&frameRoot);
        open();
        // Whatever was written while the connection opened is dropped, so the steps and taps read
        // later come from the test itself.
        fake().takeWritten();
        auto* config = managers::ConfigDataCache::getInstance();
        for (int id = 1; id <= 34; ++id) {
            if (id == 22) continue;
            auto guide = std::make_shared<model::config::guide::GuideVo>();
            guide->id = id;
            config->guideData.put(std::to_string(id), guide);
        }
        // This only sets the role id. The tests call startCityGuide themselves with the step to
        // resume at.
        enter(1001);
    }

    // A role enters: the machine is asked to resume at `step`.
    void enter(int32_t role) { model::login::LoginDataCache::getInstance()->roleID = role; }
    // The scene is handed over on each call, so after a test replaces scene or resets the
    // controller, the next guide() connects the current one.
    GuideController* guide() {
        auto* g = GuideController::getInstance();
        g->setSceneForTests(scene);
        return g;
    }

    // The steps saved since the last call, read from the requests on the wire.
    std::vector<int> saves() {
        // saves() and taps() share one pass over the wire, and each hands out and empties only its
        // own list. Asking for taps first therefore loses no saved step.
        drain();
        return std::exchange(savedSteps, {});
    }
    // The make-stone taps sent since the last call (diamond flag, tap number).
    std::vector<std::pair<int, int>> taps() {
        drain();
        return std::exchange(sentTaps, {});
    }
    // Splits the written bytes into messages. The header is 4 bytes: the message number's low byte
    // at 0 and the whole size, header included, at 2 and 3, low byte first. A saved step has a
    // one-byte body, so its size is 5.
    void drain() {
        for (uint8_t b : fake().takeWritten()) wire.push_back(b);
        size_t at = 0;
        while (at + 4 <= wire.size()) {
            const size_t size = wire[at + 2] | (wire[at + 3] << 8);
            // A size below 4 cannot hold the header, and a size past the end means the message is
            // not complete yet. In both cases reading stops and the rest stays in wire.
            if (size < 4 || at + size > wire.size()) break;
            const Bytes body(wire.begin() + static_cast<std::ptrdiff_t>(at + 4),
                             wire.begin() + static_cast<std::ptrdiff_t>(at + size));
            if (wire[at] == 17 && body.size() == 1) savedSteps.push_back(body[0]);
            if (wire[at] == 130 && body.size() == 2) sentTaps.emplace_back(body[0], body[1]);
            at += size;
        }
        // Only the messages read in full are removed, so a cut-off one can be finished by the
        // bytes of the next call.
        wire.erase(wire.begin(), wire.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Asks the controller about a fixed list of pairs, then compares the number found with
    // armedCount(). A new watcher that is not added to the list fails the test here instead of
    // going unseen. A handler armed for two event types, like onArmyUpdate, counts twice.
    Armed armed() {
        Armed result;
        const std::pair<const char*, const char*> all[] = {
            {"onBuildingUpdate", "building_update"}, {"onHeroRecruited", "hero_added"},
            {"onHeroUpdate", "hero_update"},         {"onUnitUpdate", "unit_update"},
            {"onArmyUpdate", "army_added"},          {"onArmyUpdate", "army_update"},
            {"onStoneAdded", "item_added"},          {"onCopyStart", "battle_start"},
            {"onSecondCopyStart", "battle_start"},   {"onFirstFightEnd", "local_simulate_end"},
            {"onSecondFightEnd", "local_simulate_end"}, {"onCardSlotChange", "card_slot_change"},
            {"goonSecondCopy", "addedToStage"},      {"waitForCopyPage", "addedToStage"},
            {"onRealBattleEnd", "addedToStage"},     {"onBattleExit", "addedToStage"},
            {"onGuideGetReward", "complete"}};
        for (const auto& [handler, type] : all)
            if (guide()->isArmed(handler, type)) result.insert(std::string(handler) + "/" + type);
        EXPECT_EQ(static_cast<int>(result.size()), guide()->armedCount()) << "a watcher outside the list";
        return result;
    }

    // Status 1 is the idle state the machine reacts to. A test passes 2 to send an update that
    // must be ignored.
    static void building(int32_t type, int32_t level = 1, int32_t status = 1) {
        auto record = std::make_shared<protocol::city::BuildingMessage>();
        record->id = type;
        record->level = level;
        record->status = status;
        model::city::CityDataCache::getInstance()->dispatchEvent(CityEvent(CityEvent::BUILDING_UPDATE, record));
    }
    static void recruited(int32_t heroID) {
        auto hero = std::make_shared<model::hero::HeroVo>();
        hero->id = heroID;
        model::hero::HeroDataCache::getInstance()->dispatchEvent(
            model::hero::HeroDataEvent(model::hero::HeroDataEvent::HERO_ADDED, hero));
    }
    // The event names no hero, so what follows depends on the hero list, which offerHero2() fills.
    static void heroUpdated() {
        model::hero::HeroDataCache::getInstance()->dispatchEvent(
            model::hero::HeroDataEvent(model::hero::HeroDataEvent::HERO_UPDATE));
    }
    static void unitUpdated() {
        model::unit::UnitDataCache::getInstance()->dispatchEvent(
            model::unit::UnitDataEvent(model::unit::UnitDataEvent::UNIT_UPDATE));
    }
    static void army(const char* type) {
        model::army::ArmyDataCache::getInstance()->dispatchEvent(model::army::ArmyEvent(type));
    }
    static void itemAdded() {
        model::item::ItemDataCache::getInstance()->dispatchEvent(model::item::ItemEvent(model::item::ItemEvent::ITEM_ADDED));
    }
    static void battleStart() {
        model::cardBattle::CardBattleDataCache::getInstance()->dispatchEvent(
            rt::Event(events::CardBattleEvent::BATTLE_START));
    }
    // The fight events go to the current scene's battle window, not to a data cache, so they reach
    // the machine only once it has armed a watcher on that window.
    void fightEnd() { scene->battle->dispatchEvent(rt::Event(events::CardBattleEvent::LOCAL_SIMULATE_END)); }
    void slotSwap() { scene->battle->dispatchEvent(rt::Event(events::CardBattleEvent::CARD_SLOT_CHANGE)); }
    static void addedToStage(rt::EventDispatcher& window) { window.dispatchEvent(rt::Event(rt::Event::ADDED_TO_STAGE)); }
    // Hero 2 in the hero list (only offered by the tavern counts as present).
    static void offerHero2() {
        protocol::hero::HeroDetailMessage record;
        record.id = 2;
        record.recruit = false;
        record.equipList.emplace();
        model::hero::HeroDataCache::getInstance()->updateHeroList({{1, record}});
    }
    // Runs the frames of `ms` milliseconds.
    void wait(int32_t ms) {
        for (int32_t t = 0; t < ms; t += 50) frameAfter(50);
    }
    // Returns the scripts shown after mark and moves mark to the end, so each call covers one
    // stretch of the path. The mark belongs to one scene and is not valid for a new one, whose
    // list starts empty.
    std::vector<int> shownSince(size_t& mark) {
        std::vector<int> s(scene->shown.begin() + static_cast<std::ptrdiff_t>(mark), scene->shown.end());
        mark = scene->shown.size();
        return s;
    }

    rt::EventDispatcher frameRoot;
    std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
    Bytes wire;
    std::vector<int> savedSteps;
    std::vector<std::pair<int, int>> sentTaps;
};

TEST_F(GuideControllerTest, ASavedStepGoesOutAsOneByteAndTheFirstOneAsksForPush) {
    guide()->saveGuideStep(32);
    EXPECT_EQ(fake().takeWritten(), gamePacket(17, {0x20}));
    // A step past the tutorial's end, such as 255, writes nothing at all.
    guide()->startCityGuide(255);
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(GuideControllerTest, ResumeTable) {
    struct Row {
        int step;
        std::vector<int> shown;
        Armed armed;
        int currentStep;
    };
    // Steps 10 and 20 go back to scripts 9 and 19, whose hero watch leads on from there.
    // currentStep is set only where the machine waits for a particular building, as at 4 or 13.
    // Steps 5, 15, 16 and 34 arm the building watch too but leave it at 0.
    const Row rows[] = {
        {0, {1}, {}, 0},
        {1, {}, {}, 0},
        {2, {}, {}, 0},
        {3, {}, {}, 0},
        {4, {4}, {kBuilding}, 4},
        {5, {5}, {kRecruit, kBuilding}, 0},
        {6, {6}, {kBuilding}, 6},
        {7, {7}, {kBuilding}, 7},
        {8, {8}, {kUnit}, 0},
        {9, {9}, {kHeroUpdate}, 0},
        {10, {9}, {kHeroUpdate}, 0},
        {11, {11}, {kCopyStart}, 0},
        {12, {}, {}, 0},
        {13, {13}, {kBuilding}, 13},
        {14, {14}, {kBuilding}, 14},
        {15, {15}, {kBuilding, kRecruit}, 0},
        {16, {16}, {kBuilding}, 0},
        {17, {17}, {kBuilding}, 17},
        {18, {18}, {kUnit}, 0},
        {19, {19}, {kHeroUpdate}, 0},
        {20, {19}, {kHeroUpdate}, 0},
        {21, {}, {}, 0},
        {27, {}, {}, 0},
        {31, {}, {}, 0},
        {32, {32}, {kBuilding}, 32},
        {33, {}, {}, 0},
        {34, {34}, {kBuilding}, 0},
        {35, {}, {}, 0},
        {36, {}, {}, 0},
        {255, {}, {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("saved step " + std::to_string(row.step));
        // The controller is a single shared instance, so without this reset a row would inherit
        // the watchers and counters of the one before.
        GuideController::resetForTests();
        scene = std::make_shared<RecordingScene>();
        guide()->startCityGuide(row.step);
        EXPECT_EQ(scene->shown, row.shown);
        EXPECT_EQ(armed(), row.armed);
        EXPECT_EQ(guide()->currentStep(), row.currentStep);
        // The step entered is saved as it came in, not as the script shown: 10 saves 10 although
        // script 9 appears, and 12 saves 12 with no script. From 35 on nothing is saved.
        EXPECT_EQ(saves(), row.step < 35 ? std::vector<int>{row.step} : std::vector<int>{});
    }
}

TEST_F(GuideControllerTest, ResumeChainsStartTheirNextScriptsWhenTheFirstCompletes) {
    // The stone must be above 1000, or the two longer chains would stop at script 33 and never
    // reach the tap script 3.
    testsupport::role::setStone(5000);
    struct Row {
        int step;
        std::vector<int> shownAfterTwoCompletions;
        std::vector<int> savedOnTheWay;
        int currentStep;
    };
    const Row rows[] = {
        {0, {1, 2}, {}, 2},          // script 2 arms the gold-mine watch
        {16, {16, 33, 3}, {34}, 0},  // the make-stone entry saves 34, then the first tap script
        {34, {34, 33, 3}, {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("saved step " + std::to_string(row.step));
        GuideController::resetForTests();
        scene = std::make_shared<RecordingScene>();
        guide()->startCityGuide(row.step);
        // Takes off the step saved on entry, so savedOnTheWay holds only what the completions
        // save.
        saves();
        scene->complete();
        scene->complete();
        EXPECT_EQ(scene->shown, row.shownAfterTwoCompletions);
        EXPECT_EQ(saves(), row.savedOnTheWay);
        EXPECT_EQ(guide()->currentStep(), row.currentStep);
        EXPECT_TRUE(armed().count(kBuilding));
    }
}

TEST_F(GuideControllerTest, ResumeAtStepOneAsksForPushAndLogsIt) {
    guide()->startCityGuide(1);
    EXPECT_EQ(saves(), std::vector<int>{1});
    EXPECT_TRUE(scene->shown.empty());
}

TEST_F(GuideControllerTest, TheWholePathSavesItsStepsInOrderAndEndsInTheTaskWindow) {
    size_t mark = 0;
    auto* g = guide();
    g->startCityGuide(0);
    scene->complete();
    EXPECT_EQ(shownSince(mark), (std::vector<int>{1, 2}));
    // The machine accepts the buildings one at a time in this order: the gold mine brings script
    // 32, the quarry 4, and the tavern at level 1 brings 5.
    building(enums::BuildingEnum::GOLD_MINE);
    building(enums::BuildingEnum::QUARRY);
    building(enums::BuildingEnum::TAVERN, 1);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{32, 4, 5}));
    // Script 30 comes between a recruit or a unit update and the next numbered script, and script
    // 31 does the same after an army change. Each must be completed before the path goes on, here
    // from 30 to 6.
    recruited(1);
    scene->complete();
    building(enums::BuildingEnum::KITCHEN);
    building(enums::BuildingEnum::BARRACK);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{30, 6, 7, 8}));
    EXPECT_EQ(armed(), Armed{kUnit}) << "the barrack takes the building watch off";
    unitUpdated();
    scene->complete();
    heroUpdated();
    army(model::army::ArmyEvent::ARMY_ADDED);
    scene->complete();
    EXPECT_EQ(shownSince(mark), (std::vector<int>{30, 9, 10, 31, 11}));
    EXPECT_EQ(armed(), Armed{kCopyStart});

    // The first story battle: fight button only, script 12 half a second later.
    battleStart();
    EXPECT_EQ(scene->calls, std::vector<std::string>{"buttons F---"});
    EXPECT_TRUE(shownSince(mark).empty());
    wait(550);
    EXPECT_EQ(shownSince(mark), std::vector<int>{12});
    // The first fight's end shows script 23 at once. Later ends show 24 after a delay, which is
    // why the test waits after those.
    fightEnd();
    EXPECT_EQ(shownSince(mark), std::vector<int>{23});
    slotSwap();
    EXPECT_EQ(scene->calls.back(), "signal");
    fightEnd();
    wait(550);
    // The swap watch is good for one swap. The count below stays at 1 although the slots change
    // twice.
    slotSwap();  // no longer watched
    fightEnd();
    wait(550);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{24, 24}));
    EXPECT_EQ(std::count(scene->calls.begin(), scene->calls.end(), "signal"), 1);
    EXPECT_EQ(g->fightTimes(), 1);
    // The result window brings script 25 and the copy page 28, which leads to the second battle.
    // There only the auto button is on, and no script follows its start.
    addedToStage(*scene->endWin);
    addedToStage(*scene->copyPage);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{25, 28}));
    battleStart();
    EXPECT_EQ(scene->calls.back(), "buttons -A--");
    wait(550);
    addedToStage(*scene->endWin);
    addedToStage(*scene->main);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{26, 27, 13}));
    EXPECT_EQ(g->currentStep(), 13);

    building(enums::BuildingEnum::TOWN_HALL, 2);
    building(enums::BuildingEnum::TAVERN, 2);
    // Hero 2 must be in the hero list before the barrack and unit steps below, since the machine
    // looks there to choose between scripts 8 and 9 and scripts 18 and 19.
    offerHero2();
    recruited(2);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{14, 15, 29}));
    // 1001 is the smallest amount that opens the tap script, since the stone has to exceed 1000.
    testsupport::role::setStone(1001);
    scene->complete();  // 29 > 16
    scene->complete();  // 16 > make-stone entry: 33
    scene->complete();  // 33 > first tap script
    EXPECT_EQ(shownSince(mark), (std::vector<int>{16, 33, 3}));
    scene->complete();  // tap 1 sent, next tap script
    itemAdded();        // the gem: script 31 replaces the tap script
    scene->complete();
    EXPECT_EQ(shownSince(mark), (std::vector<int>{3, 31, 17}));
    // One tap only: the item arrived while the second tap script was showing, and replacing that
    // script dropped its completion and with it the second request.
    EXPECT_EQ(taps(), (std::vector<std::pair<int, int>>{{0, 1}}));
    building(enums::BuildingEnum::BARRACK, 2);
    unitUpdated();
    scene->complete();
    heroUpdated();
    army(model::army::ArmyEvent::ARMY_UPDATE);
    scene->complete();
    EXPECT_EQ(shownSince(mark), (std::vector<int>{18, 30, 19, 20, 31, 21}));
    EXPECT_EQ(armed(), Armed{"onGuideGetReward/complete"});
    scene->task->dispatchEvent(rt::Event(rt::Event::COMPLETE));
    // The city part is finished before the task window, and the two calls are the last ones made
    // on the screen.
    EXPECT_EQ(scene->calls.back(), "finishTaskWin");
    EXPECT_EQ(scene->calls[scene->calls.size() - 2], "finishCity");

    // The saved steps are not in numerical order: 32 comes before 4, and 34 between 16 and 17.
    // Scripts such as 10, 12, 20 and 21 are shown but never saved. The closing 35 is the first
    // value that a later entry treats as past the tutorial.
    EXPECT_EQ(saves(), (std::vector<int>{0, 32, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 34, 17, 18, 19, 35}));
    EXPECT_TRUE(armed().empty());
    EXPECT_FALSE(g->inCityTutorial()) << "a later entry is an ordinary one";
    EXPECT_TRUE(std::find(scene->calls.begin(), scene->calls.end(), "canSkip") == scene->calls.end())
        << "no script of the city tutorial can be skipped";
}

TEST_F(GuideControllerTest, AResultWindowSoonAfterTheLastFightKeepsItsScript) {
    size_t mark = 0;
    auto* g = guide();
    g->startCityGuide(11);
    battleStart();
    wait(550);
    fightEnd();
    fightEnd();
    wait(550);
    EXPECT_EQ(shownSince(mark), (std::vector<int>{11, 12, 23, 24}));
    fightEnd();
    // 200 ms is inside the prompt's delay, so script 24 is still pending when the result window
    // opens. The window has to cancel it, or the prompt would cover script 25 during the next
    // wait.
    wait(200);
    addedToStage(*scene->endWin);
    wait(550);
    EXPECT_EQ(shownSince(mark), std::vector<int>{25}) << "no Fight prompt after the battle's end";
    addedToStage(*scene->copyPage);
    EXPECT_EQ(shownSince(mark), std::vector<int>{28});
}

TEST_F(GuideControllerTest, TapsNeedMoreThanOneSmeltOfStone) {
    struct Row {
        int stone;
        std::vector<int> shown;
        bool itemWatched;
    };
    // With exactly 1000 the chain ends at script 33, with no item watch and no tap counted. One
    // more unit shows script 3, and the count is already 1 then, before any request has been sent.
    const Row rows[] = {{1000, {34, 33}, false}, {1001, {34, 33, 3}, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE("stone " + std::to_string(row.stone));
        GuideController::resetForTests();
        scene = std::make_shared<RecordingScene>();
        testsupport::role::setStone(row.stone);
        guide()->startCityGuide(34);
        scene->complete();
        scene->complete();
        EXPECT_EQ(scene->shown, row.shown);
        EXPECT_EQ(armed().count("onStoneAdded/item_added") == 1, row.itemWatched);
        EXPECT_EQ(guide()->clickTimes(), row.itemWatched ? 1 : 0);
    }
}

TEST_F(GuideControllerTest, FiveTapsWithoutAnItemSendFiveRequestsThenWait) {
    testsupport::role::setStone(9000);
    auto* g = guide();
    g->startCityGuide(34);
    scene->complete();
    scene->complete();
    // The limit of 6 leaves room for one completion too many, so a sixth request would show up in
    // the taps. The loop ends when no script is waiting.
    for (int i = 0; i < 6 && scene->onComplete; ++i) scene->complete();
    EXPECT_EQ(taps(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_EQ(std::count(scene->shown.begin(), scene->shown.end(), 3), 5);
    EXPECT_FALSE(scene->onComplete) << "no tap script after the fifth request";
    EXPECT_TRUE(armed().count("onStoneAdded/item_added"));
    itemAdded();
    EXPECT_EQ(scene->shown.back(), 31);
    // Step 17 is saved when the item arrives, while script 31 is still showing, not when that
    // script completes.
    EXPECT_EQ(saves(), (std::vector<int>{34, 17}));

    // The same role again (a logout and login): the five taps are spent.
    g->onLogout();
    g->startCityGuide(34);
    scene->complete();
    scene->complete();
    EXPECT_EQ(scene->shown.back(), 33);
    EXPECT_TRUE(armed().count("onStoneAdded/item_added"));
}

// The same role entered again after a lost line: unlike after a logout, the tutorial starts as at
// a fresh start, its taps guided again.
TEST_F(GuideControllerTest, ARestartAtTheEntryForgetsWhatTheLostLineLeftAndCountsAgain) {
    testsupport::role::setStone(9000);
    auto* g = guide();
    g->startCityGuide(34);
    // Seven completions are needed: scripts 34 and 33, then five taps. The eighth pass finds
    // nothing to complete.
    for (int i = 0; i < 8 && scene->onComplete; ++i) scene->complete();
    ASSERT_EQ(g->clickTimes(), 5);
    ASSERT_TRUE(g->inCityTutorial());
    g->restartAtEntry();
    EXPECT_EQ(scene->calls.back(), "off");
    EXPECT_TRUE(armed().empty());
    g->startCityGuide(34);
    scene->complete();
    scene->complete();
    EXPECT_EQ(scene->shown.back(), 3) << "the first tap's script again";
    EXPECT_EQ(g->clickTimes(), 1);
    g->startCityGuide(35);
    EXPECT_FALSE(g->inCityTutorial());
}

TEST_F(GuideControllerTest, TheBarrackLooksForHero2) {
    struct Row {
        int currentStep;
        bool hero2;
        std::vector<int> shown;
        std::vector<int> saved;
        int savedAfterUnits;
    };
    // The barrack shows and saves its script only when the hero list fits the step: no hero 2 at
    // step 7, hero 2 at step 17. The unit update afterwards goes by the hero list alone, so step 7
    // with hero 2 goes on to 19, and step 17 without it to 9.
    const Row rows[] = {
        {7, false, {8}, {8}, 9},
        {7, true, {}, {}, 19},
        {17, true, {18}, {18}, 19},
        {17, false, {}, {}, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.currentStep) + (row.hero2 ? " with hero 2" : " without hero 2"));
        GuideController::resetForTests();
        // Hero 2 lives in the hero cache, not in the controller, so the cache needs its own reset
        // or the last row would still find the hero.
        model::hero::HeroDataCache::resetForTests();
        scene = std::make_shared<RecordingScene>();
        if (row.hero2) offerHero2();
        guide()->startCityGuide(row.currentStep);
        saves();
        scene->shown.clear();
        building(enums::BuildingEnum::BARRACK, 2);
        EXPECT_EQ(scene->shown, row.shown);
        EXPECT_EQ(saves(), row.saved);
        EXPECT_EQ(armed(), Armed{kUnit});
        unitUpdated();
        // The step is saved on the unit update itself. Its script appears only after the one in
        // between completes.
        EXPECT_EQ(saves(), std::vector<int>{row.savedAfterUnits});
        scene->complete();
        EXPECT_EQ(scene->shown.back(), row.savedAfterUnits);
    }
}

TEST_F(GuideControllerTest, BuildingEventsThatAreNotAnIdleBuildingChangeNothing) {
    auto* g = guide();
    g->startCityGuide(32);
    saves();
    // Three updates that must be passed over: one without a building record, one with the awaited
    // quarry not idle, and one for an idle building the machine is not waiting for.
    model::city::CityDataCache::getInstance()->dispatchEvent(CityEvent(CityEvent::BUILDING_UPDATE));
    building(enums::BuildingEnum::QUARRY, 1, 2);
    building(enums::BuildingEnum::GOLD_MINE);
    EXPECT_EQ(scene->shown, std::vector<int>{32});
    // A tavern at level 1 while the machine waits for the quarry only arms the recruit watch.
    building(enums::BuildingEnum::TAVERN, 1);
    EXPECT_EQ(scene->shown, std::vector<int>{32});
    EXPECT_EQ(armed(), (Armed{kBuilding, kRecruit}));
    recruited(7);  // a hero that leads nowhere
    EXPECT_EQ(armed(), Armed{kBuilding});
    EXPECT_TRUE(saves().empty());
}

TEST_F(GuideControllerTest, ArmingTwiceRunsAHandlerOnce) {
    auto* g = guide();
    g->startCityGuide(4);
    g->startCityGuide(4);  // the same role enters again: saved and shown again
    EXPECT_EQ(scene->shown, (std::vector<int>{4, 4}));
    saves();
    building(enums::BuildingEnum::TAVERN, 1);
    EXPECT_EQ(scene->shown, (std::vector<int>{4, 4, 5}));
    // Had the second entry added a second watcher, the tavern would show script 5 and save it
    // twice.
    EXPECT_EQ(saves(), std::vector<int>{5});
}

TEST_F(GuideControllerTest, TheArmyWatchGoesWholeWhicheverBranchRuns) {
    auto* g = guide();
    g->startCityGuide(9);
    heroUpdated();  // no hero 2: waits for a new army
    offerHero2();   // hero 2 turns up meanwhile
    // The hero list is looked at again when the army event comes, not when the watch was set. With
    // hero 2 now present, the new army leads to the reward watch, and both army watches go, so the
    // two events below show nothing.
    army(model::army::ArmyEvent::ARMY_ADDED);
    EXPECT_EQ(armed(), Armed{"onGuideGetReward/complete"});
    saves();
    army(model::army::ArmyEvent::ARMY_UPDATE);
    army(model::army::ArmyEvent::ARMY_ADDED);
    EXPECT_EQ(scene->shown, (std::vector<int>{9, 10, 31}));
}

TEST_F(GuideControllerTest, ASecondAccountSavesNothingForTheFirst) {
    auto* g = guide();
    g->startCityGuide(0);  // script 1 still showing at the logout
    scene->complete();     // script 2: the gold-mine watch is armed
    // Starting at 11 on top of the first entry leaves several things pending at the logout:
    // watchers, a showing script and a delayed one.
    g->startCityGuide(11);
    battleStart();  // a delayed script 12 is pending
    ASSERT_FALSE(armed().empty());
    g->onLogout();
    EXPECT_EQ(scene->calls.back(), "off");
    EXPECT_TRUE(armed().empty());
    saves();

    enter(2002);
    g->startCityGuide(35);
    // Each of these would have moved the first role's tutorial on. 600 ms is past the half-second
    // delay, so a script 12 that survived the logout would appear in the list.
    building(enums::BuildingEnum::GOLD_MINE);
    fightEnd();
    wait(600);
    EXPECT_TRUE(saves().empty());
    EXPECT_EQ(scene->shown, (std::vector<int>{1, 2, 11}));
    EXPECT_EQ(g->currentStep(), 0) << "another role starts the counters again";
}

TEST_F(GuideControllerTest, AGuideWithoutARowShowsNothingAndChainsNothing) {
    // The key exists but holds no row. The script is skipped before it reaches the scene, and as
    // it never completes, script 2 and its building watch do not follow.
    managers::ConfigDataCache::getInstance()->guideData.put("1", nullptr);
    guide()->startCityGuide(0);
    EXPECT_TRUE(scene->shown.empty());
    EXPECT_TRUE(armed().empty());
}

}  // namespace
