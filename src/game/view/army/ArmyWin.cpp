/*
 * Links a list of army slots with a list of heroes. While on the stage it listens to the hero,
 * city and army caches and rebuilds the affected list from them. selectSlot records a place, and a
 * later tap on an idle hero passes through onHeroTap to that slot's setHeads, which talks to the
 * server side. The slotTaps_ and heroTaps_ flags decide which of the two lists answers taps, so
 * the tutorial can open one at a time.
 */
#include "view/army/ArmyWin.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "enum/BuildingEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/CityEvent.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/TipLayer.h"

namespace view::army {
namespace {

using model::army::ArmyDataCache;
using model::army::ArmyEvent;
using model::hero::HeroDataCache;
using model::hero::HeroDataEvent;

}  // namespace

ArmyWin::ArmyWin(view::hero::HeroBook*) {
    setName("ArmyWin");
    skin = rt::SkinLibrary::build(SKIN);
    // The skin is only a backdrop here, so it and its children take no mouse input.
    skin->setMouseEnabled(false);
    skin->setMouseChildren(false);
    addChild(skin);
    using com::mirastel::components::core::create;
    armyList = create<view::utils::VSwipePane>();
    armyList->setName("armyList");
    armyList->setPageSize({ExpeditionArmyItem::WIDTH, 475});
    armyList->setSpace(SLOT_SPACE);
    armyList->setX(380);
    armyList->setY(100);
    addChild(armyList);
    heroList = create<view::utils::VSwipePane>();
    heroList->setName("heroList");
    heroList->setPageSize({323, 475});
    heroList->setSpace(HERO_SPACE);
    heroList->setX(36);
    heroList->setY(100);
    addChild(heroList);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// The cache listeners capture this page, so they are removed even if it is destroyed while still
// on the stage.
ArmyWin::~ArmyWin() { onRemoved(); }

void ArmyWin::onAdded() {
    // From BACK_CITY on, both lists take taps. Before that step both start closed, and
    // getControlsByID opens the one the tutorial needs.
    const bool free = model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY;
    slotTaps_ = heroTaps_ = free;
    auto* heroes = HeroDataCache::getInstance();
    heroes->addEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "ArmyWin.onHeroList", [this](rt::Event&) { fillHeroes(); });
    model::city::CityDataCache::getInstance()->addEventListener(
        events::CityEvent::BUILDING_UPDATE, this, "ArmyWin.onBuilding", [this](rt::Event& e) {
            const auto& building = static_cast<events::CityEvent&>(e).building;
            // Other buildings do not affect the hero list.
            if (building && building->id == enums::BuildingEnum::TAVERN) fillHeroes();
        });
    auto* armies = ArmyDataCache::getInstance();
    armies->addEventListener(ArmyEvent::ARMY_LIST_CHANGE, this, "ArmyWin.onArmyList", [this](rt::Event&) { fillSlots(); });
    armies->addEventListener(ArmyEvent::ARMY_ADDED, this, "ArmyWin.onArmyAdded", [this](rt::Event& e) {
        const auto added = static_cast<ArmyEvent&>(e).army;
        managers::StageManager::tipLayer()->addFloatTip(
            managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::ARMY_CREATE_SUCCESS).value_or(""),
            0x00FF00);
        // The slots must be refilled before the search, or none would hold the new army yet. The
        // match is by object, and the slot found becomes the selected one.
        fillSlots();
        for (int i = 0; i < SLOT_COUNT; ++i)
            if (added && slots_[static_cast<size_t>(i)]->army() == added) selectSlot(i);
        fillHeroes();
    });
    // Frees the heroes in the list and drops the selection, so a hero tap does nothing until a
    // slot is chosen again. The slots are refilled by the ARMY_LIST_CHANGE listener, not here.
    armies->addEventListener(ArmyEvent::ARMY_REMOVED, this, "ArmyWin.onArmyRemoved", [this](rt::Event&) {
        fillHeroes();
        if (selected_ >= 0) slots_[static_cast<size_t>(selected_)]->setSelected(false);
        selected_ = -1;
    });
    armies->addEventListener(ArmyEvent::ARMY_UPDATE, this, "ArmyWin.onArmyUpdate", [this](rt::Event&) { fillHeroes(); });
    // Nothing is heard while the page is off the stage, so both lists are read afresh on each
    // return.
    fillSlots();
    fillHeroes();
}

void ArmyWin::onRemoved() {
    // Each cache is checked for existence first, because this also runs from the destructor.
    if (model::city::CityDataCache::hasInstance())
        model::city::CityDataCache::getInstance()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "ArmyWin.onBuilding");
    if (HeroDataCache::hasInstance())
        HeroDataCache::getInstance()->removeEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "ArmyWin.onHeroList");
    if (!ArmyDataCache::hasInstance()) return;
    auto* armies = ArmyDataCache::getInstance();
    armies->removeEventListener(ArmyEvent::ARMY_LIST_CHANGE, this, "ArmyWin.onArmyList");
    armies->removeEventListener(ArmyEvent::ARMY_ADDED, this, "ArmyWin.onArmyAdded");
    armies->removeEventListener(ArmyEvent::ARMY_REMOVED, this, "ArmyWin.onArmyRemoved");
    armies->removeEventListener(ArmyEvent::ARMY_UPDATE, this, "ArmyWin.onArmyUpdate");
}

// Slots that hold an army are reused; places past the last army get a new item at each call. With
// two armies, places 0 and 1 keep their items while 2 to 4 are replaced. A replaced item loses its
// click listener first, and its successor starts without the selected look.
void ArmyWin::fillSlots() {
    const auto armies = ArmyDataCache::getInstance()->armyList();
    auto list = std::make_shared<view::utils::ItemList>();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto& slot = slots_[static_cast<size_t>(i)];
        const bool keep = slot && static_cast<size_t>(i) < armies.size();
        if (!keep) {
            if (slot) slot->removeEventListener(rt::MouseEvent::CLICK, this, "onSlot");
            slot = std::make_shared<ExpeditionArmyItem>();
            slot->setButtonMode(true);
            slot->addEventListener(rt::MouseEvent::CLICK, this, "onSlot", [this, i](rt::Event&) {
                // A swipe that ends on a slot is a scroll, not a tap.
                if (slotTaps_ && !armyList->isDrag()) selectSlot(i);
            });
        }
        // The place goes in before the army, because setArmy redraws at once and the text of an
        // empty slot depends on its place.
        slot->setOpen(i);
        slot->setArmy(static_cast<size_t>(i) < armies.size() ? armies[static_cast<size_t>(i)] : nullptr);
        list->push_back(slot);
    }
    armyList->setItemList(list);
}

// Needs a place from 0 to SLOT_COUNT - 1 and filled slots. The old slot is switched off first, so
// choosing the same place twice leaves it selected.
void ArmyWin::selectSlot(int place) {
    if (selected_ >= 0) slots_[static_cast<size_t>(selected_)]->setSelected(false);
    selected_ = place;
    slots_[static_cast<size_t>(place)]->setSelected(true);
}

// Builds new items each time. The click handler keeps the hero's inArmy value from this moment, so
// a change of status takes effect on taps only after another call; the army events therefore come
// back here.
void ArmyWin::fillHeroes() {
    auto list = std::make_shared<view::utils::ItemList>();
    heroItems_.clear();
    for (const auto& hero : HeroDataCache::getInstance()->getAllHeros()) {
        if (!hero || !hero->recruit) continue;
        auto item = std::make_shared<view::hero::HeroItem>();
        const bool inArmy = hero->status != enums::HeroStatusEnum::IDLE;
        item->setHero(hero);
        item->setInArmy(inArmy);
        item->button->addEventListener(rt::MouseEvent::CLICK, this, "onHero", [this, hero, inArmy](rt::Event&) {
            if (heroTaps_ && !heroList->isDrag()) onHeroTap(hero, inArmy);
        });
        heroItems_.push_back(item);
        list->push_back(item);
    }
    heroList->setItemList(list);
}

void ArmyWin::onHeroTap(const std::shared_ptr<model::hero::HeroVo>& hero, bool inArmy) {
    // Without a selected slot, or for a hero that was not idle when the list was built, the tap is
    // ignored.
    if (selected_ < 0 || inArmy) return;
    slots_[static_cast<size_t>(selected_)]->setHeads(hero);
}

// Returns the control for a tutorial step and also narrows the taps to its list. The flags stay
// that way until the next call or until onAdded sets them again.
rt::DisplayObjectPtr ArmyWin::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    if (id == GuideControlsEnum::ARMYWIN_CREATE_ARMY_BUTTON) {
        heroTaps_ = false;
        slotTaps_ = true;
        // The tutorial may ask before the page was ever on the stage, when no slot has been built.
        if (!slots_[0]) fillSlots();
        return slots_[0];
    }
    if (id == GuideControlsEnum::ARMYWIN_SELECT_HERO) {
        slotTaps_ = false;
        heroTaps_ = true;
        if (heroItems_.empty()) fillHeroes();
        if (heroItems_.empty()) return nullptr;
        // The second item is chosen when the roster knows hero 2 and at least two items exist;
        // otherwise the first. The choice goes by position in the list, not by the item's own
        // hero.
        const bool second = HeroDataCache::getInstance()->getHeroByID(2) != nullptr && heroItems_.size() > 1;
        return heroItems_[second ? 1 : 0];
    }
    return nullptr;
}

}  // namespace view::army
