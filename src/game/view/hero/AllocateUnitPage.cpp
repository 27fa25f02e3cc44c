/*
 * Shows one hero with its stats, equipment and skill beside a grid of troop cards, and lets the
 * player set how many soldiers of a chosen troop it leads. showHero paints the real hero and
 * clones it into virtualHero_; the selected card and the slider alter that clone alone, and
 * onSliderChange paints the difference. No order goes to HeroController until allocate or
 * cancelAllocate runs, and events from the hero and unit caches bring changes back to the page.
 * The hero choice is shared through HeroBook, while the card choice ends when the page leaves the
 * stage. The tutorial narrows which cards and buttons respond.
 */
#include "view/hero/AllocateUnitPage.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "controller/HeroController.h"
#include "enum/BuildingEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/UnitTypeEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/hero/SkillText.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipInstructionWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/hero/RecruitList.h"
#include "view/utils/TextColour.h"
#include "view/utils/SkinText.h"

namespace view::hero {
namespace {

using enums::InternalLanguageEnum;
using managers::LanguageManager;
using model::hero::HeroDataCache;
using model::hero::HeroDataEvent;
using view::unit::UnitBaseCard;

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t RED = 0xFF0000;
// Indexed like equipSlots and the hero's equipList: lower left, upper left, upper right, lower
// right. Reordering these points moves equipment to other corners without changing what each slot
// holds.
constexpr std::array<rt::Point, 4> SLOT_PLACES{rt::Point{380, 420}, rt::Point{380, 170}, rt::Point{650, 170},
                                               rt::Point{650, 420}};

// An ID with no string yields an empty text, so callers can join or fill the result without
// testing it.
std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }
bool inTutorial() { return model::role::RoleDataCache::getInstance()->guideStep() < enums::GuideStepEnum::BACK_CITY; }

// Without a colour the field keeps the one it has. Fields that onSliderChange may tint therefore
// need an explicit colour whenever they are repainted.
void show(rt::TextField& field, const std::string& value, std::optional<uint32_t> colour = std::nullopt) {
    field.setText(value);
    if (colour) view::utils::TextColour::set(field, *colour);
}

// Colours a preview value against the hero's real one: with 100 real soldiers, a preview of 120 is
// green, 80 is red and 100 is white.
uint32_t compare(int32_t preview, int32_t own) { return preview > own ? GREEN : preview < own ? RED : WHITE; }

void openShop() {
    auto layer = managers::StageManager::uiLayer();
    layer->open(layer->shopWin());
}

}  // namespace

AllocateUnitPage::AllocateUnitPage(HeroBook* book) : book_(book) {
    setName("AllocateUnitPage");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    bindHeroStats(*skin);
    txSliderCount = view::utils::skinText(*skin, "txSliderCount");
    using com::mirastel::components::button::pushButtonFromSkin;
    leftBar = pushButtonFromSkin(*skin, "leftBar");
    rightBar = pushButtonFromSkin(*skin, "rightBar");

    using com::mirastel::components::core::create;
    expProgress = create<com::mirastel::components::progressBar::MaskHProgressBar>("com.mirastel.ui.common.HProgressBarSkin");
    expProgress->setName("expProgress");
    expProgress->setShowMax(true);
    expProgress->setX(380);
    expProgress->setY(520);
    addChild(expProgress);
    mcSlider = create<com::mirastel::components::slider::Slider>();
    mcSlider->setName("mcSlider");
    mcSlider->setX(90);
    mcSlider->setY(560);
    mcSlider->addEventListener(rt::Event::CHANGE, this, "onSliderChange", [this](rt::Event&) { onSliderChange(); });
    addChild(mcSlider);

    // Both action buttons share this recipe. The over state reuses the idle image, so only
    // pressing changes the look, and each button gets its own cooldown of 500.
    auto green = [](int32_t label) {
        auto b = create<view::utils::BitmapButton>(model::global::GameConst::COMMON_GREEN_BUTTON);
        b->setOverStatus(std::string(model::global::GameConst::COMMON_GREEN_BUTTON));
        b->setDownStatus(std::string(model::global::GameConst::COMMON_GREEN_BUTTON_DOWN));
        b->setTextSize(16);
        b->setTextFilters(rt::FilterList{model::global::GameConst::TEXT_STROKE});
        b->setLabel(text(label));
        b->setCooldownTime(500);
        return b;
    };
    pbAllocate = green(InternalLanguageEnum::ALLOCATE_UNIT);
    pbAllocate->setName("pbAllocate");
    pbAllocate->setX(740);
    pbAllocate->setY(560);
    pbCancelAllocate = green(InternalLanguageEnum::CANCEL_ALLOCATE);
    pbCancelAllocate->setName("pbCancelAllocate");
    pbCancelAllocate->setX(910);
    pbCancelAllocate->setY(560);
    addChild(pbAllocate);
    addChild(pbCancelAllocate);
    for (const auto& b : std::initializer_list<rt::DisplayObjectPtr>{leftBar, rightBar, pbChange, pbPreChange, pbDetail,
                                                                     pbAllocate, pbCancelAllocate}) {
        // The listener lives on the button itself, so it captures a raw pointer; a captured
        // shared_ptr would make the button own itself and never be freed. onButton uses the
        // pointer only to compare identities.
        auto* target = b.get();
        b->addEventListener(rt::MouseEvent::CLICK, this, "onButton", [this, target](rt::Event&) { onButton(target); });
    }

    cards = std::make_shared<rt::Sprite>();
    cards->setName("cards");
    cards->setX(36);
    cards->setY(100);
    addChild(cards);
    picture = std::make_shared<effect::EffectPlayer>();
    picture->setMouseEnabled(false);
    picture->setX(543);
    picture->setY(320);
    picture->setVisible(false);
    addChild(picture);
    // Below the picture, between the two lower equipment slots.
    skillIcon = std::make_shared<rt::Bitmap>(nullptr, true);
    skillIcon->setScaleX(0.6);
    skillIcon->setScaleY(0.6);
    skillIcon->setX(500);
    skillIcon->setY(450);
    addChild(skillIcon);
    for (size_t i = 0; i < equipSlots.size(); ++i) {
        auto slot = std::make_shared<view::item::HeroEquipItem>();
        slot->setName("equip" + std::to_string(i));
        slot->setX(SLOT_PLACES[i].x);
        slot->setY(SLOT_PLACES[i].y);
        // The index is captured by value, as the loop variable is gone by the time a click
        // arrives.
        slot->addEventListener(rt::MouseEvent::CLICK, this, "onEquipClick", [this, i](rt::Event&) { onEquipClick(i); });
        addChild(slot);
        equipSlots[i] = slot;
    }
    // Both stage listeners accept only events whose target is the page itself, so one that comes
    // from a child cannot run the setup or teardown again. The cast gives both sides of the
    // comparison the same base pointer type.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// Repeats the teardown for a page destroyed without a removal event. Running it a second time is
// harmless to the selection, since the first run has already reset selectedCard_, and the members
// still exist while the destructor body runs.
AllocateUnitPage::~AllocateUnitPage() { onRemoved(); }

// Only flips a gate that onButton reads. The click listeners stay attached, so a gated button
// still receives its click and onButton drops it.
void AllocateUnitPage::wireButtons(bool on) { buttonsWired_ = on; }

void AllocateUnitPage::onAdded() {
    // Undoes what the tutorial's OK_BUTTON control did on an earlier showing: the slider comes
    // back in every case, the two arrows and the general button gate only once the tutorial is
    // over.
    mcSlider->setVisible(true);
    if (!inTutorial()) {
        leftBar->setMouseEnabled(true);
        rightBar->setMouseEnabled(true);
        wireButtons(true);
    }
    HeroDataCache::getInstance()->addEventListener(HeroDataEvent::HERO_UPDATE, this, "AllocateUnitPage.onHero", [this](rt::Event& e) {
        const auto& hero = static_cast<HeroDataEvent&>(e).hero;
        // Redraws only for the very hero object on show, and only while a card is selected whose
        // troop the preview holds. The redraw makes a new clone, so the slider returns to the
        // count the hero really carries.
        if (hero && hero == selectedHero_ && selectedCard_ && virtualHero_ && selectedCard_->unit() &&
            virtualHero_->unitID() == selectedCard_->unit()->id)
            showHero(selectedHero_);
    });
    auto* units = model::unit::UnitDataCache::getInstance();
    using model::unit::UnitDataEvent;
    units->addEventListener(UnitDataEvent::UNIT_UPDATE, this, "AllocateUnitPage.onUnitUpdate", [this](rt::Event& e) {
        const auto& unit = static_cast<UnitDataEvent&>(e).unit;
        if (!unit) return;
        for (const auto& card : unitList_)
            if (card->unit() && card->unit()->id == unit->id) {
                card->setUnit(unit);
                // The selected card's troop feeds the preview, so its change rebuilds the clone
                // and slider through showHero. Other cards only need their new unit.
                if (card == selectedCard_) showHero(selectedHero_);
                return;
            }
    });
    units->addEventListener(UnitDataEvent::UNIT_ADDED, this, "AllocateUnitPage.onUnitAdded", [this](rt::Event& e) {
        const auto& unit = static_cast<UnitDataEvent&>(e).unit;
        if (!unit) return;
        // Matched by category and not by ID, so the card of that category takes the new record
        // even if the unit it now holds has another ID.
        for (const auto& card : unitList_)
            if (card->unit() && card->unit()->category == unit->category) {
                card->setUnit(unit);
                return;
            }
    });
    // The hero may have been changed elsewhere in the book while this page was off the stage, so
    // the choice is read again on each showing.
    selectedHero_ = book_->selectedHero();
    showHero(selectedHero_);
    buildCards();
}

void AllocateUnitPage::onRemoved() {
    if (selectedCard_) selectedCard_->setSelected(false);
    selectedCard_.reset();
    // The hasInstance tests keep teardown from calling getInstance on a cache that does not exist,
    // which matters when the page is destroyed late in shutdown.
    if (HeroDataCache::hasInstance())
        HeroDataCache::getInstance()->removeEventListener(HeroDataEvent::HERO_UPDATE, this, "AllocateUnitPage.onHero");
    if (!model::unit::UnitDataCache::hasInstance()) return;
    auto* units = model::unit::UnitDataCache::getInstance();
    units->removeEventListener(model::unit::UnitDataEvent::UNIT_UPDATE, this, "AllocateUnitPage.onUnitUpdate");
    units->removeEventListener(model::unit::UnitDataEvent::UNIT_ADDED, this, "AllocateUnitPage.onUnitAdded");
}

// The hero is taken by value because callers pass selectedHero_ itself; the copy keeps the object
// alive while the member is reassigned. A null hero drops the preview, hides the picture and
// leaves early, so everything below may rely on a hero.
void AllocateUnitPage::showHero(std::shared_ptr<model::hero::HeroVo> hero) {
    selectedHero_ = std::move(hero);
    if (!selectedHero_) {
        virtualHero_.reset();
        picture->setVisible(false);
        for (const auto& t : {txLv, txFight, txName, txLife, txPhyDamage, txMagicDamage, txPhyDef, txMagicDef, txSpeed})
            t->setText("0");
        txSkillName->setText("");
        txSkillDetail->setText("");
        skillIcon->setBitmapData(nullptr);
        return;
    }
    const auto& h = *selectedHero_;
    if (picture->effectFile().empty()) picture->setEffectFile(HeroPage::PICTURE_FILE);
    picture->setVisible(true);
    // The hero ID doubles as the frame number in the picture file, which is set just once, on the
    // first hero shown.
    picture->setCurrentFrame(h.id);
    show(*txLv, std::to_string(h.level()));
    // White is set explicitly here and on the troop counts because an earlier preview may have
    // left them green or red.
    show(*txFight, std::to_string(h.cardAttack()), WHITE);
    show(*txName, h.nickname);
    // An armyIndex of -1 means the hero is in no army; the name is then blank, as it is when the
    // lookup finds none.
    const auto army = h.armyIndex != -1 ? model::army::ArmyDataCache::getInstance()->getArmyByIndex(h.armyIndex) : nullptr;
    show(*txArmyName, army ? army->name() : "");
    show(*txLife, std::to_string(h.heroLife()));
    show(*txPhyDamage, std::to_string(h.physicalAttack()), WHITE);
    show(*txMagicDamage, std::to_string(h.magicAttack()), WHITE);
    show(*txPhyDef, std::to_string(h.physicalDefense()));
    show(*txMagicDef, std::to_string(h.magicDefense()));
    show(*txSpeed, std::to_string(h.moveSpeed));
    expProgress->setMax(h.maxExperience);
    expProgress->setCurrent(h.experience);
    show(*txListNum, RecruitList::place(selectedHero_));
    // A hero leads one troop type at a time, so at most one of the three counts below is its
    // unitCount and the others read 0. Type falls back to 0 when it has no unit.
    const int32_t type = h.unit() ? h.unit()->type : 0;
    using enums::UnitTypeEnum;
    show(*txInfantry, type == UnitTypeEnum::INFANTRY ? std::to_string(h.unitCount()) : "0", WHITE);
    show(*txCavalry, type == UnitTypeEnum::CAVALRY ? std::to_string(h.unitCount()) : "0", WHITE);
    show(*txArcher, type == UnitTypeEnum::ARCHER ? std::to_string(h.unitCount()) : "0", WHITE);
    show(*txInfantryMax, "/" + std::to_string(h.infantryLeadership()));
    show(*txCavalryMax, "/" + std::to_string(h.cavalryLeadership()));
    show(*txArcherMax, "/" + std::to_string(h.archerLeadership()));
    for (size_t i = 0; i < equipSlots.size(); ++i) equipSlots[i]->setEquip(h.equipList[i]);
    // The leading :: is needed: inside view::hero a plain utils would resolve to view::utils.
    skillIcon->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::SKILL_ICON_CLASS, h.skill1));
    if (auto skill = managers::ConfigDataCache::getInstance()->getSkillByID(h.skill1)) {
        txSkillName->setText(skill->name);
        txSkillDetail->setText(SkillText::describe(*skill, h.physicalAttack(), h.magicAttack()));
    }
    // A fresh clone discards any count the player had tried but not confirmed. It must exist
    // before takeCard, which writes the selected card's troop into it.
    virtualHero_ = selectedHero_->clone();
    if (selectedCard_) takeCard();
}

// The preview takes the selected card's troop, with the hero's own count when it carries it.
void AllocateUnitPage::takeCard() {
    if (!virtualHero_ || !selectedCard_ || !selectedCard_->unit()) return;
    const int32_t unitID = selectedCard_->unit()->id;
    virtualHero_->setUnitID(unitID);
    // If the hero carries 120 of unit 7, choosing the card of unit 7 starts the slider at 120,
    // while the card of unit 8 starts it at 0.
    virtualHero_->setUnitCount(selectedHero_->unitID() == unitID ? selectedHero_->unitCount() : 0);
    setSlider();
}

void AllocateUnitPage::setSlider() {
    // The upper bound comes from the preview, after takeCard has given it the card's troop.
    // Callers must make sure virtualHero_ is set. The direct onSliderChange call refreshes label
    // and preview without relying on the setters to send a CHANGE event.
    mcSlider->setMax(virtualHero_->leadership());
    mcSlider->setCurrent(virtualHero_->unitCount());
    onSliderChange();
}

void AllocateUnitPage::buildCards() {
    if (selectedCard_) selectedCard_->setSelected(false);
    selectedCard_.reset();
    auto* config = managers::ConfigDataCache::getInstance();
    // The top barrack level decides which cards exist, the player's own barrack which of them are
    // enabled. With no barrack, or one at level 0, trainable stays empty and every card is shown
    // disabled.
    const auto all = config->getBarrackByLevel(TOP_BARRACK_LEVEL);
    const auto barrack = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(enums::BuildingEnum::BARRACK);
    std::vector<int32_t> trainable;
    if (barrack && barrack->level > 0)
        if (auto row = config->getBarrackByLevel(barrack->level)) trainable = row->canTrainUnits;
    const std::vector<int32_t> categories = all ? all->canTrainUnits : std::vector<int32_t>{};
    for (size_t i = 0; i < categories.size(); ++i) {
        if (i >= unitList_.size()) {
            auto card = std::make_shared<UnitBaseCard>();
            card->setName(i == 0 ? "firstUnit" : i == 1 ? "secondUnit" : "unit" + std::to_string(i));
            card->setScaleX(CARD_SCALE);
            card->setScaleY(CARD_SCALE);
            // The listener is stored on the card, so a captured shared_ptr would form a cycle; the
            // weak pointer lets the card be freed. Cards are made once per index and reused by
            // later builds, so listeners do not pile up.
            std::weak_ptr<UnitBaseCard> weak = card;
            card->addEventListener(rt::MouseEvent::CLICK, this, "onCard", [this, weak](rt::Event&) {
                if (auto c = weak.lock()) selectCard(c);
            });
            unitList_.push_back(card);
            cards->addChild(card);
        }
        auto& card = unitList_[i];
        const int32_t category = categories[i];
        card->setUnit(model::unit::UnitDataCache::getInstance()->getUnitDetailByCategory(category));
        card->setEnabled(std::find(trainable.begin(), trainable.end(), category) != trainable.end());
        // Three to a row, 20 pixels between columns and 10 between rows (card 150 x 200 at 0.6).
        card->setX(static_cast<double>(i % 3) * (150 * CARD_SCALE + 20));
        // The integer division must happen before the cast to give whole rows. The pitch is 110 by
        // 130, so card 4 sits in column 1, row 1, at (110, 130).
        card->setY(static_cast<double>(i / 3) * (200 * CARD_SCALE + 10));
    }
}

void AllocateUnitPage::selectCard(const std::shared_ptr<UnitBaseCard>& card) {
    // Clicking the card already selected does nothing, which keeps the slider where the player
    // left it.
    if (!card->enabled() || card->selected() || !card->unit()) return;
    if (inTutorial()) {
        const auto hall = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(enums::BuildingEnum::TOWN_HALL);
        // During the tutorial only the card whose unit type equals the town hall's level can be
        // chosen; without a town hall none can.
        if (!hall || card->unit()->type != hall->level) return;
    }
    if (selectedCard_) selectedCard_->setSelected(false);
    selectedCard_ = card;
    card->setSelected(true);
    takeCard();
}

void AllocateUnitPage::onSliderChange() {
    // With no card there is no troop to count, so the slider is pinned and its label reads 0/0.
    if (!selectedCard_) {
        mcSlider->setMax(0);
        mcSlider->setCurrent(0);
    }
    txSliderCount->setText(std::to_string(mcSlider->current()) + "/" + std::to_string(mcSlider->max()));
    if (!virtualHero_ || !selectedCard_ || !selectedCard_->unit()) return;
    virtualHero_->setUnitCount(mcSlider->current());
    // Also at 0: the preview then shows the hero with no soldiers of the card's troop.
    show(*txFight, std::to_string(virtualHero_->cardAttack()), compare(virtualHero_->cardAttack(), selectedHero_->cardAttack()));
    const int32_t type = selectedCard_->unit()->type;
    using enums::UnitTypeEnum;
    // Only the field of the card's type shows the preview count. For a cavalry card at 40, cavalry
    // reads 40 while infantry and archers are put back to a white 0.
    for (auto [t, fieldPtr] : {std::pair{UnitTypeEnum::INFANTRY, txInfantry.get()}, std::pair{UnitTypeEnum::CAVALRY, txCavalry.get()},
                               std::pair{UnitTypeEnum::ARCHER, txArcher.get()}}) {
        if (t == type)
            show(*fieldPtr, std::to_string(virtualHero_->unitCount()), compare(virtualHero_->unitCount(), selectedHero_->unitCount()));
        else
            show(*fieldPtr, "0", WHITE);
    }
}

void AllocateUnitPage::onButton(rt::DisplayObject* target) {
    // Two gates: buttonsWired_ opens every button, allocateWired_ opens pbAllocate alone. The
    // second is used up by the first click that gets through, so the tutorial grants one
    // allocation; blocked clicks on other buttons leave it armed.
    const bool reaches = buttonsWired_ || (target == pbAllocate.get() && allocateWired_);
    if (!reaches) return;
    allocateWired_ = false;
    if (target == leftBar.get() || target == rightBar.get()) {
        const int next = mcSlider->current() + (target == leftBar.get() ? -1 : 1);
        // A step outside the range is ignored: at 50 of 50 the right arrow would give 51, so the
        // slider stays at 50.
        if (next >= 0 && next <= mcSlider->max()) mcSlider->setCurrent(next);
        onSliderChange();
    } else if (target == pbAllocate.get()) {
        allocate();
    } else if (target == pbCancelAllocate.get()) {
        cancelAllocate();
    } else if (target == pbChange.get()) {
        step(1);
    } else if (target == pbPreChange.get()) {
        step(-1);
    } else if (target == pbDetail.get()) {
        managers::StageManager::tipLayer()->showWin(book_->equipInstructionWin());
    }
}

void AllocateUnitPage::allocate() {
    if (!selectedHero_) return;
    auto tips = managers::StageManager::tipLayer();
    // Relies on the order of the status values: anything above IN_ARMY counts as busy and may not
    // change troops.
    if (selectedHero_->status > enums::HeroStatusEnum::IN_ARMY) {
        tips->addFloatTip(text(InternalLanguageEnum::HERO_NOT_IDLE));
        return;
    }
    if (!selectedCard_ || !selectedCard_->unit()) return;
    const auto row = selectedCard_->unit();
    const int32_t unitID = row->id, current = mcSlider->current(), heroID = selectedHero_->id;
    const bool carries = selectedHero_->unitID() == unitID;
    // The hero already has exactly this troop and count, so success is reported without sending an
    // order.
    if (carries && selectedHero_->unitCount() == current) {
        tips->addFloatTip(text(InternalLanguageEnum::ALLOCATE_UNIT_SUCCESS), GREEN);
        return;
    }
    const int64_t onHero = carries ? selectedHero_->unitCount() : 0;
    const auto record = model::unit::UnitDataCache::getInstance()->getUnitDetailByID(unitID);
    const int64_t available = record ? record->count : 0;
    // Soldiers already on the hero count towards the target only if they are the same troop. For a
    // target of 100 with 30 in reserve and 50 on the hero, 20 must be bought; if those 50 are
    // another troop, it is 70. The 64-bit arithmetic also keeps the cost products from overflowing
    // 32 bits.
    const int64_t toBuy = int64_t{current} - available - onHero;
    auto* heroes = controller::HeroController::getInstance();
    if (toBuy <= 0) {
        if (heroes->allocateUnits(heroID, unitID, current))
            tips->addFloatTip(text(InternalLanguageEnum::ALLOCATE_UNIT_SUCCESS), GREEN);
        return;
    }
    const int64_t gold = toBuy * row->trainCostCoin, food = toBuy * row->trainCostFood;
    const std::string question =
        LanguageManager::fill(text(InternalLanguageEnum::USE_RES_BUY_ALLOCATE), {{"number", std::to_string(toBuy)}}) + "\n" +
        LanguageManager::fill(text(InternalLanguageEnum::GOLD_NUMBER), {{"number", std::to_string(gold)}}) + "\n" +
        LanguageManager::fill(text(InternalLanguageEnum::FOOD_NUMBER), {{"number", std::to_string(food)}});
    // The order is captured by value, so it stays as quoted even if the player moves the slider or
    // changes hero before confirming. Funds are read at confirmation, not when the question was
    // built. Exactly enough passes, and if both are short only the gold message appears.
    tips->showConfirmWin(question, rt::Callback::of(this, "AllocateUnitPage.onBuyConfirm", [heroID, unitID, current, gold, food] {
        auto* role = model::role::RoleDataCache::getInstance();
        auto layer = managers::StageManager::tipLayer();
        auto shop = rt::Callback::of(layer.get(), "AllocateUnitPage.openShop", [] { openShop(); });
        if (role->goldCoins() < gold) {
            layer->showConfirmWin(text(InternalLanguageEnum::NOT_ENOUGH_MONEY), shop);
        } else if (role->food() < food) {
            layer->showConfirmWin(text(InternalLanguageEnum::NOT_ENOUGH_FOOD), shop);
        } else {
            controller::HeroController::getInstance()->allocateUnits(heroID, unitID, current);
        }
    }));
}

void AllocateUnitPage::cancelAllocate() {
    if (!selectedHero_) return;
    if (selectedHero_->status > enums::HeroStatusEnum::IN_ARMY) {
        managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::CANCEL_HERO_NOT_IDLE));
        return;
    }
    // Sends a count of 0 for the troop the hero really carries, whatever card is selected. A hero
    // without soldiers sends nothing.
    if (selectedHero_->unitID() != 0 && selectedHero_->unitCount() != 0)
        controller::HeroController::getInstance()->allocateUnits(selectedHero_->id, selectedHero_->unitID(), 0);
}

void AllocateUnitPage::step(int by) {
    const auto next = RecruitList::step(selectedHero_, by);
    // The book is told as well, so the choice survives leaving this page. A selected card stays
    // selected, and showHero applies its troop to the new hero.
    book_->setSelectedHero(next);
    showHero(next);
}

void AllocateUnitPage::onEquipClick(size_t slot) {
    if (inTutorial()) return;
    const auto& equip = equipSlots[slot]->equip();
    // IDs 0 and -1 both mean an empty slot, as does a null equip, so there is nothing to open.
    if (!equip || equip->id == 0 || equip->id == -1) return;
    book_->changeTab(HeroBook::TAB_EQUIP);
    book_->equipDetailWin()->setEquip(equip);
    managers::StageManager::tipLayer()->showWin(book_->equipDetailWin());
}

void AllocateUnitPage::setScrollEnabled(bool enabled) {
    // Enabling also requires at least one army; with an empty army list the buttons stay gated
    // even when the caller passes true.
    wireButtons(enabled && !model::army::ArmyDataCache::getInstance()->armyList().empty());
}

rt::DisplayObjectPtr AllocateUnitPage::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    switch (id) {
        // This lookup has side effects: at guide step 19 it moves one hero on if hero 2 exists but
        // is not shown, and it builds the cards if there are none yet. Once hero 2 exists the
        // second card is returned, provided there are two, otherwise the first.
        case GuideControlsEnum::ALLOCATEUNITPAGE_SELECT_UNIT: {
            const bool second = HeroDataCache::getInstance()->getHeroByID(2) != nullptr;
            if (second && model::role::RoleDataCache::getInstance()->guideStep() == 19 &&
                (!selectedHero_ || selectedHero_->id != 2))
                step(1);
            if (unitList_.empty()) buildCards();
            if (unitList_.empty()) return nullptr;
            return unitList_[second && unitList_.size() > 1 ? 1 : 0];
        }
        case GuideControlsEnum::ALLOCATEUNITPAGE_SLIDER: return mcSlider;
        case GuideControlsEnum::ALLOCATEUNITPAGE_OK_BUTTON:
            // Asking for this control freezes the chosen count, by hiding the slider and disabling
            // the arrows, then arms pbAllocate for a single click.
            mcSlider->setVisible(false);
            leftBar->setMouseEnabled(false);
            rightBar->setMouseEnabled(false);
            allocateWired_ = true;
            return pbAllocate;
        case GuideControlsEnum::ALLOCATEUNITPAGE_SELECT_HERO: return pbChange;
        default: return nullptr;
    }
}

}  // namespace view::hero
