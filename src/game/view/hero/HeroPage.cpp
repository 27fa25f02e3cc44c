/*
 * Runs a page with a list of recruited heroes beside the details of the selected one. While the
 * page is on the stage it listens to the hero and city caches, and list or tavern changes lead to
 * fillList, which rebuilds the entries and picks the one to select. Clicks on entries and the
 * result of fillList both go through select to showHero, which also records the hero in the book.
 * The previous and next buttons change selectedHero_ first and then take the same way through
 * fillList.
 */
#include "view/hero/HeroPage.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "enum/BuildingEnum.h"
#include "enum/HeroStatusEnum.h"
#include "events/CityEvent.h"
#include "enum/UnitTypeEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/hero/SkillText.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipInstructionWin.h"
#include "view/layers/TipLayer.h"
#include "view/hero/RecruitList.h"
#include "view/utils/TextColour.h"

namespace view::hero {
namespace {

using model::hero::HeroDataCache;
using model::hero::HeroDataEvent;

// The colour showHero gives to the damage and soldier texts.
constexpr uint32_t WHITE = 0xFFFFFF;

// Places of the worn items around the picture: weapon lower left, helmet upper left, armour upper
// right, boots lower right.
constexpr std::array<rt::Point, 4> SLOT_PLACES{rt::Point{380, 420}, rt::Point{380, 170}, rt::Point{650, 170},
                                               rt::Point{650, 420}};

}  // namespace

// The book is kept as a plain pointer that the page does not own. It is used without a null check
// when the page is shown, on selection and on clicks, so it must be valid for as long as the page
// is in use.
HeroPage::HeroPage(HeroBook* book) : book_(book) {
    setName("HeroPage");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    bindHeroStats(*skin);
    pbChange->addEventListener(rt::MouseEvent::CLICK, this, "onChange", [this](rt::Event&) { step(1); });
    pbPreChange->addEventListener(rt::MouseEvent::CLICK, this, "onPreChange", [this](rt::Event&) { step(-1); });
    pbDetail->addEventListener(rt::MouseEvent::CLICK, this, "onDetail", [this](rt::Event&) {
        managers::StageManager::tipLayer()->showWin(book_->equipInstructionWin());
    });

    expProgress = com::mirastel::components::core::create<com::mirastel::components::progressBar::MaskHProgressBar>(
        "com.mirastel.ui.common.HProgressBarSkin");
    expProgress->setName("expProgress");
    expProgress->setShowMax(true);
    expProgress->setX(380);
    expProgress->setY(520);
    addChild(expProgress);

    heroList = com::mirastel::components::core::create<view::utils::VSwipePane>();
    heroList->setName("heroList");
    heroList->setPageSize({323, 475});
    heroList->setSpace(ITEM_SPACE);
    heroList->setX(36);
    heroList->setY(100);
    addChild(heroList);

    // Neither the picture nor the skill icon is added here: showHero loads the effect file and
    // attaches both when the first hero is shown. They then lie above the equipment slots, which
    // is why the mouse is off for them.
    picture = std::make_shared<effect::EffectPlayer>();
    picture->setMouseEnabled(false);
    picture->setX(543);
    picture->setY(320);
    skillIcon = std::make_shared<rt::Bitmap>(nullptr, true);
    skillIcon->setScaleX(0.6);
    skillIcon->setScaleY(0.6);
    // Below the picture, between the two lower equipment slots.
    skillIcon->setX(500);
    skillIcon->setY(450);
    skillIcon->setMouseEnabled(false);

    // The index picks the slot's place, its name and its listener name, and is captured by value
    // so that each click handler keeps its own slot number.
    for (size_t i = 0; i < equipSlots.size(); ++i) {
        auto slot = std::make_shared<view::item::HeroEquipItem>();
        slot->setName("equip" + std::to_string(i));
        slot->setX(SLOT_PLACES[i].x);
        slot->setY(SLOT_PLACES[i].y);
        slot->addEventListener(rt::MouseEvent::CLICK, this, "onEquipClick" + std::to_string(i),
                               [this, i](rt::Event&) { onEquipClick(i); });
        addChild(slot);
        equipSlots[i] = slot;
    }

    // Only the page's own arrival on the stage counts; an event whose target is a child is
    // ignored, here and for the removal below.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// The cache listeners capture this, so they must be gone before the page is, even if no removal
// event came first.
HeroPage::~HeroPage() { onRemoved(); }

void HeroPage::onAdded() {
    auto* cache = HeroDataCache::getInstance();
    cache->addEventListener(HeroDataEvent::HERO_UPDATE, this, "HeroPage.onHeroUpdate", [this](rt::Event& e) {
        // Entries are matched by pointer, so the update has to carry the same hero object that the
        // list was filled with.
        const auto& hero = static_cast<HeroDataEvent&>(e).hero;
        for (const auto& item : items_)
            if (item->hero() == hero) item->draw();
    });
    cache->addEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "HeroPage.onHeroList", [this](rt::Event&) { fillList(); });
    model::city::CityDataCache::getInstance()->addEventListener(
        events::CityEvent::BUILDING_UPDATE, this, "HeroPage.onBuilding", [this](rt::Event& e) {
            const auto& building = static_cast<events::CityEvent&>(e).building;
            if (building && building->id == enums::BuildingEnum::TAVERN) fillList();
        });
    // Read before fillList, which looks for selectedHero_ among the new entries to decide what to
    // select.
    selectedHero_ = book_->selectedHero();
    fillList();
}

void HeroPage::onRemoved() {
    // hasInstance is asked first so that tear-down does not call on a cache that no longer exists.
    // The city listener is handled before the hero cache check, because that check leaves the
    // method early.
    if (model::city::CityDataCache::hasInstance())
        model::city::CityDataCache::getInstance()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "HeroPage.onBuilding");
    if (!HeroDataCache::hasInstance()) return;
    auto* cache = HeroDataCache::getInstance();
    cache->removeEventListener(HeroDataEvent::HERO_UPDATE, this, "HeroPage.onHeroUpdate");
    cache->removeEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "HeroPage.onHeroList");
}

// Rebuilds the entries in the cache's order, leaving out heroes that are not recruited. Afterwards
// the selected hero is kept if it is still listed, otherwise the first entry is selected, and with
// no entries the details are cleared.
void HeroPage::fillList() {
    // The old entry is deselected before the refill because entries are reused by position: its
    // button may show another hero in a moment.
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_.reset();
    auto list = std::make_shared<view::utils::ItemList>();
    std::vector<std::shared_ptr<HeroItem>> items;
    for (const auto& hero : HeroDataCache::getInstance()->getAllHeros()) {
        if (!hero || !hero->recruit) continue;
        // Entries are reused by position, so a long list costs no new buttons on each refill.
        std::shared_ptr<HeroItem> item;
        // With 5 old entries and 3 heroes, entries 0 to 2 are reused; with 7 heroes, all 5 are
        // reused and 2 are made. Reused entries already have their click listener.
        if (items.size() < items_.size()) {
            item = items_[items.size()];
        } else {
            item = std::make_shared<HeroItem>();
            // The entry owns its button and the button holds this callback, so a shared pointer
            // here would form a cycle and keep the entry alive for good.
            std::weak_ptr<HeroItem> weak = item;
            item->button->addEventListener(rt::MouseEvent::CLICK, this, "onItem", [this, weak](rt::Event&) {
                // A click that belongs to dragging the list must not change the selection.
                if (heroList->isDrag()) return;
                if (auto it = weak.lock()) select(it);
            });
        }
        item->setHero(hero);
        // Every status other than IDLE shows the mark.
        item->setInArmy(hero->status != enums::HeroStatusEnum::IDLE);
        items.push_back(item);
        list->push_back(item);
    }
    // Surplus entries lose their listener before items_ is replaced, since something else may
    // still hold them while their callback points to this page.
    for (size_t i = items.size(); i < items_.size(); ++i) items_[i]->button->removeEventListener(rt::MouseEvent::CLICK, this, "onItem");
    items_ = std::move(items);
    heroList->setItemList(list);
    for (const auto& item : items_)
        if (item->hero() == selectedHero_) {
            select(item);
            return;
        }
    if (!items_.empty()) {
        select(items_.front());
        return;
    }
    selectedHero_.reset();
    clearHero();
}

// Deselecting comes first so that choosing the current entry again leaves it selected.
void HeroPage::select(const std::shared_ptr<HeroItem>& item) {
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = item;
    item->setSelected(true);
    showHero(item->hero());
}

// Needs a non-null hero; fillList ensures this by skipping null ones when it makes the entries.
void HeroPage::showHero(const std::shared_ptr<model::hero::HeroVo>& hero) {
    selectedHero_ = hero;
    book_->setSelectedHero(hero);
    const auto& h = *hero;
    // The parent is null just until the first hero is shown, so loading and attaching happen once.
    if (!picture->parent()) {
        picture->setEffectFile(PICTURE_FILE);
        addChild(picture);
        addChild(skillIcon);
    }
    picture->setVisible(true);
    picture->setCurrentFrame(h.id);
    showHeroStats(hero);
    for (const auto& t : {txPhyDamage, txMagicDamage, txInfantry, txCavalry, txArcher}) view::utils::TextColour::set(*t, WHITE);
    expProgress->setMax(h.maxExperience);
    expProgress->setSize(350, 50);
    expProgress->setCurrent(h.experience);
    // Slot i takes equipList[i], so the order of SLOT_PLACES must match the order of the hero's
    // equipment.
    for (size_t i = 0; i < equipSlots.size(); ++i) equipSlots[i]->setEquip(h.equipList[i]);
    skillIcon->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::SKILL_ICON_CLASS, h.skill1));
    if (auto skill = managers::ConfigDataCache::getInstance()->getSkillByID(h.skill1)) {
        txSkillName->setText(skill->name);
        // The hero's current attacks are used here, the same values showHeroStats writes into the
        // damage fields.
        txSkillDetail->setText(SkillText::describe(*skill, h.physicalAttack(), h.magicAttack()));
    }
}

// The picture is hidden but stays attached, and showHero makes it visible again.
void HeroPage::clearHero() {
    picture->setVisible(false);
    clearHeroStats();
    skillIcon->setBitmapData(nullptr);
}

// Moves the selection without touching the entries; fillList then finds the entry of the new hero
// and shows it. When nobody is recruited, step returns null and no entry matches.
void HeroPage::step(int by) {
    selectedHero_ = RecruitList::step(selectedHero_, by);
    fillList();
}

void HeroPage::onEquipClick(size_t slot) {
    const auto& equip = equipSlots[slot]->equip();
    // A null item and the ids 0 and -1 all count as an empty slot, and a click on it does nothing.
    if (!equip || equip->id == 0 || equip->id == -1) return;
    book_->changeTab(HeroBook::TAB_EQUIP);
    book_->equipDetailWin()->setEquip(equip);
    managers::StageManager::tipLayer()->showWin(book_->equipDetailWin());
}

}  // namespace view::hero
