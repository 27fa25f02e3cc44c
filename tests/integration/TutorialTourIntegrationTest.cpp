// A new account plays the tutorial against the local servers: it sees the opening story, skips it,
// and then does what the overlay asks, through the stage's hit test only: a tap at the pointed
// control, a drag of a slider to its end, a swap of two hero slots, a tap anywhere for a talk.
// A line lost during the tutorial leads, after Reconnect, to the tutorial at the server's step.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "com/mirastel/components/slider/Slider.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "effect/GuideArrowEffect.h"
#include "enum/BuildingEnum.h"
#include "enum/GuideControlsEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/ReplyCommand.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LostLine.h"
#include "support/QuietCity.h"
#include "support/Golden.h"
#include "platform/display/MovieClip.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/duty/DutyWin.h"
#include "view/story/GuideTalkWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/city/CityMap.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/story/SpeakBubble.h"
#include "view/story/StoryStartWin.h"

namespace {

using managers::StageManager;

constexpr uint32_t T0 = 1420070400;

class TutorialTourTest : public testsupport::LostLineTest {
protected:
    std::string userName() const override { return "tourist"; }
    bool newAccount() const override { return true; }

    // The steps the server holds for the role, as "guidesteps" lists them.
    std::string savedSteps() {
        const std::string role = std::to_string(model::login::LoginDataCache::getInstance()->roleID);
        if (!server->command("guidesteps " + role)) return "<no answer>";
        const std::string prefix = "guide steps " + role + ":";
        for (auto it = server->seen().rbegin(); it != server->seen().rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        return "<none>";
    }
    static rt::Point centreOf(const rt::DisplayObject& obj) {
        const rt::Rect b = obj.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    static bool inside(const rt::DisplayObject* hit, const rt::DisplayObject& target) {
        for (const rt::DisplayObject* o = hit; o; o = o->parent())
            if (o == &target) return true;
        return false;
    }
    void tapAt(rt::Point p) {
        input->pointerDown(0, p.x, p.y);
        input->pointerUp(0, p.x, p.y);
    }
    // One action for the step the overlay shows; false when it cannot act (yet).
    bool act(view::story::GuideTalkWin& overlay) {
        const auto& step = overlay.currentStep();
        if (!step || overlay.isTweening()) return false;
        if (step->completeEvent == 4 || (step->completeEvent == 1 && (step->window == 0 || overlay.shownWithoutWindow()))) {
            tapAt({568, 320});
            return true;
        }
        const auto target = overlay.guidingTarget();
        if (!target || !target->stage()) return false;
        noteCoveredTarget(overlay, *target);
        if (step->completeEvent == 1) {
            // At the pointer, where the control is seen; at the control's middle when the pointer
            // does not lie over it.
            const auto& arrow = overlay.guideArrow;
            rt::Point at = centreOf(*target);
            if (arrow && arrow->parent() == &overlay && (step->guideType & 7) >= 1 && (step->guideType & 7) <= 4) {
                const rt::Point p = overlay.localToGlobal({arrow->x(), arrow->y()});
                if (inside(input->hitTest(p.x, p.y).get(), *target)) at = p;
            }
            tapAt(at);
            return true;
        }
        if (step->completeEvent == 2) {
            const rt::Rect b = target->getBounds(nullptr);
            auto knob = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(target);
            auto pointer = knob ? knob->getChildByName("mcPointer") : nullptr;
            const rt::Point from = pointer ? centreOf(*pointer) : rt::Point{b.x + 4, b.y + b.height / 2};
            input->pointerDown(0, from.x, from.y);
            for (int i = 1; i <= 4; ++i) input->pointerMove(0, from.x + (b.x + b.width + 40 - from.x) * i / 4, from.y);
            input->pointerUp(0, b.x + b.width + 40, from.y);
            return true;
        }
        if (step->completeEvent == 3) {
            // The first hero slot dragged onto the second.
            auto slots = target->parent();
            auto second = slots ? slots->getChildByName("mySlot1") : nullptr;
            if (!second) return false;
            const rt::Point from = centreOf(*target), to = centreOf(*second);
            input->pointerDown(0, from.x, from.y);
            for (int i = 1; i <= 4; ++i)
                input->pointerMove(0, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
            input->pointerUp(0, to.x, to.y);
            return true;
        }
        return false;
    }

    // Notes, once per step, the talk pieces on show that lie over the step's target: the speakers,
    // their name plates, the picture over the talk and the bubbles with their texts stand clear of
    // what the player has to tap.
    void noteCoveredTarget(view::story::GuideTalkWin& overlay, const rt::DisplayObject& target) {
        const int id = overlay.currentStep()->id;
        if (!checkedSteps.insert(id).second) return;
        auto shown = [&overlay](const rt::DisplayObjectPtr& piece) {
            if (!piece) return false;
            const auto holder = overlay.holderOf(piece);
            if (!holder || !holder->stage()) return false;
            for (const rt::DisplayObject* o = piece.get(); o; o = o->parent())
                if (!o->visible() || o->alpha() <= 0) return false;
            return !piece->getBounds(nullptr).isEmpty();
        };
        const rt::Rect aim = target.getBounds(nullptr);
        const std::pair<const char*, rt::DisplayObjectPtr> pieces[] = {
            {"left speaker", overlay.npcLeft},         {"right speaker", overlay.npcRight},
            {"player portrait", overlay.player},       {"left name plate", overlay.nameBgLeft},
            {"right name plate", overlay.nameBgRight}, {"picture over the talk", overlay.xiangKe},
            {"left bubble", overlay.leftSpeakBubble->bubble}, {"left bubble's text", overlay.leftSpeakBubble->txContent},
            {"left bubble's continue line", overlay.leftSpeakBubble->txContinue},
            {"right bubble", overlay.rightSpeakBubble->bubble}, {"right bubble's text", overlay.rightSpeakBubble->txContent},
            {"right bubble's continue line", overlay.rightSpeakBubble->txContinue}};
        for (const auto& [what, piece] : pieces)
            if (shown(piece) && !piece->getBounds(nullptr).intersection(aim).isEmpty())
                covered << "\nstep " << id << ": the " << what << " lies over the target";
        // The speakers' names: the words as they stand centred in their fields.
        for (const auto& name : {overlay.npcNameLeft, overlay.npcNameRight}) {
            if (!shown(name) || name->text().empty()) continue;
            const rt::Rect field = name->getBounds(nullptr);
            const rt::Rect words{field.x + (field.width - name->textWidth()) / 2, field.y, name->textWidth(),
                                 std::min(field.height, name->textHeight())};
            if (!words.intersection(aim).isEmpty())
                covered << "\nstep " << id << ": the name " << name->text() << " lies over the target";
        }
        if (overlay.npcLeft && overlay.npcRight && shown(overlay.npcLeft) && shown(overlay.npcRight))
            covered << "\nstep " << id << ": two speakers stand at once";
    }

    // Notes the script the overlay shows when it is another than the last one noted.
    void noteScript(const view::story::GuideTalkWin& overlay) {
        if (!overlay.stage() || !overlay.guideVo() || overlay.guideVo()->id == lastScript) return;
        lastScript = overlay.guideVo()->id;
        trail << ' ' << lastScript;
    }

    // Plays on until `done`: every round lets the overlay settle (fade, slides, the 100 ms before
    // it listens, the pointer) and does what it asks. While it asks nothing that can be done yet
    // (a building or a training under way, a fight playing, a reply on its way) the frames go on,
    // and every few such rounds the server's clock moves on ten minutes so that what is under way
    // there ends.
    // With `everyFrame` the play stops at the very frame after which `done` holds.
    bool playUntil(view::story::GuideTalkWin& overlay, const std::function<bool()>& done, int rounds = 900,
                   bool everyFrame = false) {
        int idle = 0;
        for (int round = 0; round < rounds; ++round) {
            if (done()) return true;
            for (int i = 0; i < 12; ++i) {
                frameAfter(33);
                if (everyFrame && done()) return true;
            }
            noteScript(overlay);
            if (overlay.stage() && act(overlay)) {
                // What the action asked of the server comes back before the next one, as it
                // would for a player.
                for (int i = 0; i < 4; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                    frameAfter(33);
                }
                idle = 0;
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (++idle % 5 == 0) {
                serverClock += 600;
                if (!server->command("time " + std::to_string(serverClock))) return false;
            }
        }
        return done();
    }

    // The server's clock at T0, the story skipped as soon as it plays, into the game.
    void skipTheStory() {
        ASSERT_TRUE(server->command("time " + std::to_string(T0)));
        auto story = StageManager::storyStartWin();
        ASSERT_TRUE(until([&] { return story->playing(); }));
        click(story->pbSkip);
        ASSERT_TRUE(until([this] { return main->inGame(); }));
    }

    bool atScriptStep(const view::story::GuideTalkWin& overlay, int stepID) const {
        const auto& step = overlay.currentStep();
        return overlay.stage() && step && step->id == stepID;
    }

    uint32_t serverClock = T0;
    std::ostringstream trail;
    std::set<int> checkedSteps;
    std::ostringstream covered;
    int lastScript = 0;
};

TEST_F(TutorialTourTest, ANewAccountSeesTheStorySkipsItAndPlaysTheWholeTutorial) {
    ASSERT_NO_FATAL_FAILURE(skipTheStory());
    auto overlay = StageManager::guideTalkWin();
    ASSERT_TRUE(until([&] { return overlay->stage() && overlay->guideVo() && overlay->guideVo()->id == 1; }))
        << "a new role starts the tutorial with script 1";
    EXPECT_FALSE(overlay->storyBackground->bitmapData() && overlay->storyBackground->stage())
        << "the first talks are held over the new city, not over a picture in front of it";
    EXPECT_EQ(savedSteps(), " 0");

    // The talks, the empty plot through the mask's hole, up to the gold mine in the new-building list.
    auto atGoldMine = [&] {
        const auto& step = overlay->currentStep();
        return overlay->stage() && step && step->target == enums::GuideControlsEnum::BUILDPAGE_GOLDMINE_BUTTON;
    };
    for (int round = 0; round < 40 && !atGoldMine(); ++round) {
        // The overlay settles: fade, slides, the 100 ms before it listens, the pointer.
        for (int i = 0; i < 12; ++i) frameAfter(33);
        if (!overlay->stage() || !overlay->guideVo()) continue;
        noteScript(*overlay);
        act(*overlay);
    }
    ASSERT_TRUE(atGoldMine()) << "scripts seen:" << trail.str();
    EXPECT_EQ(trail.str(), " 1 2");
    EXPECT_TRUE(until([] { return StageManager::uiLayer()->newBuildingWin()->stage() != nullptr; }))
        << "the plot's tap opened the list";
    EXPECT_EQ(overlay->guidingWindow(), StageManager::uiLayer()->newBuildingWin());

    // The gold mine's tile is tapped where the pointer shows it: the list closes and the server
    // starts the mine on the chosen plot.
    for (int i = 0; i < 12; ++i) frameAfter(33);
    const rt::Rect tile = overlay->guidingTarget()->getBounds(nullptr);
    const rt::Point pointer = overlay->localToGlobal({overlay->guideArrow->x(), overlay->guideArrow->y()});
    EXPECT_TRUE(tile.contains(pointer.x, pointer.y)) << "the pointer lies over the tile as seen";
    ASSERT_TRUE(act(*overlay));
    EXPECT_TRUE(until([] {
        return !StageManager::uiLayer()->newBuildingWin()->stage() &&
               !model::city::CityDataCache::getInstance()->getBuildingsByID(enums::BuildingEnum::GOLD_MINE).empty();
    })) << "the tap reached the tile and the server placed a gold mine";

    // From here on the overlay leads and the player follows until the server holds step 35.
    auto finished = [this] {
        const std::string saved = savedSteps();
        return saved.size() >= 3 && saved.compare(saved.size() - 3, 3, " 35") == 0;
    };
    auto lost = [&] {
        return ::testing::Message() << "scripts seen:" << trail.str() << "\nsteps saved:" << savedSteps()
                                    << "\nlast step: " << (overlay->currentStep() ? overlay->currentStep()->id : 0);
    };

    // A talk that would lie over its target, the second tile of the new-building list: the bubble
    // stands at the top edge, the tile and the pointer below it.
    ASSERT_TRUE(playUntil(*overlay, [&] { return atScriptStep(*overlay, 9); }, 900, true)) << lost();
    for (int i = 0; i < 45; ++i) frameAfter(33);
    ASSERT_TRUE(overlay->guidingTarget());
    EXPECT_TRUE(overlay->rightSpeakBubble->parent() == overlay.get() || overlay->leftSpeakBubble->parent() == overlay.get());
#if !defined(__SANITIZE_ADDRESS__)
    testsupport::quietCity(*StageManager::uiLayer()->cityMap());
    settledFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "guide_talk_clear_of_target"));
#endif

    // The first story battle: the talk before its first fight, with the Fight button raised above
    // the mask. The picture is taken a fixed time after the talk's tap.
    ASSERT_TRUE(playUntil(*overlay, [&] { return atScriptStep(*overlay, 54); }, 900, true)) << lost();
    for (int i = 0; i < 45; ++i) frameAfter(33);
    EXPECT_EQ(overlay->guidingWindow(), StageManager::cardBattleWin());
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "guide_battle_step"));
#endif

    // On to the task window, whose main-task list ends the tutorial with its celebration.
    auto celebrating = [] {
        const auto& win = StageManager::uiLayer()->dutyWin();
        return win && win->stage() && win->celebrating();
    };
    ASSERT_TRUE(playUntil(*overlay, celebrating, 900, true)) << lost();
    settledFrames(30);  // no snow over the city behind it
#if !defined(__SANITIZE_ADDRESS__)
    // Pinned: the light turns from the window's opening on, which waits for the server's reply.
    std::function<void(const rt::DisplayObjectPtr&)> pin = [&pin](const rt::DisplayObjectPtr& o) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(o)) clip->gotoAndStop(1);
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o))
            for (int i = 0; i < box->numChildren(); ++i) pin(box->getChildAt(i));
    };
    ASSERT_TRUE(StageManager::uiLayer()->dutyWin()->light);
    pin(StageManager::uiLayer()->dutyWin()->light);
    // The collect icons over the mines bob on a timer of their own: held at one height.
    const auto& city = StageManager::uiLayer()->cityMap();
    testsupport::quietCity(*city);
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{city.get(), "CityMap.moveResourceCollectIcon"});
    for (const auto& icon : city->collectIcons())
        if (icon && icon->numChildren() > 0) icon->getChildAt(0)->setY(1);
    settledFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "guide_celebration"));
#endif
    EXPECT_TRUE(until(finished)) << lost();
    EXPECT_EQ(trail.str(), " 1 2 32 4 5 30 6 7 8 30 9 10 31 11 12 23 24 25 28 26 27 13 14 15 29 16 33 3 31 17 18 30 19 20 31 21");
    ASSERT_TRUE(playUntil(*overlay, finished)) << "scripts seen:" << trail.str() << "\nsteps saved:" << savedSteps()
                                               << "\nlast step: " << (overlay->currentStep() ? overlay->currentStep()->id : 0);
    EXPECT_EQ(savedSteps(), " 0 32 4 5 6 7 8 9 11 13 14 15 16 34 17 18 19 35");
    EXPECT_EQ(covered.str(), "") << "targets or texts hidden by the talk";
}

// The line lost in the tutorial's first story battle: the battle is gone with it (the server ended
// it), so after Reconnect the tutorial starts again at the step the server holds, leads to the copy
// again and on to its end.
TEST_F(TutorialTourTest, ALineLostInTheTutorialsBattleLeadsToTheCopyAgain) {
    ASSERT_NO_FATAL_FAILURE(skipTheStory());
    auto overlay = StageManager::guideTalkWin();
    ASSERT_TRUE(until([&] { return overlay->stage() && overlay->guideVo(); }));
    auto lost = [&] {
        return ::testing::Message() << "scripts seen:" << trail.str() << "\nsteps saved:" << savedSteps()
                                    << "\nlast step: " << (overlay->currentStep() ? overlay->currentStep()->id : 0);
    };
    ASSERT_TRUE(playUntil(*overlay, [&] { return atScriptStep(*overlay, 54); }, 900, true)) << lost();
    for (int i = 0; i < 45; ++i) frameAfter(33);
    ASSERT_EQ(StageManager::currentLayer(), StageManager::cardBattleWin());

    loseLine(testsupport::LineLoss::Close);
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::uiLayer(); })) << "the battle is over";
    ASSERT_TRUE(until([&] { return overlay->stage() && overlay->guideVo() && overlay->currentStep(); }))
        << "the tutorial goes on: " << lost() << " main in game " << main->inGame();

    ASSERT_TRUE(playUntil(*overlay, [&] { return atScriptStep(*overlay, 54); }, 900, true)) << lost();
    for (int i = 0; i < 45; ++i) frameAfter(33);
    EXPECT_EQ(StageManager::currentLayer(), StageManager::cardBattleWin()) << "the copy's battle again";
    auto finished = [this] {
        const std::string saved = savedSteps();
        return saved.size() >= 3 && saved.compare(saved.size() - 3, 3, " 35") == 0;
    };
    EXPECT_TRUE(playUntil(*overlay, finished)) << lost();
}

// A role that has not begun the tutorial, as the world file holds it (the starting city, step 0),
// so that a restarted server still knows the account.
class TutorialLostLineTest : public TutorialTourTest, public ::testing::WithParamInterface<testsupport::LineLoss> {
protected:
    std::string userName() const override { return "pia"; }
    bool newAccount() const override { return false; }
    std::string worldFile() override {
        const std::filesystem::path sample = testsupport::LocalServerProcess::sampleWorld();
        std::ifstream in(sample);
        nlohmann::json world = nlohmann::json::parse(in);
        // The building tables are found relative to the world file.
        world["cities"]["tables"] = (sample.parent_path() / world["cities"]["tables"].get<std::string>()).string();
        nlohmann::json role = world["startRole"];
        role["id"] = 1020;
        role["name"] = "Pia_1020";
        world["roles"].push_back(role);
        world["accounts"].push_back({{"id", 20}, {"name", "pia"}, {"password", "pw"}, {"role", 1020}});
        const auto path = roots->base() / "world.json";
        std::ofstream(path) << world.dump();
        return path.string();
    }
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
};

// The line is lost right after the gold mine was placed from the tutorial's list, while the server
// holds step 0: the mine is gone with a restart, under way after a close, and its record lost with
// a cut of the build's reply. The tutorial starts again at step 0 after Reconnect, as a fresh start
// would, and leads on to the quarry.
TEST_P(TutorialLostLineTest, ALineLostRightAfterTheGoldMineIsPlacedResumesTheTutorialAtTheServersStep) {
    using testsupport::LineLoss;
    auto overlay = StageManager::guideTalkWin();
    auto* city = model::city::CityDataCache::getInstance();
    auto lost = [&] {
        return ::testing::Message() << "scripts seen:" << trail.str() << "\nsteps saved:" << savedSteps()
                                    << "\nlast step: " << (overlay->currentStep() ? overlay->currentStep()->id : 0);
    };
    auto atGoldMine = [&] {
        const auto& step = overlay->currentStep();
        return overlay->stage() && step && step->target == enums::GuideControlsEnum::BUILDPAGE_GOLDMINE_BUTTON;
    };
    ASSERT_TRUE(playUntil(*overlay, atGoldMine, 60, true)) << lost();
    for (int i = 0; i < 12; ++i) frameAfter(33);
    const LineLoss loss = GetParam();
    if (loss == LineLoss::CutReply) {
        ASSERT_NO_FATAL_FAILURE(armCut(protocol::ReplyCommand::CMD_S2C_RET_BUILDDATA, 0));
    }
    ASSERT_TRUE(act(*overlay));
    if (loss == LineLoss::CutReply) {
        ASSERT_TRUE(server->waitFor("cut game 11 0", [this] { frameAfter(33); }));
    } else {
        ASSERT_TRUE(until([&] { return !city->getBuildingsByID(enums::BuildingEnum::GOLD_MINE).empty(); }));
        loseLine(loss);
        // The restarted server's clock is the test's again.
        if (loss == LineLoss::Restart) {
            ASSERT_TRUE(server->command("time " + std::to_string(serverClock)));
        }
    }
    ASSERT_TRUE(reconnect());
    EXPECT_TRUE(until([&] { return overlay->stage() && overlay->guideVo() && overlay->guideVo()->id == 1; }))
        << "the tutorial's first script again: " << lost();
    EXPECT_EQ(model::role::RoleDataCache::getInstance()->guideStep(), 0);
    const size_t mines = loss == LineLoss::Restart ? 0u : 1u;
    EXPECT_EQ(city->getBuildingsByID(enums::BuildingEnum::GOLD_MINE).size(), mines) << "the mine the server holds";

    // Script 2 leads to a gold mine again. While the mine of the earlier line is under way the
    // one worker is busy: the refusal's tip, which the player closes, and the tutorial waits for
    // that mine.
    trail.str("");
    lastScript = 0;
    ASSERT_TRUE(playUntil(*overlay, atGoldMine, 60, true)) << lost();
    for (int i = 0; i < 12; ++i) frameAfter(33);
    ASSERT_TRUE(act(*overlay));
    auto tips = StageManager::tipLayer();
    if (mines == 1) {
        ASSERT_TRUE(until([&] { return tips->tipWin() && tips->tipWin()->parent() && tapReaches(tips->tipWin()->pbOK); }))
            << "all workers busy";
        click(tips->tipWin()->pbOK);
        ASSERT_FALSE(tips->tipWin()->parent());
    }
    auto quarryDone = [this] {
        const std::string saved = savedSteps();
        return saved.size() >= 2 && saved.compare(saved.size() - 2, 2, " 4") == 0;
    };
    ASSERT_TRUE(playUntil(*overlay, quarryDone)) << lost();
    EXPECT_EQ(trail.str(), " 1 2 32 4");
    EXPECT_EQ(city->getBuildingsByID(enums::BuildingEnum::GOLD_MINE).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(LostLine, TutorialLostLineTest,
                         ::testing::Values(testsupport::LineLoss::Restart, testsupport::LineLoss::Close,
                                           testsupport::LineLoss::CutReply),
                         [](const ::testing::TestParamInfo<testsupport::LineLoss>& info) {
                             return std::string(info.param == testsupport::LineLoss::Restart ? "Restart"
                                                : info.param == testsupport::LineLoss::Close ? "Close"
                                                                                             : "CutOfTheBuildReply");
                         });

}  // namespace
