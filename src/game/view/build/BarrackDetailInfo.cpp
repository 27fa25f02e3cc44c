/*
 * Lets the player pick a soldier and a number and sends the training order. The constructor builds
 * the controls once; buildCards then fills the card list and finds the top barracks, a card click
 * sets chosen_, and the slider's count with chosen_ gives the cost texts and the order sent by OK.
 * Listeners on the unit, city and role caches exist only while the skin is on stage, so onAdded
 * rebuilds what may have changed in between. The shown building decides just the population image
 * and which card the tutorial accepts.
 */
#include "view/build/BarrackDetailInfo.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/slider/Slider.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/UnitController.h"
#include "enum/BuildingEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/CityEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/config/building/BarrackVo.h"
#include "model/hero/HeroDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/GreenButton.h"
#include "view/layers/TipLayer.h"
#include "view/unit/UnitBaseCard.h"
#include "view/unit/UnitDetailCard.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"
#include "view/utils/TextColour.h"

namespace view::build {
namespace {

using model::unit::UnitDataCache;
using model::unit::UnitDataEvent;

const model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
model::city::CityDataCache* city() { return model::city::CityDataCache::getInstance(); }

}  // namespace

BarrackDetailInfo::BarrackDetailInfo() {
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("BarrackDetailInfo");
    // The base class shows and removes the panel through this pointer, and its show does nothing
    // while it is null.
    viewComponent_ = skin_;
    txSliderCount_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txSliderCount");
    txFood_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txResourceFood");
    txGold_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txResourceGoldCoins");
    for (const auto& t : {txSliderCount_, txFood_, txGold_}) t->setMouseEnabled(false);
    leftBar_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "leftBar");
    rightBar_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "rightBar");

    population_ = std::make_shared<rt::Bitmap>();
    population_->setX(200);
    population_->setY(14);
    skin_->addChild(population_);

    pane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    pane_->setName("unitList");
    pane_->setPageSize(rt::Point{320 * CARD_SCALE, 320});
    pane_->setSpace(CARD_SPACE);
    pane_->setX(30);
    pane_->setY(44);
    // One listener on the pane serves all cards, so cards made later by buildCards need no wiring
    // of their own.
    pane_->addEventListener(rt::MouseEvent::CLICK, this, "BarrackDetailInfo.card", [this](rt::Event& e) { onCardClick(e); });
    skin_->addChild(pane_);

    slider_ = com::mirastel::components::core::create<com::mirastel::components::slider::Slider>();
    slider_->setName("mcSlider");
    slider_->setX(616);
    slider_->setY(104);
    slider_->addEventListener(rt::Event::CHANGE, this, "BarrackDetailInfo.slider", [this](rt::Event&) { updateTexts(); });
    skin_->addChild(slider_);
    // With a full population the slider's maximum is 0, so a press on the pointer tells the player
    // why it will not move.
    if (slider_->mcPointer)
        slider_->mcPointer->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "BarrackDetailInfo.pointer",
                                             [this](rt::Event&) { tellIfFull(); });

    pbOK_ = GreenButton::make(enums::InternalLanguageEnum::OK, "pbOK", 700, 200);
    skin_->addChild(pbOK_);

    // One step down, stopping at 0. The texts are redrawn here and do not count on the slider's
    // CHANGE event.
    leftBar_->addEventListener(rt::MouseEvent::CLICK, this, "BarrackDetailInfo.left", [this](rt::Event&) {
        slider_->setCurrent(std::max(0, slider_->current() - 1));
        updateTexts();
    });
    // One step up, stopping at the maximum: at 5 of 5 the count stays 5. The full-population tip
    // comes first but does not stop the step.
    rightBar_->addEventListener(rt::MouseEvent::CLICK, this, "BarrackDetailInfo.right", [this](rt::Event&) {
        tellIfFull();
        slider_->setCurrent(std::min(slider_->max(), slider_->current() + 1));
        updateTexts();
    });
    // Needs a barracks found by buildCards and a soldier chosen by a click; otherwise the press
    // does nothing.
    pbOK_->addEventListener(rt::MouseEvent::CLICK, this, "BarrackDetailInfo.ok", [this](rt::Event&) {
        if (!topBarrack_ || !chosen_) return;
        controller::UnitController::getInstance()->trainUnit(topBarrack_->position, chosen_->id, slider_->current());
    });
    // Nothing is chosen yet, so the maximum becomes 0 and both costs read 0 in green.
    updateSlider();

    // The target test lets only the skin's own arrival through, not an event that names one of its
    // children.
    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "BarrackDetailInfo.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "BarrackDetailInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

// The cache listeners capture this, so they have to go even when the panel is destroyed while
// still on stage.
BarrackDetailInfo::~BarrackDetailInfo() { onRemoved(); }

// The base part must run first because it looks up buildingInfo_. Without a row, or with a row of
// another type, the cast gives null and the image is emptied.
void BarrackDetailInfo::updateView() {
    BaseBuildingDetailInfo::updateView();
    const auto* row = dynamic_cast<const model::config::building::BarrackVo*>(buildingInfo_.get());
    population_->setBitmapData(row ? com::mirastel::utils::BitmapNumeric::generate(std::to_string(row->population)) : nullptr);
}

// Runs on entering the stage and on each barracks update. It drops the lit card but leaves chosen_
// alone, so the costs and OK keep referring to the last chosen soldier.
void BarrackDetailInfo::buildCards() {
    // Card objects are reused by index, so the light has to go off before the reference is
    // dropped, or it would stay on a card now standing for something else.
    if (selected_) selected_->setSelected(false);
    selected_.reset();
    topBarrack_ = city()->getTopLevelBuildingByID(enums::BuildingEnum::BARRACK);
    // Stays empty without a barracks or at level 0, which leaves every card disabled.
    model::config::IntList trainable;
    if (topBarrack_ && topBarrack_->level > 0)
        if (const auto top = config->getBarrackByLevel(topBarrack_->level)) trainable = top->canTrainUnits;
    const auto full = config->getBarrackByLevel(FULL_LIST_LEVEL);
    // Without the full row the count is 0 and the pane gets an empty list.
    const size_t n = full ? full->canTrainUnits.size() : 0;
    while (cards_.size() < n) {
        auto card = std::make_shared<unit::UnitDetailCard>();
        card->setScaleX(CARD_SCALE);
        card->setScaleY(CARD_SCALE);
        cards_.push_back(card);
    }
    cards_.resize(n);
    auto list = std::make_shared<utils::ItemList>();
    for (size_t i = 0; i < n; ++i) {
        const int32_t category = full->canTrainUnits[i];
        cards_[i]->setUnit(UnitDataCache::getInstance()->getUnitDetailByCategory(category));
        // The inner card goes by membership and the outer one by position, so the two agree as
        // long as a level's categories are the first ones of the full list. With a full list of 1,
        // 2, 3, 4 and 1, 2 trainable, cards 0 and 1 are enabled both ways.
        cards_[i]->card->setEnabled(std::find(trainable.begin(), trainable.end(), category) != trainable.end());
        cards_[i]->setEnabled(i < trainable.size());
        list->push_back(cards_[i]);
    }
    pane_->setItemList(list);
    // The tutorial points at the second soldier while hero 2 waits to be recruited.
    const auto* heroes = model::hero::HeroDataCache::getInstance();
    const auto second = heroes->getHeroByID(2);
    // This changes the card's look alone. selected_ stays null, so a click on this very card still
    // passes the test against selected_ and chooses the soldier.
    if (n > 1 && !heroes->getHeroByID(3) && second && !second->recruit) cards_[1]->setSelected(true);
}

void BarrackDetailInfo::onCardClick(rt::Event& e) {
    std::shared_ptr<unit::UnitDetailCard> hit;
    // The target may be a part deep inside a card, so its parents are tried one by one until a
    // card or the pane is reached.
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != pane_.get() && !hit; t = t->parent())
        for (const auto& card : cards_)
            if (card.get() == t) hit = card;
    if (!hit || !hit->unit()) return;
    // Before BACK_CITY the one soldier type accepted is the number of the shown barracks' level:
    // at level 2 only type 2 can be picked.
    if (role().guideStep() < enums::GuideStepEnum::BACK_CITY && (!building_ || hit->unit()->type != building_->level)) return;
    // A second click on the lit card keeps the count already set.
    if (hit == selected_) return;
    if (selected_) selected_->setSelected(false);
    // The tutorial's hint may be lit on another card.
    for (const auto& card : cards_)
        if (card != hit) card->setSelected(false);
    selected_ = hit;
    selected_->setSelected(true);
    chosen_ = hit->unit();
    // A count picked for the previous soldier is not carried over to the new one.
    slider_->setCurrent(0);
    updateSlider();
}

// The maximum is the room left in the population: 40 of 100 gives 60, while 110 of 100 gives 0
// instead of a negative number. Without a chosen soldier it is 0.
void BarrackDetailInfo::updateSlider() {
    const int32_t room = chosen_ ? std::max(0, role().maxPopulation() - role().population()) : 0;
    slider_->setMax(room);
    updateTexts();
}

// Shows count/maximum and the total cost. At 50 food each, 30 soldiers cost 1500, which is red
// with 1200 food in store and green with exactly 1500. A count of 0 is green whatever the store
// holds.
void BarrackDetailInfo::updateTexts() {
    const int32_t count = slider_->current();
    txSliderCount_->setText(std::to_string(count) + "/" + std::to_string(slider_->max()));
    if (!chosen_) {
        txFood_->setText("0");
        txGold_->setText("0");
        view::utils::TextColour::set(*txFood_, GREEN);
        view::utils::TextColour::set(*txGold_, GREEN);
        return;
    }
    // Widened before the multiplication: 50,000 times 50,000 is 2,500,000,000, more than a 32-bit
    // integer can hold.
    const int64_t food = int64_t{chosen_->trainCostFood} * count;
    const int64_t gold = int64_t{chosen_->trainCostCoin} * count;
    txFood_->setText(std::to_string(food));
    txGold_->setText(std::to_string(gold));
    view::utils::TextColour::set(*txFood_, count != 0 && food > role().food() ? RED : GREEN);
    view::utils::TextColour::set(*txGold_, count != 0 && gold > role().goldCoins() ? RED : GREEN);
}

// Informs and nothing more; the callers carry on with the press. Without a tip layer it stays
// silent.
void BarrackDetailInfo::tellIfFull() const {
    if (role().population() != role().maxPopulation()) return;
    if (auto tips = managers::StageManager::tipLayer())
        tips->addFloatTip(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::POPULATION_FULL).value_or(""));
}

void BarrackDetailInfo::onAdded() {
    // BuildInfoPage::getControlsByID hides the slider when the tutorial asks for the train button;
    // coming back on stage shows it again.
    slider_->setVisible(true);
    // Gives the changed soldier's new record to his card and puts the count back to 0. An event
    // without a unit changes nothing.
    UnitDataCache::getInstance()->addEventListener(UnitDataEvent::UNIT_UPDATE, this, "BarrackDetailInfo.unit", [this](rt::Event& e) {
        const auto& u = static_cast<UnitDataEvent&>(e).unit;
        if (!u) return;
        for (const auto& card : cards_)
            if (card->unit() && card->unit()->id == u->id) card->setUnit(u);
        slider_->setCurrent(0);
        updateTexts();
    });
    city()->addEventListener(events::CityEvent::BARRACK_UPDATE, this, "BarrackDetailInfo.barrack", [this](rt::Event&) { buildCards(); });
    // A change of population or stores alters both the room and the cost colours, so both are
    // worked out again.
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this,
                                                                "BarrackDetailInfo.resource", [this](rt::Event&) { updateSlider(); });
    // onRemoved emptied cards_ and no update was heard off stage, so the cards and the maximum are
    // made afresh.
    buildCards();
    updateSlider();
}

// Undoes onAdded; each removal must use the same event, owner and listener name as there. chosen_
// is kept.
void BarrackDetailInfo::onRemoved() {
    cards_.clear();
    selected_.reset();
    // At the end of the run the caches may be gone already: nothing is made again for this.
    if (UnitDataCache::hasInstance())
        UnitDataCache::getInstance()->removeEventListener(UnitDataEvent::UNIT_UPDATE, this, "BarrackDetailInfo.unit");
    if (model::city::CityDataCache::hasInstance())
        city()->removeEventListener(events::CityEvent::BARRACK_UPDATE, this, "BarrackDetailInfo.barrack");
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this,
                                                                       "BarrackDetailInfo.resource");
}

}  // namespace view::build
