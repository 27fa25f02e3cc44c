/*
 * Shows one hero beside the bag and previews what a tapped bag item would change. Taps go through
 * selectItem, which opens the detail window and then runs compare for equipment, or showHero for
 * the plain values. Hero and item events from the caches feed the same methods while the page is
 * on the display: onAdded attaches those listeners and redraws, onRemoved detaches them.
 * selectedHero_, selectedItem_ and highlighted_ are the shared state; the selected item and the
 * highlighted cell can differ. Bag cells are matched to items by object, through viewOf.
 */
#include "view/item/EquipPage.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "controller/ItemController.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/UnitTypeEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/role/RoleDataCache.h"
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
#include "view/utils/CommonButton.h"
#include "view/utils/SkinText.h"

namespace view::item {
namespace {

using enums::InternalLanguageEnum;
using model::global::GameConst;
using model::hero::HeroDataCache;
using model::hero::HeroDataEvent;
using model::item::ItemDataCache;
using model::item::ItemEvent;

constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00, RED = 0xFF0000;

// Worn slots: helmet (1) above weapon (0) left of the picture, armour (2) above boots (3) right.
constexpr std::array<rt::Point, 4> SLOT_PLACES{rt::Point{50, 400}, rt::Point{50, 160}, rt::Point{300, 160},
                                               rt::Point{300, 400}};

// Weapon, helmet, armour and boots; gems, goods, gift packs and hero cards are not worn.
bool isEquipment(const model::item::EquipVo& e) { return e.type >= 0 && e.type < model::hero::HeroVo::EQUIP_COUNT; }

}  // namespace

EquipPage::EquipPage(view::hero::HeroBook* book) : book_(book) {
    setName("EquipPage");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    // Has to run before the listeners below: pbChange, pbPreChange and pbDetail are not bound
    // anywhere else in this class.
    bindHeroStats(*skin);
    pageIndex = view::utils::skinText(*skin, "pageIndex");
    pbChange->addEventListener(rt::MouseEvent::CLICK, this, "onChange", [this](rt::Event&) {
        // Until the tutorial is done the button works once: the first tap sets guideChangeUsed_,
        // and later ones return early.
        if (!guideDone()) {
            if (guideChangeUsed_) return;
            guideChangeUsed_ = true;
        }
        changeHero(1);
    });
    pbPreChange->addEventListener(rt::MouseEvent::CLICK, this, "onPreChange", [this](rt::Event&) {
        if (guideDone()) changeHero(-1);
    });
    pbDetail->addEventListener(rt::MouseEvent::CLICK, this, "onDetail", [this](rt::Event&) {
        if (guideDone()) managers::StageManager::tipLayer()->showWin(book_->equipInstructionWin());
    });

    expProgress = com::mirastel::components::core::create<com::mirastel::components::progressBar::MaskHProgressBar>(
        "com.mirastel.ui.common.HProgressBarSkin");
    expProgress->setName("expProgress");
    expProgress->setShowMax(true);
    expProgress->setX(40);
    expProgress->setY(520);
    addChild(expProgress);

    // The picture and the skill icon are only prepared here; showHero puts them on the display
    // when there is a first hero to show.
    picture = std::make_shared<effect::EffectPlayer>();
    picture->setMouseEnabled(false);
    picture->setX(203);
    picture->setY(320);
    skillIcon = std::make_shared<rt::Bitmap>(nullptr, true);
    skillIcon->setScaleX(0.6);
    skillIcon->setScaleY(0.6);
    skillIcon->setX(320);
    skillIcon->setY(470);
    skillIcon->setMouseEnabled(false);

    // The slot index doubles as the item type and as the index into the hero's equipList, so this
    // order has to match both.
    for (size_t i = 0; i < equipSlots.size(); ++i) {
        auto slot = std::make_shared<HeroEquipItem>();
        slot->setName("equip" + std::to_string(i));
        slot->setX(SLOT_PLACES[i].x);
        slot->setY(SLOT_PLACES[i].y);
        // The listener captures a raw pointer because a shared_ptr would let the slot's own
        // listener keep the slot alive; equipSlots owns it.
        HeroEquipItem* raw = slot.get();
        slot->addEventListener(rt::MouseEvent::CLICK, this, "onEquipClick", [this, raw](rt::Event&) {
            if (!guideDone()) return;
            const auto equip = raw->equip();
            // Ids 0 and -1 count as an empty slot. Passing no bag view leaves the highlight in the
            // bag where it is.
            if (equip && equip->id != 0 && equip->id != -1) selectItem(raw, nullptr);
        });
        addChild(slot);
        equipSlots[i] = slot;
    }

    bagPane = EquipBagPage::createPane(pages_);
    addChild(bagPane);
    for (const auto& page : pages_)
        for (const auto& view : page->equipItemList()) {
            EquipItem* raw = view.get();
            view->addEventListener(rt::MouseEvent::CLICK, this, "onBagTap", [this, raw](rt::Event&) { onBagTap(raw); });
        }

    pbOrder = view::utils::CommonButton::green(InternalLanguageEnum::PUT_IN_ORDER);
    pbOrder->setName("pbOrder");
    pbOrder->setCooldownTime(SORT_COOLDOWN);
    pbOrder->setX(670);
    pbOrder->setY(545);
    pbOrder->addEventListener(rt::MouseEvent::CLICK, this, "onOrder", [this](rt::Event&) {
        if (guideDone()) controller::ItemController::getInstance()->orderBag();
    });
    addChild(pbOrder);
    pbEnlarge = view::utils::CommonButton::green(InternalLanguageEnum::ENLARGE);
    pbEnlarge->setName("pbEnlarge");
    pbEnlarge->setX(835);
    pbEnlarge->setY(545);
    pbEnlarge->addEventListener(rt::MouseEvent::CLICK, this, "onEnlarge", [this](rt::Event&) {
        if (guideDone()) onExpand();
    });
    addChild(pbEnlarge);

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

EquipPage::~EquipPage() { onRemoved(); }

bool EquipPage::guideDone() const {
    return model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY;
}

// Updates are followed only while the page is on the display, so whatever happened before is
// caught up at the end: hero, selection, then a full redraw of the bag.
void EquipPage::onAdded() {
    HeroDataCache::getInstance()->addEventListener(HeroDataEvent::HERO_UPDATE, this, "EquipPage.onHero", [this](rt::Event& e) {
        if (static_cast<HeroDataEvent&>(e).hero != selectedHero_ || !selectedHero_) return;
        rebuild();
        compare();
        // An open detail window counts the set against what the hero wears now.
        const auto& win = book_->equipDetailWin();
        if (win->stage()) win->setEquip(win->equip());
    });
    auto* bag = ItemDataCache::getInstance();
    bag->addEventListener(ItemEvent::ITEM_ADDED, this, "EquipPage.onAdded", [this](rt::Event& e) {
        const auto& item = static_cast<ItemEvent&>(e).item;
        if (!item || item->index < 0) return;
        // With 20 slots to a page, index 25 lands on page 1, cell 5; index 180 would be page 9,
        // past the last page, and is dropped.
        const int page = item->index / EquipBagPage::BAG_MAX_SIZE;
        if (page >= EquipBagPage::BAG_PAGE_MAX) return;
        auto& view = pages_[static_cast<size_t>(page)]->equipItemList()[static_cast<size_t>(item->index % EquipBagPage::BAG_MAX_SIZE)];
        view->setEquip(item);
        // A cell that was off the display has to join its page again, otherwise viewOf would not
        // find it and compare would show no preview.
        if (!view->parent()) pages_[static_cast<size_t>(page)]->addChild(view);
        // The new item is selected; the highlight stays where it was. Only equipment is compared
        // with what the hero wears; a gem or goods leaves the hero's plain values.
        selectedItem_ = view.get();
        openDetail(item);
        if (isEquipment(*item)) compare();
        else showHero(selectedHero_);
    });
    bag->addEventListener(ItemEvent::ITEM_REMOVED, this, "EquipPage.onRemoved", [this](rt::Event& e) {
        const auto& item = static_cast<ItemEvent&>(e).item;
        if (item && item->index >= 0 && item->index < EquipBagPage::BAG_MAX_SIZE * EquipBagPage::BAG_PAGE_MAX)
            pages_[static_cast<size_t>(item->index / EquipBagPage::BAG_MAX_SIZE)]->setEquipItem(item->index % EquipBagPage::BAG_MAX_SIZE);
        // Cleared so that neither selectedItem_ nor the highlight stays on the emptied cell.
        selectItem(nullptr, nullptr);
        managers::StageManager::tipLayer()->removeWin();
    });
    bag->addEventListener(ItemEvent::ITEM_UPDATE, this, "EquipPage.onUpdate", [this](rt::Event& e) {
        const auto& item = static_cast<ItemEvent&>(e).item;
        // The item object is the same as before, and rebuild without redrawAll does not redraw
        // such cells, so this one is refreshed by hand.
        if (EquipItem* view = viewOf(item)) view->setEquip(item);
        if (selectedItem_ && selectedItem_->equip() == item) book_->equipDetailWin()->setEquip(item);
        rebuild();
    });
    bag->addEventListener(ItemEvent::BAG_LIST_CHANGE, this, "EquipPage.onList", [this](rt::Event&) { rebuild(); });

    // The book's hero wins; without one the first recruit is taken and reported back to the book.
    // With no recruits the hero stays null and showHero clears the page.
    selectedHero_ = book_->selectedHero();
    if (!selectedHero_) {
        const auto recruits = HeroDataCache::getInstance()->getAllRecruitHeros();
        if (!recruits.empty()) selectedHero_ = recruits.front();
        book_->setSelectedHero(selectedHero_);
    }
    showHero(selectedHero_);
    selectItem(nullptr, nullptr);
    rebuild(true);
}

// Also called from the destructor, so hasInstance is asked before each cache is touched. The names
// must match those given in onAdded, or a listener that captures this page would stay behind.
void EquipPage::onRemoved() {
    if (HeroDataCache::hasInstance()) HeroDataCache::getInstance()->removeEventListener(HeroDataEvent::HERO_UPDATE, this, "EquipPage.onHero");
    if (!ItemDataCache::hasInstance()) return;
    auto* bag = ItemDataCache::getInstance();
    bag->removeEventListener(ItemEvent::ITEM_ADDED, this, "EquipPage.onAdded");
    bag->removeEventListener(ItemEvent::ITEM_REMOVED, this, "EquipPage.onRemoved");
    bag->removeEventListener(ItemEvent::ITEM_UPDATE, this, "EquipPage.onUpdate");
    bag->removeEventListener(ItemEvent::BAG_LIST_CHANGE, this, "EquipPage.onList");
}

// Writes the hero's own values without any preview. The colours are reset before the null check,
// so green or red left by compare is gone even when there is no hero.
void EquipPage::showHero(const std::shared_ptr<model::hero::HeroVo>& hero) {
    for (const auto& t : {txLife, txPhyDamage, txMagicDamage, txPhyDef, txMagicDef, txSpeed, txInfantry, txCavalry, txArcher,
                          txInfantryMax, txCavalryMax, txArcherMax})
        view::utils::TextColour::set(*t, WHITE);
    if (!hero) {
        clearHero();
        return;
    }
    const auto& h = *hero;
    // No parent means no hero was shown yet: the file is set and both images are added once. Later
    // calls only switch the frame, which is the hero's id.
    if (!picture->parent()) {
        picture->setEffectFile(PICTURE_FILE);
        // Below the worn slots: a bitmap's picture would take their taps for the page.
        addChildAt(picture, getChildIndex(equipSlots[0].get()));
        addChild(skillIcon);
    }
    picture->setVisible(true);
    picture->setCurrentFrame(h.id);
    showHeroStats(hero);
    expProgress->setMax(h.maxExperience);
    expProgress->setSize(350, 50);
    expProgress->setCurrent(h.experience);
    for (size_t i = 0; i < equipSlots.size(); ++i) equipSlots[i]->setEquip(h.equipList[i]);
    skillIcon->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::SKILL_ICON_CLASS, h.skill1));
    if (auto skill = managers::ConfigDataCache::getInstance()->getSkillByID(h.skill1)) {
        txSkillName->setText(skill->name);
        txSkillDetail->setText(view::hero::SkillText::describe(*skill, h.physicalAttack(), h.magicAttack()));
    } else {
        txSkillName->setText("");
        txSkillDetail->setText("");
    }
}

// Hides the picture instead of removing it, so showHero finds its parent still set and only has to
// make it visible again.
void EquipPage::clearHero() {
    picture->setVisible(false);
    clearHeroStats();
    skillIcon->setBitmapData(nullptr);
    for (const auto& slot : equipSlots) slot->setEquip(nullptr);
}

void EquipPage::changeHero(int by) {
    selectedHero_ = view::hero::RecruitList::step(selectedHero_, by);
    // Runs before the new hero is shown: a selected worn slot is about to hold another hero's
    // item, and viewOf finds no bag cell for it, so the selection is dropped. A filled bag cell
    // stays selected.
    if (selectedItem_ && !viewOf(selectedItem_->equip())) selectItem(nullptr, nullptr);
    book_->setSelectedHero(selectedHero_);
    showHero(selectedHero_);
}

void EquipPage::onBagTap(EquipItem* view) {
    // The release that ends a drag of the pane must not count as a choice.
    if (bagPane->isDrag()) return;
    if (!guideDone()) {
        // During the tutorial only the four first slots of page 0 take taps.
        const auto& first = pages_[0]->equipItemList();
        if (std::none_of(first.begin(), first.begin() + 4, [view](const auto& v) { return v.get() == view; })) return;
    }
    selectItem(view, view);
}

// The item and the highlight move separately. A bag tap passes the same cell twice and moves both;
// a worn slot passes no bag view and leaves the highlight; null for both clears everything. An
// empty bag cell is highlighted but opens no detail and shows the plain values.
void EquipPage::selectItem(model::item::IEquipItem* item, EquipItem* bagView) {
    if (bagView || !item) {
        if (highlighted_) highlighted_->setSelected(false);
        highlighted_ = bagView;
        if (highlighted_) highlighted_->setSelected(true);
    }
    selectedItem_ = item;
    const auto equip = item ? item->equip() : nullptr;
    if (equip) openDetail(equip);
    if (equip && isEquipment(*equip)) compare();
    else showHero(selectedHero_);
}

void EquipPage::openDetail(const std::shared_ptr<model::item::EquipVo>& equip) {
    book_->equipDetailWin()->setEquip(equip);
    managers::StageManager::tipLayer()->showWin(book_->equipDetailWin());
}

// Previews the selected bag item on the hero: the hero's current value plus the item's bonus,
// minus that of the item worn in the same slot. With nothing to preview both bonuses are 0 and the
// plain white values remain.
void EquipPage::compare() {
    if (!selectedHero_) {
        clearHero();
        return;
    }
    const auto& h = *selectedHero_;
    for (size_t i = 0; i < equipSlots.size(); ++i) equipSlots[i]->setEquip(h.equipList[i]);
    std::shared_ptr<model::item::EquipVo> next, worn;
    const auto selected = selectedItem_ ? selectedItem_->equip() : nullptr;
    // A selected worn slot has no bag cell, so next stays null and the hero is not compared with
    // its own item.
    if (selected && viewOf(selected)) {
        next = selected;
        // The type is used as the slot index, so one outside the worn range must not reach
        // equipList.
        if (selected->type >= 0 && selected->type < model::hero::HeroVo::EQUIP_COUNT) worn = h.equipList[static_cast<size_t>(selected->type)];
    }
    using Vo = model::item::EquipVo;
    // One row ties a text field to the hero's value and to the item method that gives the matching
    // bonus, so the loop treats all nine alike. The leadership rows print with a slash, as in
    // "/40".
    struct Field {
        std::shared_ptr<rt::TextField> text;
        int32_t base;
        int32_t (Vo::*add)() const;
        const char* prefix;
    };
    const Field fields[] = {
        {txLife, h.heroLife(), &Vo::heroLifeAdd, ""},
        {txPhyDef, h.physicalDefense(), &Vo::physicalDefenseAdd, ""},
        {txMagicDef, h.magicDefense(), &Vo::magicDefenseAdd, ""},
        {txSpeed, h.moveSpeed, &Vo::movespeedAdd, ""},
        {txInfantryMax, h.infantryLeadership(), &Vo::infantryLeadershipAdd, "/"},
        {txArcherMax, h.archerLeadership(), &Vo::archerLeadershipAdd, "/"},
        {txCavalryMax, h.cavalryLeadership(), &Vo::cavalryLeadershipAdd, "/"},
        {txPhyDamage, h.physicalAttack(), &Vo::physicalAttackAdd, ""},
        {txMagicDamage, h.magicAttack(), &Vo::magicAttackAdd, ""},
    };
    for (const Field& f : fields) {
        const int32_t gain = next ? ((*next).*f.add)() : 0;
        const int32_t loss = worn ? ((*worn).*f.add)() : 0;
        // With a base of 100, a worn bonus of 10 and a new one of 15, this prints 105 in green; a
        // new one of 4 prints 94 in red, and an equal one leaves 100 in white.
        f.text->setText(f.prefix + std::to_string(f.base + gain - loss));
        view::utils::TextColour::set(*f.text, gain > loss ? GREEN : gain < loss ? RED : WHITE);
    }
}

void EquipPage::rebuild(bool redrawAll) {
    const auto all = ItemDataCache::getInstance()->allEquips();
    EquipBagPage::showBag(*bagPane, pages_, all, redrawAll);
    pageIndex->setText(std::to_string(all.size()) + "/" + std::to_string(model::role::RoleDataCache::getInstance()->bagCount()));
}

void EquipPage::onExpand() {
    // A bag of 40 slots gives 40 / 20 - 1 = 1, one of 60 gives 2. With 20 slots the id is 0, so no
    // price row is looked up and the button does nothing.
    const int32_t id = model::role::RoleDataCache::getInstance()->bagCount() / EquipBagPage::BAG_MAX_SIZE - 1;
    const auto row = id >= 1 ? managers::ConfigDataCache::getInstance()->getBagPriceByID(id) : nullptr;
    if (!row) return;
    managers::StageManager::tipLayer()->showConfirmWin(
        row->descript, rt::Callback::of(this, "EquipPage.expand", [] { controller::ItemController::getInstance()->expandBag(); }));
}

// Compares object identity, not ids, so two items of the same kind stay apart. A cell without a
// parent does not count, even if it holds the item.
EquipItem* EquipPage::viewOf(const std::shared_ptr<model::item::EquipVo>& equip) const {
    if (!equip) return nullptr;
    for (const auto& page : pages_)
        for (const auto& view : page->equipItemList())
            if (view->equip() == equip && view->parent()) return view.get();
    return nullptr;
}

// Gives the tutorial the control it points at. The four cells are the same ones onBagTap lets
// through during the tutorial, so the two have to change together; an unknown id gives null.
rt::DisplayObjectPtr EquipPage::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    const auto& first = pages_[0]->equipItemList();
    switch (id) {
        case GuideControlsEnum::EQUIPPAGE_SELECT_EQUIP: return first[0];
        case GuideControlsEnum::EQUIPPAGE_SEC_SELECT_EQUIP: return first[1];
        case GuideControlsEnum::EQUIPPAGE_THR_SELECT_EQUIP: return first[2];
        case GuideControlsEnum::EQUIPPAGE_FOUR_SELECT_EQUIP: return first[3];
        case GuideControlsEnum::EQUIPPAGE_SELECT_HERO: return pbChange;
        default: return nullptr;
    }
}

}  // namespace view::item
