/*
 * Builds the main buttons from a skin, routes their clicks to windows, keeps the badge counts and
 * decides what becomes of a battle that starts. Listeners on the data caches call raise, and a
 * click on the badged button calls clear; both also keep the drawer button's count. A starting
 * battle is played, handed over or put to the player through ask, which stores it in asked_ and
 * starts the countdown. The player's answer or the last tick then leads to takeControl or
 * handOver.
 */
#include "view/city/MainUI.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "controller/CardBattleController.h"
#include "controller/RoleController.h"
#include "enum/BattleTypeEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/AchievementEvent.h"
#include "events/CardBattleEvent.h"
#include "events/DutyEvent.h"
#include "events/RoleDataEvent.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/cardBattle/BattleVo.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/role/RoleDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "model/task/DutyDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/BuildWin.h"
#include "view/cardBattle/BattleResultListWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/setting/SettingWin.h"
#include "view/shop/ShopWin.h"
#include "view/task/AchievementWin.h"
#include "view/duty/DutyWin.h"

namespace view::city {

namespace {
using enums::BattleTypeEnum;
const char* const kCountDown = "MainUI.onCountDown";
// These names serve as instance names in the skin, as keys of buttons_ and as the strings onClick
// and getControlsByID use, so a rename has to reach all of them.
const char* const kLeftButtons[] = {"pbCity", "pbHero", "pbCombat", "pbWorld", "pbArena", "pbDuty", "pbSetting"};
const char* const kUpButtons[] = {"pbAchievement", "pbBattleResult", "pbShop"};

std::shared_ptr<layers::UILayer> layer() { return managers::StageManager::uiLayer(); }
bool onScreen(const rt::DisplayObject* win) { return win && win->stage(); }
// Null while there is no UI layer or no city map; raise and clear then leave the drawer's count
// alone.
std::shared_ptr<LeftPushButton> drawer() {
    auto l = layer();
    return l && l->cityMap() ? l->cityMap()->drawerButton : nullptr;
}
}  // namespace

MainUI::MainUI() {
    setName("MainUI");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    for (const char* name : kLeftButtons) buttons_[name] = com::mirastel::components::button::pushButtonFromSkin(*skin_, name);
    for (const char* name : kUpButtons) buttons_[name] = com::mirastel::components::button::pushButtonFromSkin(*skin_, name);
    achievementButton_ = LeftPushButton::create(buttons_["pbAchievement"]);
    battleResultButton_ = LeftPushButton::create(buttons_["pbBattleResult"]);
    dutyButton_ = LeftPushButton::create(buttons_["pbDuty"]);
    heroButton_ = LeftPushButton::create(buttons_["pbHero"]);
    for (auto& [name, b] : buttons_) {
        const std::string n = name;
        b->addEventListener(rt::MouseEvent::CLICK, this, "MainUI.click", [this, n](rt::Event&) { onClick(n); });
    }
    // Below BACK_CITY the bars stay dead and only wired buttons answer. The step is read just at
    // these two moments, when the buttons enter or leave the stage.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "MainUI.added", [this](rt::Event&) {
        if (model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY) setBarsLive(true);
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "MainUI.removed", [this](rt::Event&) {
        if (model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY) setBarsLive(false);
    });

    // For the whole run, shown or not.
    model::task::AchievementDataCache::getInstance()->addEventListener(
        events::AchievementEvent::ACHIEVEMENT_UPDATE, this, "MainUI.achievement", [this](rt::Event& e) {
            const auto& a = static_cast<events::AchievementEvent&>(e).achievement();
            if (a && a->isFinished && !a->hasGetReward && !onScreen(layer()->achievementWin().get())) raise(*achievementButton_);
        });
    auto* duty = model::task::DutyDataCache::getInstance();
    for (const char* type : {events::DutyEvent::DUTY_UPDATE, events::DutyEvent::MAIN_TASK})
        duty->addEventListener(type, this, "MainUI.duty", [this](rt::Event&) { raise(*dutyButton_); });
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::MISSION_INFO_UPDATA, this, "MainUI.mission",
                                                                [this](rt::Event&) { raise(*dutyButton_); });
    model::hero::HeroDataCache::getInstance()->addEventListener(model::hero::HeroDataEvent::HERO_ADDED, this, "MainUI.hero",
                                                                [this](rt::Event&) {
                                                                    if (!onScreen(layer()->heroBook().get())) raise(*heroButton_);
                                                                });
    auto* battles = model::cardBattle::CardBattleDataCache::getInstance();
    battles->addEventListener(events::CardBattleEvent::BATTLE_START, this, "MainUI.battle", [this](rt::Event& e) {
        if (auto b = static_cast<events::CardBattleEvent&>(e).battle()) onBattleStart(b);
    });
    battles->addEventListener(events::CardBattleEvent::BATTLE_REPLAY_START, this, "MainUI.replay", [this](rt::Event& e) {
        if (auto b = static_cast<events::CardBattleEvent&>(e).battle()) onReplayStart(b);
    });
}

// The listeners and the countdown capture this, so they are removed before the object goes.
// hasInstance is asked first, so a cache that is absent is not fetched during teardown.
MainUI::~MainUI() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kCountDown});
    if (model::task::AchievementDataCache::hasInstance())
        model::task::AchievementDataCache::getInstance()->removeEventListener(events::AchievementEvent::ACHIEVEMENT_UPDATE, this,
                                                                             "MainUI.achievement");
    if (model::task::DutyDataCache::hasInstance())
        for (const char* type : {events::DutyEvent::DUTY_UPDATE, events::DutyEvent::MAIN_TASK})
            model::task::DutyDataCache::getInstance()->removeEventListener(type, this, "MainUI.duty");
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::MISSION_INFO_UPDATA, this,
                                                                       "MainUI.mission");
    if (model::hero::HeroDataCache::hasInstance())
        model::hero::HeroDataCache::getInstance()->removeEventListener(model::hero::HeroDataEvent::HERO_ADDED, this, "MainUI.hero");
    if (model::cardBattle::CardBattleDataCache::hasInstance()) {
        auto* battles = model::cardBattle::CardBattleDataCache::getInstance();
        battles->removeEventListener(events::CardBattleEvent::BATTLE_START, this, "MainUI.battle");
        battles->removeEventListener(events::CardBattleEvent::BATTLE_REPLAY_START, this, "MainUI.replay");
    }
}

// Uses find, as operator[] would add an empty entry. An unknown name gives a reference to a static
// empty pointer, which stays valid after the call.
const MainUI::ButtonPtr& MainUI::button(const std::string& name) const {
    static const ButtonPtr none;
    auto it = buttons_.find(name);
    return it == buttons_.end() ? none : it->second;
}

// ---- Buttons

void MainUI::setBarsLive(bool live) { barsLive_ = live; }

// A click counts if the bars are live or the tutorial has wired this very button; otherwise it is
// dropped before any badge or window changes.
void MainUI::onClick(const std::string& name) {
    if (!barsLive_ && !wired_.count(name)) return;
    auto l = layer();
    // Picks the tab before opening, so the window comes up on the right page. If it is not an
    // IExpeditionWin the tab is skipped and the window still opens.
    auto expedition = [&](int32_t tab) {
        if (auto win = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(l->expeditionWin())) win->changeTab(tab);
        l->open(l->expeditionWin());
    };
    if (name == "pbCity") {
        l->buildWin()->infoPage()->showBuildingInfo(enums::FixedBuildingPosition::TOWN_HALL_POSITION);
        l->open(l->buildWin());
    } else if (name == "pbHero") {
        clear(*heroButton_);
        l->switchOpenClose(l->heroBook());
    } else if (name == "pbCombat") {
        expedition(interfaces::IExpeditionWin::TAB_STORYCOPY);
    } else if (name == "pbWorld") {
        expedition(interfaces::IExpeditionWin::TAB_WORLDCONQUER);
    } else if (name == "pbArena") {
        expedition(interfaces::IExpeditionWin::TAB_ARENA);
    } else if (name == "pbDuty") {
        clear(*dutyButton_);
        l->switchOpenClose(l->dutyWin());
    } else if (name == "pbSetting") {
        l->open(l->settingWin());
    } else if (name == "pbAchievement") {
        clear(*achievementButton_);
        l->switchOpenClose(l->achievementWin());
    } else if (name == "pbShop") {
        l->open(l->shopWin());
    } else if (name == "pbBattleResult") {
        clear(*battleResultButton_);
        controller::RoleController::getInstance()->resetUnreadReport();
        l->open(l->battleResultList());
    }
}

// A button adds to the drawer's count only on its way from 0 to 1, so the drawer counts buttons
// with news, not the news itself. Two duty updates and one new hero give duty 2, hero 1 and drawer
// 2.
void MainUI::raise(LeftPushButton& badge) {
    if (badge.num() < 1)
        if (auto d = drawer()) d->setNum(d->num() + 1);
    badge.setNum(badge.num() + 1);
}

void MainUI::clear(LeftPushButton& badge) {
    // The early return keeps the drawer in step: a second click on a button already at 0 must not
    // take another 1 from it.
    if (badge.num() == 0) return;
    badge.setNum(0);
    if (auto d = drawer()) d->setNum(d->num() - 1);
}

// Handing out a button also wires it, so it takes clicks while the bars are not live. The wiring
// lasts until another request erases it. An unknown id gives null and wires nothing.
rt::DisplayObjectPtr MainUI::getControlsByID(int32_t id) {
    switch (id) {
        case MAINUI_CITY_BUTTON:
            wired_.insert("pbCity");
            return buttons_["pbCity"];
        case MAINUI_ARMY_BUTTON:
            // Asking for the combat button takes the hero button's wiring away; the reverse,
            // below, happens only at town hall level 2 exactly.
            wired_.erase("pbHero");
            wired_.insert("pbCombat");
            return buttons_["pbCombat"];
        case MAINUI_HERO_BUTTON: {
            const auto& hall = model::city::CityDataCache::getInstance()->townHall();
            if (hall && hall->level == 2) wired_.erase("pbCombat");
            wired_.insert("pbHero");
            return buttons_["pbHero"];
        }
        case MAINUI_DUTY_BUTTON:
            wired_.insert("pbDuty");
            return buttons_["pbDuty"];
        default:
            return nullptr;
    }
}

// ---- Battles

void MainUI::onBattleStart(const BattlePtr& battle) {
    raise(*battleResultButton_);
    auto battleWin = managers::StageManager::cardBattleWin();
    // A battle window with a parent means the player is already in a battle, and a new arena or
    // world-map battle must not interrupt it with a question.
    const bool watching = battleWin && battleWin->parent();
    auto* data = model::cardBattle::CardBattleDataCache::getInstance();
    if (battle->type == BattleTypeEnum::ARENA) {
        if (watching)
            handOver(battle);
        else
            ask(battle, enums::InternalLanguageEnum::ARENA_BATTLE_CONTROL_CONFIRM);
    } else if (battle->type == BattleTypeEnum::WORLD_MAP) {
        if (watching) {
            // A battle that continues the one recorded here is played at once although the window
            // is open. With 7 recorded, a battle whose lastBattleID is 7 matches. 0 and -1 are
            // ruled out, or a battle with lastBattleID 0 would match an empty record. Clearing the
            // record before playing makes it match once.
            const int32_t followed = data->lastReinforceBattleID;
            if (followed != 0 && followed != -1 && followed == battle->lastBattleID) {
                data->hasNextBattle = false;
                data->lastReinforceBattleID = 0;
                managers::StageManager::tipLayer()->removeTipWin();
                managers::StageManager::playCardBattle(battle);
            } else {
                handOver(battle);
            }
        } else {
            ask(battle, battle->isReinforce ? enums::InternalLanguageEnum::REINFORCE_BATTLE_CONTROL_CONFIRM
                                            : enums::InternalLanguageEnum::KINGDOM_BATTLE_CONTROL_CONFIRM);
        }
    } else {
        // Every type except ARENA and WORLD_MAP comes here and is played without a question.
        takeControl(battle);
    }
}

void MainUI::onReplayStart(const BattlePtr& battle) {
    auto battleWin = managers::StageManager::cardBattleWin();
    if (battleWin && battleWin->parent()) return;
    managers::StageManager::playCardBattle(battle, true);
}

void MainUI::ask(const BattlePtr& battle, int32_t textID) {
    // A battle still waiting for its answer goes to the server before the new question replaces it.
    if (asked_) handOver(asked_);
    // Set only after the old battle is handed over, because handOver clears asked_ through
    // stopCountDown. Set earlier, the new battle would take the old one's place before that one
    // reached the server.
    asked_ = battle;
    question_ = managers::LanguageManager::getInternalString(textID).value_or("");
    seconds_ = CONFIRM_SECONDS;
    showQuestion();
    // One tick a second, CONFIRM_SECONDS ticks at most: the last one hands the battle over.
    managers::HeartbeatManager::addTimeCall(CONFIRM_INTERVAL, rt::Callback::of(this, kCountDown, [this] { onCountDown(); }),
                                            CONFIRM_SECONDS - 1);
}

void MainUI::showQuestion() {
    // The callbacks hold their own pointer to the battle on show, so an answer applies to that
    // battle even if asked_ has been reset or replaced by then.
    auto battle = asked_;
    // The seconds go into the wording's placeholder each time, so a number in the wording stays.
    managers::StageManager::tipLayer()->showConfirmWin(
        managers::LanguageManager::fill(question_, {{"time", std::to_string(seconds_)}}),
        rt::Callback::of(this, "MainUI.takeControl", [this, battle] { takeControl(battle); }),
        rt::Callback::of(this, "MainUI.handOver", [this, battle] { handOver(battle); }));
}

void MainUI::onCountDown() {
    if (!asked_) return;
    if (!held(asked_)) {
        // Its line was lost and the server settled it: nothing is left to command or hand over.
        stopCountDown();
        managers::StageManager::tipLayer()->removeConfirmWin();
        return;
    }
    // The first question shows 10 and the ticks show 9 down to 1; the tenth brings the count to 0,
    // closes the question and hands the battle over.
    --seconds_;
    if (seconds_ > 0) {
        showQuestion();
        return;
    }
    managers::StageManager::tipLayer()->removeConfirmWin();
    handOver(asked_);
}

void MainUI::stopCountDown() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kCountDown});
    // An empty asked_ means that no question is open, which is what ask and onCountDown test.
    // Closing the question window is left to the caller.
    asked_.reset();
}

// False for null as well, so callers need no check of their own.
bool MainUI::held(const BattlePtr& battle) {
    return battle && !model::cardBattle::CardBattleDataCache::getInstance()->isForgotten(battle);
}

void MainUI::takeControl(BattlePtr battle) {
    // An answer for an older battle leaves the countdown of the current one running.
    if (battle == asked_) stopCountDown();
    if (held(battle)) managers::StageManager::playCardBattle(battle);
    // Runs even when the battle is no longer held, so the switch display is not left up with no
    // battle to follow it.
    managers::StageManager::loadingLayer()->hideSwitch();
}

void MainUI::handOver(BattlePtr battle) {
    if (battle == asked_) stopCountDown();
    // A battle already settled is not sent to the server, and one without an army has no index to
    // send.
    if (!held(battle)) return;
    if (battle->army) controller::CardBattleController::getInstance()->trustee(battle->army->index());
}

}  // namespace view::city
