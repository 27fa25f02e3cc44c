/*
 * Builds the arena page from a skin and keeps three parts of it current: the opening state, the
 * medal score with its rewards, and the shown army. Entering the stage subscribes the page to the
 * role, army and card battle caches and runs all three updates; after that each cache event reruns
 * just the update it concerns. Leaving the stage or destruction drops the subscriptions. The
 * arrows and the army update change the army held by selectedArmy_, and Go checks that army before
 * passing its index to the expedition window.
 */
#include "view/arena/ArenaPageBase.h"

#include <algorithm>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/ArenaController.h"
#include "enum/BuildingEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "events/CardBattleEvent.h"
#include "events/CityEvent.h"
#include "events/RoleDataEvent.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace view::arena {
namespace {
using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using model::army::ArmyEvent;

constexpr const char* ARMY_EVENTS[] = {ArmyEvent::ARMY_ADDED, ArmyEvent::ARMY_UPDATE};
constexpr const char* ARENA_EVENTS[] = {events::CardBattleEvent::ARENA_START, events::CardBattleEvent::ARENA_END};

// An id without a string gives an empty text, so callers need no check.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
// Without a tip layer the message is dropped silently.
void floatTip(int32_t id) {
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(text(id));
}
void number(rt::Bitmap& bitmap, int64_t value) {
    bitmap.setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(value)));
}
}  // namespace

ArenaPageBase::ArenaPageBase(const std::string& className, const std::string& skinName) {
    using model::global::GameConst;
    setName(className);
    skin = rt::SkinLibrary::build(skinName);
    addChild(skin);
    txOpening = rt::SkinLibrary::child<rt::TextField>(*skin, "txOpening");
    txJoin = rt::SkinLibrary::child<rt::TextField>(*skin, "txJoin");
    pbLeft = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "pbLeft");
    pbRight = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "pbRight");
    armyListContainer = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "armyListContainer");

    // The skin marks where each figure goes with an empty sprite of its name.
    auto at = [this](const char* name, rt::DisplayObjectPtr obj) {
        obj->setName(name);
        if (auto m = rt::SkinLibrary::find(*skin, name)) {
            obj->setX(m->x());
            obj->setY(m->y());
            if (m->parent()) m->parent()->removeChild(m.get());
        }
        addChild(obj);
    };
    txRemainTime = com::mirastel::components::core::create<view::utils::TimeCounter>();
    at("txRemainTime", txRemainTime);
    txMedal = std::make_shared<rt::Bitmap>();
    at("txMedal", txMedal);
    // The bitmap is still empty here, so its x is the marker's x. updateMedal treats that value as
    // the right edge of the score, which is why it must be read before the first score is drawn.
    medalRight_ = txMedal->x();
    auto icon = [&](const char* name, int32_t kind) {
        auto b = std::make_shared<rt::Bitmap>(enums::ResourceEnum::getResourceIcon(kind));
        at(name, b);
        return b;
    };
    icoFood = icon("icoFood", enums::ResourceEnum::FOOD);
    icoStone = icon("icoStone", enums::ResourceEnum::STONE);
    icoGold = icon("icoGold", enums::ResourceEnum::GOLDCOIN);
    // The bitmaps must exist before the calls below, because the placing lambda dereferences what
    // it gets.
    for (auto* slot : {&txFood, &txStone, &txGold}) *slot = std::make_shared<rt::Bitmap>();
    at("txFood", txFood);
    at("txStone", txStone);
    at("txGold", txGold);

    auto green = [&](const char* name, int32_t label) {
        auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
        b->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
        b->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
        b->setDisableStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
        b->setTextSize(16);
        b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
        b->setLabel(text(label));
        at(name, b);
        return b;
    };
    pbGo = green("pbGo", InternalLanguageEnum::EXPEDITION);
    pbRetreat = green("pbRetreat", InternalLanguageEnum::RETREAT);

    selectedArmy_ = std::make_shared<view::army::ArmyHeroItem>();
    selectedArmy_->setName("selectedArmy");
    selectedArmy_->setX(armyListContainer->x());
    selectedArmy_->setY(armyListContainer->y());
    addChild(selectedArmy_);

    // One listener on the page serves all the buttons and arrows; onClick works out which was hit.
    // A target that is not a display object arrives there as null.
    addEventListener(rt::MouseEvent::CLICK, this, "ArenaPage.click",
                     [this](rt::Event& e) { onClick(dynamic_cast<rt::DisplayObject*>(e.target())); });
    // The target test lets the page react to its own arrival only, not to an event aimed at a
    // child.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "ArenaPage.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ArenaPage.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// The cache listeners capture this, so they must go even if the page dies without a removal event.
// After an earlier removal this second call changes nothing.
ArenaPageBase::~ArenaPageBase() { onRemoved(); }

// The single slot at the origin is on offer only while no arena army exists.
std::optional<rt::Point> ArenaPageBase::getNextAvailableHeroSlot() {
    if (model::army::ArmyDataCache::getInstance()->arenaArmy()) return std::nullopt;
    return rt::Point{0, 0};
}

// The page must be owned by a shared_ptr, as shared_from_this requires. The index is clamped to
// the parent's child count: with 4 children, -1 becomes 0 and 10 becomes 4.
void ArenaPageBase::show(rt::DisplayObjectContainer* parent, int index) {
    if (!parent) return;
    parent->addChildAt(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()),
                       std::clamp(index, 0, parent->numChildren()));
}

void ArenaPageBase::remove() {
    if (auto* p = parent()) p->removeChild(this);
}

// The flag prevents a second registration, while the updates run on every arrival to catch changes
// made while the page was off stage.
void ArenaPageBase::onAdded() {
    if (!listening_) {
        listening_ = true;
        model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this,
                                                                    "ArenaPage.medal", [this](rt::Event&) { updateMedal(); });
        for (const char* type : ARMY_EVENTS)
            model::army::ArmyDataCache::getInstance()->addEventListener(type, this, "ArenaPage.army",
                                                                        [this](rt::Event&) { updateArmies(); });
        for (const char* type : ARENA_EVENTS)
            model::cardBattle::CardBattleDataCache::getInstance()->addEventListener(type, this, "ArenaPage.arena",
                                                                                    [this](rt::Event&) { updateOpening(); });
    }
    updateArmies();
    updateMedal();
    updateOpening();
}

// The town hall listener has its own flag and is handled before the early return. Each removal
// must repeat the type, owner and key used in onAdded. The hasInstance tests matter at shutdown,
// when a cache may be gone before the page.
void ArenaPageBase::onRemoved() {
    listenTownHall(false);
    if (!listening_) return;
    listening_ = false;
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this,
                                                                       "ArenaPage.medal");
    if (model::army::ArmyDataCache::hasInstance())
        for (const char* type : ARMY_EVENTS)
            model::army::ArmyDataCache::getInstance()->removeEventListener(type, this, "ArenaPage.army");
    if (model::cardBattle::CardBattleDataCache::hasInstance())
        for (const char* type : ARENA_EVENTS)
            model::cardBattle::CardBattleDataCache::getInstance()->removeEventListener(type, this, "ArenaPage.arena");
}

// Repeated calls with the same value do nothing, so updateOpening can ask for the listener each
// time it finds the page locked.
void ArenaPageBase::listenTownHall(bool on) {
    if (on == townHallListening_) return;
    // With the city cache gone there is nothing to unsubscribe from, so only the flag is reset.
    if (!on && !model::city::CityDataCache::hasInstance()) {
        townHallListening_ = false;
        return;
    }
    townHallListening_ = on;
    auto* city = model::city::CityDataCache::getInstance();
    if (!on) return city->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "ArenaPage.townHall");
    city->addEventListener(events::CityEvent::BUILDING_UPDATE, this, "ArenaPage.townHall", [this](rt::Event& e) {
        // The cast relies on BUILDING_UPDATE being sent as a CityEvent. Updates of other
        // buildings, or without a building, are ignored.
        const auto& building = static_cast<events::CityEvent&>(e).building;
        if (building && building->id == enums::BuildingEnum::TOWN_HALL) updateOpening();
    });
}

void ArenaPageBase::updateOpening() {
    const auto hall = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(enums::BuildingEnum::TOWN_HALL);
    // A missing town hall counts as locked, as does level 2; level 3 opens the page.
    const bool locked = !hall || hall->level < ARENA_TOWN_HALL_LEVEL;
    // Visibility is set for all parts before the cases split, so that the parts hidden during a
    // running arena come back once it ends. The army arrows are not in the list and stay usable
    // while locked.
    for (const rt::DisplayObjectPtr& part : std::initializer_list<rt::DisplayObjectPtr>{
             txRemainTime, icoFood, icoStone, icoGold, txFood, txStone, txGold, txMedal, pbGo, pbRetreat, txJoin})
        part->setVisible(!locked);
    if (locked) {
        txOpening->setText(text(InternalLanguageEnum::JOIN_ARENA_CONDITION));
        txRemainTime->setTime(0);
        // Subscribing only on stage leaves onRemoved to end it. Once on, the listener stays until
        // then, even after the hall reaches the needed level.
        if (stage()) listenTownHall(true);
        return;
    }
    if (model::cardBattle::CardBattleDataCache::getInstance()->isArenaTime()) {
        txOpening->setText(text(InternalLanguageEnum::ARENA_IS_STARTED));
        txRemainTime->setVisible(false);
        pbGo->setVisible(false);
        pbRetreat->setVisible(false);
        return;
    }
    txOpening->setText(text(InternalLanguageEnum::ARENA_NEXT_OPEN_TIME));
    txRemainTime->setTime(
        controller::ArenaController::secondsToOpening(model::global::ServerTimeData::currentServerTime()));
}

void ArenaPageBase::updateMedal() {
    const int32_t score = model::role::RoleDataCache::getInstance()->arenaScore();
    // The new digits must be set before the width is read below. With a right edge of 200 and a
    // score 45 wide, x becomes 155.
    number(*txMedal, score);
    // The score's right edge stays where the layout put it.
    txMedal->setX(medalRight_ - txMedal->width());
    // A score without a reward entry shows three zeros.
    const auto reward = managers::ConfigDataCache::getInstance()->getArenaRewardByScore(score);
    number(*txFood, reward ? reward->food : 0);
    number(*txStone, reward ? reward->stone : 0);
    number(*txGold, reward ? reward->gold : 0);
}

void ArenaPageBase::updateArmies() {
    // The list takes every army the cache returns, with no filter on status.
    allIdleArmys_ = model::army::ArmyDataCache::getInstance()->armyList();
    const auto& shown = selectedArmy_->army();
    // An army that is still IDLE stays selected across updates; otherwise the choice falls back to
    // the first army, or to none when the list is empty.
    if (!shown || shown->status != HeroStatusEnum::IDLE)
        selectedArmy_->setArmy(allIdleArmys_.empty() ? nullptr : allIdleArmys_.front());
}

void ArenaPageBase::onClick(rt::DisplayObject* target) {
    if (!target) return;
    // The hit object may lie inside a button, so the walk climbs through the parents until it
    // meets a known control or the page itself.
    for (auto* t = target; t && t != this; t = t->parent()) {
        if (t == pbGo.get()) return onGo();
        if (t == pbRetreat.get()) return controller::ArenaController::getInstance()->quitArena();
        if (t == pbLeft.get() || t == pbRight.get()) {
            // This return also guards the arithmetic below, where n - 1 and the modulo need at
            // least one army.
            if (allIdleArmys_.empty()) return;
            const auto it = std::find(allIdleArmys_.begin(), allIdleArmys_.end(), selectedArmy_->army());
            const size_t n = allIdleArmys_.size();
            size_t next = 0;
            // Both arrows wrap around. With three armies, left from index 0 goes to 2, and right
            // from 2 goes to (2 + 1) % 3 = 0. If the shown army is no longer in the list, left
            // picks the last and right the first.
            if (t == pbLeft.get())
                next = it == allIdleArmys_.end() || it == allIdleArmys_.begin() ? n - 1 : static_cast<size_t>(it - allIdleArmys_.begin()) - 1;
            else
                next = it == allIdleArmys_.end() ? 0 : (static_cast<size_t>(it - allIdleArmys_.begin()) + 1) % n;
            selectedArmy_->setArmy(allIdleArmys_[next]);
            return;
        }
    }
}

void ArenaPageBase::onGo() {
    const auto army = selectedArmy_->army();
    const auto present = [](const auto& h) { return h != nullptr; };
    // An empty hero list also ends here, since none_of is true for it.
    if (!army || std::none_of(army->heroList.begin(), army->heroList.end(), present))
        return floatTip(InternalLanguageEnum::NEED_SELECT_HEROS);
    // One hero without units is enough to stop the army; empty slots are skipped.
    if (std::any_of(army->heroList.begin(), army->heroList.end(), [](const auto& h) { return h && h->unitCount() == 0; }))
        return floatTip(InternalLanguageEnum::PLEASE_ALLOCATE_UNIT);
    // This status is tested before the general one below, which would otherwise catch it and show
    // the expedition message instead.
    if (army->status == HeroStatusEnum::STAY_IN_WALL) return floatTip(InternalLanguageEnum::HERO_IN_WALL);
    if (army->status != HeroStatusEnum::IN_ARMY) return floatTip(InternalLanguageEnum::ARMY_IS_EXPEDITION);
    // If the layer is absent or its window does not implement IExpeditionWin, the click has no
    // effect and shows no tip.
    if (auto layer = managers::StageManager::uiLayer())
        if (auto win = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(layer->expeditionWin())) {
            // The window's earlier hero selection is cleared before this army is handed over.
            win->clearSelectedHero();
            win->goExpedition(army->index());
        }
}

}  // namespace view::arena
