/*
 * Drives the new-player tutorial as a chain of scripts, each started by a game event or by the end
 * of the script before it. startCityGuide picks up at a given step and arms the watchers it needs;
 * a handler that fires typically disarms itself, starts the next script and arms what comes after,
 * and many also save the step. currentStep_ says which building the city watcher waits for, and
 * owning hero 2 tells the second round of training from the first. watchers_ records the
 * subscriptions by handler and event, so that a logout can undo them.
 */
#include "controller/GuideController.h"

#include "controller/GuideScene.h"
#include "controller/ItemController.h"
#include "controller/LoginController.h"
#include "controller/PushNotificationController.h"
#include "controller/RoleController.h"
#include "controller/StatisticsController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/LogEventEnum.h"
#include "enum/RewardReasonEnum.h"
#include "events/CardBattleEvent.h"
#include "events/CityEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "platform/Log.h"
#include "protocol/city/BuildingMessage.h"
#include "view/item/MakeStoneWin.h"

namespace controller {

using enums::BuildingEnum;
using enums::LogEventEnum;
using model::global::GameConst;

namespace {

// With create false an absent cache stays absent and null comes back, so disarming does not build
// a cache merely to unsubscribe from it.
template <class Cache>
rt::EventDispatcher* cacheOf(bool create) {
    if (!create && !Cache::hasInstance()) return nullptr;
    return Cache::getInstance();
}

constexpr auto kCity = &cacheOf<model::city::CityDataCache>;
constexpr auto kHero = &cacheOf<model::hero::HeroDataCache>;
constexpr auto kUnit = &cacheOf<model::unit::UnitDataCache>;
constexpr auto kArmy = &cacheOf<model::army::ArmyDataCache>;
constexpr auto kItem = &cacheOf<model::item::ItemDataCache>;
constexpr auto kBattle = &cacheOf<model::cardBattle::CardBattleDataCache>;

constexpr const char* kStartGuide = "startGuide";

void logEvent(const char* name) { StatisticsController::getInstance()->logEvent(name); }

}  // namespace

GuideController::GuideController() {
    model::city::CityDataCache::getInstance();
    model::hero::HeroDataCache::getInstance();
    model::army::ArmyDataCache::getInstance();
    model::cardBattle::CardBattleDataCache::getInstance();
}

// Subscriptions and the delayed script start both call back into this object, so both must go with
// it.
GuideController::~GuideController() {
    disarmAll();
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kStartGuide});
}

interfaces::IGuideScene& GuideController::scene() {
    if (!scene_) scene_ = std::make_shared<GuideScene>();
    return *scene_;
}

void GuideController::startRegister() {
    auto* login = LoginController::getInstance();
    if (GameConst::operationPlatform == GameConst::APP_STORE) {
        auto* cache = model::login::LoginDataCache::getInstance();
        login->requestLogin(cache->password, cache->userName, cache->userID);
    } else {
        login->changeSocket();
    }
    StatisticsController::getInstance()->getReward(GUIDE_REWARD_AMOUNT, enums::RewardReasonEnum::GUIDE_REWARD);
}

// ---- scripts and saves ----

rt::Callback GuideController::startGuideCallback() {
    // Lets one script start another: the arguments are guide id, skip flag, completion callback
    // and, as a nested list, the arguments for that callback. Callers here often pass the id
    // alone, so the reads of 1 and 2 lean on rt::arg for a missing entry, while entry 3 is checked
    // by size.
    return rt::Callback::of(this, kStartGuide, [this](const rt::Args& a) {
        std::optional<rt::Args> params;
        if (a.size() > 3) params = rt::arg<rt::Args>(a, 3);
        startGuide(rt::arg<int>(a, 0), rt::arg<bool>(a, 1), rt::arg<rt::Callback>(a, 2), std::move(params));
    });
}

rt::Callback GuideController::callbackOf(const char* name, void (GuideController::*method)()) {
    return rt::Callback::of(this, name, [this, method] { (this->*method)(); });
}

// onComplete and params go to the scene together. When the id has no row, nothing is shown and
// onComplete is not run, so a chain hanging on it stops here.
void GuideController::startGuide(int guideID, bool canSkip, const rt::Callback& onComplete,
                                 std::optional<rt::Args> params) {
    auto guide = managers::ConfigDataCache::getInstance()->getGuideByID(guideID);
    if (!guide) {
        rt::log::debug("guide " + std::to_string(guideID) + " has no row; nothing shown");
        return;
    }
    scene().startGuide(std::move(guide), onComplete, std::move(params));
    scene().setCanSkip(canSkip);
}

void GuideController::startGuideLater(int guideID) {
    // The call is queued under the kStartGuide name, which removeTimeCall uses to cancel it at
    // logout, in the destructor and in goonSecondCopy.
    managers::HeartbeatManager::addTimeCall(DELAY_START_MS, startGuideCallback(), 0, rt::Args{guideID});
}

void GuideController::saveGuideStep(int step) {
    RoleController::getInstance()->sendGuideEnd(step);
    if (step == enums::GuideStepEnum::BUILD_CITY) {
        PushNotificationController::getInstance()->registerForPushNotification();
        logEvent(LogEventEnum::GUIDE_ACHIEVEMENT);
    }
}

// ---- watchers ----

void GuideController::subscribe(rt::EventDispatcher* source, const std::string& handler, const std::string& type,
                                void (GuideController::*method)(rt::Event&), int priority) {
    source->addEventListener(type, this, handler, [this, method](rt::Event& e) { (this->*method)(e); }, false,
                             priority);
}

void GuideController::arm(const std::string& handler, CacheOf cache, const std::string& type,
                          void (GuideController::*method)(rt::Event&), int priority) {
    // Passing true builds the cache if needed, so a watcher can be armed before any data has
    // arrived. The instance is remembered for disarm to compare with.
    rt::EventDispatcher* source = cache(true);
    subscribe(source, handler, type, method, priority);
    Watcher w;
    w.cache = cache;
    w.cacheArmedOn = source;
    watchers_[{handler, type}] = w;
}

// Watches a window through a weak pointer, so the record does not keep it alive. A null source
// arms nothing, and the chain does not advance through this watcher.
void GuideController::arm(const std::string& handler, const std::shared_ptr<rt::EventDispatcher>& source,
                          const std::string& type, void (GuideController::*method)(rt::Event&)) {
    if (!source) {
        rt::log::debug("guide watcher " + handler + " has nothing to watch");
        return;
    }
    const auto key = std::make_pair(handler, type);
    // One subscription per handler and event: a watcher moved to another window leaves the old one.
    if (auto it = watchers_.find(key); it != watchers_.end()) {
        auto old = it->second.window.lock();
        if (old && old != source) old->removeEventListener(type, this, handler);
    }
    subscribe(source.get(), handler, type, method, 0);
    Watcher w;
    w.window = source;
    watchers_[key] = w;
}

// A pair that is not armed is ignored. The record is erased before the listener is removed, so
// isArmed already answers false by then; the copy is needed because erasing destroys the entry.
void GuideController::disarm(const std::string& handler, const std::string& type) {
    auto it = watchers_.find({handler, type});
    if (it == watchers_.end()) return;
    const Watcher w = it->second;
    watchers_.erase(it);
    if (w.cache) {
        // A cache built again since (a test's reset) holds no subscription of ours.
        if (auto* now = w.cache(false); now && now == w.cacheArmedOn) now->removeEventListener(type, this, handler);
    } else if (auto window = w.window.lock()) {
        window->removeEventListener(type, this, handler);
    }
}

void GuideController::disarmAll() {
    while (!watchers_.empty()) {
        const auto key = watchers_.begin()->first;
        disarm(key.first, key.second);
    }
}

bool GuideController::isArmed(const std::string& handler, const std::string& type) const {
    return watchers_.count({handler, type}) != 0;
}

void GuideController::armBuilding() {
    arm("onBuildingUpdate", kCity, events::CityEvent::BUILDING_UPDATE, &GuideController::onBuildingUpdate, -1);
}
void GuideController::armHeroRecruited() {
    arm("onHeroRecruited", kHero, model::hero::HeroDataEvent::HERO_ADDED, &GuideController::onHeroRecruited);
}
void GuideController::armUnit() {
    arm("onUnitUpdate", kUnit, model::unit::UnitDataEvent::UNIT_UPDATE, &GuideController::onUnitUpdate);
}
void GuideController::armHeroUpdate() {
    arm("onHeroUpdate", kHero, model::hero::HeroDataEvent::HERO_UPDATE, &GuideController::onHeroUpdate);
}
void GuideController::armCopyStart() {
    arm("onCopyStart", kBattle, events::CardBattleEvent::BATTLE_START, &GuideController::onCopyStart);
}

// Role and counters stay as they are, so the same role resuming keeps its click and fight counts;
// restartAtEntry clears the role to prevent that.
void GuideController::onLogout() {
    disarmAll();
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kStartGuide});
    scene().takeOverlayOff();
}

void GuideController::restartAtEntry() {
    onLogout();
    // As for another role: the counters start again at the next resume.
    roleID_ = 0;
}

// Tells the two training rounds apart: without hero 2 the handlers take the first-round scripts,
// with it the second-round ones.
bool GuideController::hasHero2() { return model::hero::HeroDataCache::getInstance()->getHeroByID(2) != nullptr; }

// ---- resume ----

void GuideController::startCityGuide(int step) {
    const int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    // A change of role clears the progress. After restartAtEntry the stored role is 0, so any
    // other role id also counts as changed.
    if (role != roleID_) {
        roleID_ = role;
        currentStep_ = 0;
        clickTimes_ = 0;
        fightTimes_ = 0;
    }
    // From BACK_CITY on the tutorial is over: nothing is saved or armed.
    inCityTutorial_ = step < enums::GuideStepEnum::BACK_CITY;
    if (!inCityTutorial_) return;
    saveGuideStep(step);
    switch (step) {
        case 0: startGuide(1, false, callbackOf("startBuildGoldMine", &GuideController::startBuildGoldMine)); break;
        // These steps wait for a building and share their number with their script. currentStep_
        // has to be set, since onBuildingUpdate does not advance for a building that does not fit
        // it.
        case 4:
        case 6:
        case 7:
        case 13:
        case 14:
        case 17:
        case 32:
            armBuilding();
            currentStep_ = step;
            startGuide(step);
            break;
        // currentStep_ is left alone because the hero sets it: recruiting hero 1 moves it to 6,
        // which the building watcher armed here then waits for.
        case 5:
            armHeroRecruited();
            armBuilding();
            startGuide(5);
            break;
        case 8:
        case 18:
            armUnit();
            startGuide(step);
            break;
        // Step 10 falls back to 9: its army watcher is armed by onHeroUpdate, so the hero update
        // has to come round again. Step 20 falls back to 19 in the same way.
        case 9:
        case 10:
            armHeroUpdate();
            startGuide(9);
            break;
        case 19:
        case 20:
            armHeroUpdate();
            startGuide(19);
            break;
        case 11:
            armCopyStart();
            startGuide(11);
            break;
        case 15:
            armBuilding();
            armHeroRecruited();
            startGuide(15);
            break;
        case 16:
            armBuilding();
            startGuide(16, false, callbackOf("enterMakeStone", &GuideController::enterMakeStone));
            break;
        // Script 34 ends by starting script 33, whose end in turn runs makeStone; the nested list
        // holds the arguments for that second start.
        case 34:
            armBuilding();
            startGuide(34, false, startGuideCallback(),
                       rt::Args{33, false, callbackOf("makeStone", &GuideController::makeStone)});
            break;
        default: break;
    }
}

void GuideController::startBuildGoldMine() {
    armBuilding();
    currentStep_ = 2;
    startGuide(2);
}

// ---- city watchers ----

void GuideController::onBuildingUpdate(rt::Event& e) {
    auto* event = dynamic_cast<events::CityEvent*>(&e);
    if (!event || !event->building || event->building->status != enums::BuildingStatusEnum::IDLE) return;
    const auto& building = *event->building;
    // The branches compare currentStep_ before moving on, so a repeated update of the same
    // building does not advance twice. From a new start: gold mine 2 to 32, quarry 32 to 4, level
    // 1 tavern 4 to script 5, then hero 1 sets 6, kitchen 6 to 7, and barrack 7 to script 8.
    switch (building.id) {
        case BuildingEnum::GOLD_MINE:
            if (currentStep_ != 2) return;
            currentStep_ = 32;
            startGuide(32);
            saveGuideStep(32);
            logEvent(LogEventEnum::GUIDE_BUILD_RESOURCE);
            return;
        case BuildingEnum::QUARRY:
            if (currentStep_ != 32) return;
            currentStep_ = 4;
            startGuide(4);
            saveGuideStep(4);
            return;
        case BuildingEnum::TAVERN:
            armHeroRecruited();
            if (building.level == 1 && currentStep_ == 4) {
                // 0 matches no building branch, so finished buildings do not advance the guide
                // until recruiting hero 1 sets step 6.
                currentStep_ = 0;
                startGuide(5);
                saveGuideStep(5);
            } else if (building.level >= 2 && currentStep_ == 14) {
                currentStep_ = 0;
                startGuide(15);
                saveGuideStep(15);
            }
            return;
        case BuildingEnum::KITCHEN:
            if (currentStep_ != 6) return;
            currentStep_ = 7;
            startGuide(7);
            saveGuideStep(7);
            return;
        case BuildingEnum::BARRACK:
            if (currentStep_ == 7) {
                // The building watch rests from here until it is armed again, in the normal course
                // by onBattleExit for step 13. With hero 2 already present no script starts, but
                // the unit watcher is still armed.
                disarm("onBuildingUpdate", events::CityEvent::BUILDING_UPDATE);
                if (!hasHero2()) {
                    currentStep_ = 0;
                    startGuide(8);
                    saveGuideStep(8);
                }
                armUnit();
            } else if (currentStep_ == 17) {
                disarm("onBuildingUpdate", events::CityEvent::BUILDING_UPDATE);
                if (hasHero2()) {
                    currentStep_ = 0;
                    startGuide(18);
                    saveGuideStep(18);
                }
                armUnit();
            }
            return;
        case BuildingEnum::TOWN_HALL:
            if (currentStep_ != 13) return;
            currentStep_ = 14;
            startGuide(14);
            saveGuideStep(14);
            return;
        default: return;
    }
}

void GuideController::onHeroRecruited(rt::Event& e) {
    disarm("onHeroRecruited", model::hero::HeroDataEvent::HERO_ADDED);
    logEvent(LogEventEnum::GUIDE_RECRUIT_HERO);
    auto* event = dynamic_cast<model::hero::HeroDataEvent*>(&e);
    // An event of another kind or without a hero gives 0, which takes neither branch; the watcher
    // is gone all the same until it is armed again.
    const int id = event && event->hero ? event->hero->id : 0;
    if (id == 1) {
        currentStep_ = 6;
        startGuide(30, false, startGuideCallback(), rt::Args{6});
        saveGuideStep(6);
    } else if (id == 2) {
        // Script 29 leads to script 16, and the end of that to enterMakeStone. currentStep_ is
        // untouched here; onStoneAdded sets it to 17 later.
        startGuide(29, false, startGuideCallback(),
                   rt::Args{16, false, callbackOf("enterMakeStone", &GuideController::enterMakeStone)});
        saveGuideStep(16);
    }
}

void GuideController::onUnitUpdate(rt::Event&) {
    disarm("onUnitUpdate", model::unit::UnitDataEvent::UNIT_UPDATE);
    logEvent(LogEventEnum::GUIDE_TRAIN_UNIT);
    // Without hero 2, step 9 is saved, script 30 plays and script 9 follows; with hero 2 the
    // number is 19.
    const int next = hasHero2() ? 19 : 9;
    saveGuideStep(next);
    startGuide(30, false, startGuideCallback(), rt::Args{next});
    armHeroUpdate();
}

void GuideController::onHeroUpdate(rt::Event&) {
    disarm("onHeroUpdate", model::hero::HeroDataEvent::HERO_UPDATE);
    logEvent(LogEventEnum::GUIDE_ALLOCATEUNIT);
    // Neither 10 nor 20 is saved here, so the step last saved by onUnitUpdate, 9 or 19, still
    // stands while the army is awaited.
    if (hasHero2()) {
        startGuide(20);
        arm("onArmyUpdate", kArmy, model::army::ArmyEvent::ARMY_UPDATE, &GuideController::onArmyUpdate);
    } else {
        startGuide(10);
        arm("onArmyUpdate", kArmy, model::army::ArmyEvent::ARMY_ADDED, &GuideController::onArmyUpdate);
    }
}

void GuideController::onArmyUpdate(rt::Event&) {
    // Both subscriptions go, whichever branch runs: hero 2 may have come meanwhile.
    disarm("onArmyUpdate", model::army::ArmyEvent::ARMY_UPDATE);
    disarm("onArmyUpdate", model::army::ArmyEvent::ARMY_ADDED);
    if (hasHero2()) {
        // The second round ends with the task window's COMPLETE event; this branch saves no step
        // and leaves that to onGuideGetReward.
        arm("onGuideGetReward", scene().taskWin(), rt::Event::COMPLETE, &GuideController::onGuideGetReward);
        startGuide(31, false, startGuideCallback(), rt::Args{21});
    } else {
        armCopyStart();
        startGuide(31, false, startGuideCallback(), rt::Args{11});
        saveGuideStep(11);
    }
}

void GuideController::onStoneAdded(rt::Event&) {
    disarm("onStoneAdded", model::item::ItemEvent::ITEM_ADDED);
    startGuide(31, false, startGuideCallback(), rt::Args{17});
    // Step 17 makes the building watcher wait for the barrack. That watcher is not armed here, so
    // it has to be in place from an earlier step.
    currentStep_ = 17;
    saveGuideStep(17);
}

void GuideController::onGuideGetReward(rt::Event&) {
    disarm("onGuideGetReward", rt::Event::COMPLETE);
    // startCityGuide treats BACK_CITY as finished, so an entry with this step does not resume the
    // tutorial.
    saveGuideStep(enums::GuideStepEnum::BACK_CITY);
    inCityTutorial_ = false;
    scene().finishCity();
    scene().finishTaskWin();
}

// ---- the two story battles ----

void GuideController::onCopyStart(rt::Event&) {
    scene().setBattleButtons(true, false, false, false);
    startGuideLater(12);
    disarm("onCopyStart", events::CardBattleEvent::BATTLE_START);
    arm("onFirstFightEnd", scene().battleWin(), events::CardBattleEvent::LOCAL_SIMULATE_END,
        &GuideController::onFirstFightEnd);
}

void GuideController::onFirstFightEnd(rt::Event&) {
    startGuide(23);
    disarm("onFirstFightEnd", events::CardBattleEvent::LOCAL_SIMULATE_END);
    auto battle = scene().battleWin();
    // The same event now goes to another handler: the first end of a fight is used up, and later
    // ones reach onSecondFightEnd.
    arm("onSecondFightEnd", battle, events::CardBattleEvent::LOCAL_SIMULATE_END, &GuideController::onSecondFightEnd);
    arm("onCardSlotChange", battle, events::CardBattleEvent::CARD_SLOT_CHANGE, &GuideController::onCardSlotChange);
}

void GuideController::onCardSlotChange(rt::Event&) { scene().signalStepComplete(); }

void GuideController::onSecondFightEnd(rt::Event&) {
    // The first pass keeps this watcher and drops the card-slot one; the next queues script 24
    // again, waits for the result window and ends the watch. So script 24 is queued twice, once
    // with fightTimes_ at 0 and once at 1.
    if (fightTimes_ == 0) {
        disarm("onCardSlotChange", events::CardBattleEvent::CARD_SLOT_CHANGE);
        startGuideLater(24);
        fightTimes_ = 1;
        return;
    }
    startGuideLater(24);
    arm("goonSecondCopy", scene().battleEndWin(), rt::Event::ADDED_TO_STAGE, &GuideController::goonSecondCopy);
    disarm("onSecondFightEnd", events::CardBattleEvent::LOCAL_SIMULATE_END);
}

void GuideController::goonSecondCopy(rt::Event&) {
    // The battle is over: a Fight prompt still due from the last fight's end would point under the
    // result window and replace its script.
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kStartGuide});
    startGuide(25);
    disarm("goonSecondCopy", rt::Event::ADDED_TO_STAGE);
    arm("waitForCopyPage", scene().storyCopyPage(), rt::Event::ADDED_TO_STAGE, &GuideController::waitForCopyPage);
}

void GuideController::waitForCopyPage(rt::Event&) {
    startGuide(28);
    disarm("waitForCopyPage", rt::Event::ADDED_TO_STAGE);
    arm("onSecondCopyStart", kBattle, events::CardBattleEvent::BATTLE_START, &GuideController::onSecondCopyStart);
}

void GuideController::onSecondCopyStart(rt::Event&) {
    scene().setBattleButtons(false, true, false, false);
    startGuideLater(26);
    disarm("onSecondCopyStart", events::CardBattleEvent::BATTLE_START);
    arm("onRealBattleEnd", scene().battleEndWin(), rt::Event::ADDED_TO_STAGE, &GuideController::onRealBattleEnd);
}

void GuideController::onRealBattleEnd(rt::Event&) {
    startGuide(27);
    disarm("onRealBattleEnd", rt::Event::ADDED_TO_STAGE);
    arm("onBattleExit", scene().mainLayer(), rt::Event::ADDED_TO_STAGE, &GuideController::onBattleExit);
}

void GuideController::onBattleExit(rt::Event&) {
    disarm("onBattleExit", rt::Event::ADDED_TO_STAGE);
    logEvent(LogEventEnum::GUIDE_COPYSCENE);
    // The barrack step dropped the building watcher, and step 13 needs it to see the town hall.
    armBuilding();
    currentStep_ = 13;
    startGuide(13);
    saveGuideStep(13);
}

// ---- make-stone ----

void GuideController::enterMakeStone() {
    startGuide(33, false, callbackOf("makeStone", &GuideController::makeStone));
    // Saves 34, not 33: resuming at 34 plays script 34 first and then 33.
    saveGuideStep(34);
}

void GuideController::makeStone() {
    if (model::role::RoleDataCache::getInstance()->stone() <= view::item::MakeStoneWin::MAKE_STONE_PRICE) return;
    // Armed before the click count is checked, so an added item is still noticed once the clicks
    // are used up.
    arm("onStoneAdded", kItem, model::item::ItemEvent::ITEM_ADDED, &GuideController::onStoneAdded);
    if (clickTimes_ < MAX_CLICK_TIMES) {
        ++clickTimes_;
        startGuide(3, false, callbackOf("sendMakeStone", &GuideController::sendMakeStone));
    }
}

void GuideController::sendMakeStone() {
    ItemController::getInstance()->makeStone(false, clickTimes_);
    // Each round sends the number of the click just counted. If the limit were 3 and the stone
    // lasted, requests 1, 2 and 3 would go out, and after the third this chain would start no
    // further script.
    if (clickTimes_ < MAX_CLICK_TIMES) makeStone();
}

}  // namespace controller
