/*
 * Builds the research panel from its skin and keeps it in step with the city and unit caches while
 * it is on stage. Arriving on stage subscribes to the caches and draws everything; leaving it
 * stops the timer and unsubscribes. A card click only changes the selection and the cost shown,
 * while OK, cancel and quick finish send requests through UnitController. The panel does not
 * change its own state after a request: the caches' events lead back into drawResearch and
 * buildCards. Between events a one-second timer moves the bar on locally.
 */
#include "view/build/ScienceDetailInfo.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/TransparentProgressBar.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/UnitController.h"
#include "enum/BuildingEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/CityEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/config/building/BarrackVo.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/GreenButton.h"
#include "view/layers/TipLayer.h"
#include "view/unit/ResearchCard.h"
#include "view/unit/UnitIcon.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"
#include "view/utils/TextColour.h"

namespace view::build {
namespace {

using model::unit::UnitDataCache;
using model::unit::UnitDataEvent;

model::city::CityDataCache* city() { return model::city::CityDataCache::getInstance(); }

}  // namespace

// Wires up the controls and the stage listeners but reads no game data. The cache listeners wait
// for onAdded, so a panel that was built but never shown does not react to cache events.
ScienceDetailInfo::ScienceDetailInfo() {
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("ScienceDetailInfo");
    viewComponent_ = skin_;
    txMaxLevel_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txMaxLevel");
    txTime_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTime");
    txFood_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txResourceFood");
    mcProgressBackground_ = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, "mcProgressBackground");
    mcProgressBarSkin_ = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, "mcProgressBarSkin");
    pbCancel_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbCancel");
    pbFinish_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbFinishUpdataNow");

    bar_ = com::mirastel::components::core::create<com::mirastel::components::progressBar::TransparentProgressBar>();
    bar_->setName("mcProgressBar");
    bar_->setX(mcProgressBackground_->x() + 5.5);
    bar_->setY(mcProgressBackground_->y() + 5.5);
    bar_->setMouseEnabled(false);
    // Inserted at the index of mcProgressBarSkin, which moves up by one, so the skin's frame is
    // drawn over the bar.
    skin_->addChildAt(bar_, skin_->getChildIndex(mcProgressBarSkin_.get()));

    icon_ = std::make_shared<unit::UnitIcon>();
    icon_->setScaleX(0.8);
    icon_->setScaleY(0.8);
    icon_->setX(580);
    icon_->setY(200);
    skin_->addChild(icon_);

    pane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    pane_->setName("researchList");
    // The page is 320 * 0.6 = 192 wide, the width scaled by the same factor as the cards.
    pane_->setPageSize(rt::Point{320 * CARD_SCALE, 290});
    pane_->setSpace(CARD_SPACE);
    pane_->setX(30);
    pane_->setY(44);
    // One listener on the pane serves all the cards; onCardClick works out which one was hit.
    // Cards can therefore be added or dropped without touching any listener.
    pane_->addEventListener(rt::MouseEvent::CLICK, this, "ScienceDetailInfo.card", [this](rt::Event& e) { onCardClick(e); });
    skin_->addChild(pane_);

    pbOK_ = GreenButton::make(enums::InternalLanguageEnum::OK, "pbOK", 760, 120);
    skin_->addChild(pbOK_);
    // Does nothing until a card holding a unit is selected. The id sent is that of the card's
    // present unit, not of its next level.
    pbOK_->addEventListener(rt::MouseEvent::CLICK, this, "ScienceDetailInfo.ok", [this](rt::Event&) {
        if (selected_ && selected_->unit()) controller::UnitController::getInstance()->requestResearch(selected_->unit()->id, [] {});
    });
    // The click only asks. cancelResearch runs from the confirm window's yes, and without a tip
    // layer nothing happens at all.
    pbCancel_->addEventListener(rt::MouseEvent::CLICK, this, "ScienceDetailInfo.cancel", [this](rt::Event&) {
        auto tips = managers::StageManager::tipLayer();
        if (!tips) return;
        tips->showConfirmWin(
            managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::CANCEL_UPGRADE_CONFIRM).value_or(""),
            rt::Callback::of(this, "ScienceDetailInfo.cancelYes", [] { controller::UnitController::getInstance()->cancelResearch(); }));
    });
    pbFinish_->addEventListener(rt::MouseEvent::CLICK, this, "ScienceDetailInfo.finish",
                                [](rt::Event&) { controller::UnitController::getInstance()->quickFinishResearch(); });

    pbFinish_->setVisible(false);
    txMaxLevel_->setVisible(false);
    showBar(false);

    // Only the skin's own arrival counts. An event whose target is some child is passed over,
    // otherwise onAdded would run for it as well. The removal listener below filters in the same
    // way.
    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "ScienceDetailInfo.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ScienceDetailInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

// The timer table may be gone at the end of the run; a panel leaves its timer with the screen.
ScienceDetailInfo::~ScienceDetailInfo() { detach(); }

// Makes a new callback on each call. The owner and the key string identify it, so the one passed
// to removeTimeCall matches the one added earlier. ticking() looks up the same pair, so the string
// must stay equal in both places.
rt::Callback ScienceDetailInfo::tick() {
    return rt::Callback::of(this, "ScienceDetailInfo.tick", [this] { onTick(); });
}

bool ScienceDetailInfo::ticking() const {
    return managers::HeartbeatManager::hasTimeCall(rt::CallbackKey{this, "ScienceDetailInfo.tick"});
}

// Brings the card list in line with the config and the player's buildings. The row for
// FULL_LIST_LEVEL decides how many cards exist and in which order; the player's best barracks
// decides how many of them, from the front, are enabled. With 12 categories in the full row and 5
// in the player's, cards 0 to 4 are enabled and 5 to 11 are not. This goes by count alone, so it
// relies on both rows listing the categories in the same order. A missing barracks or row enables
// none.
void ScienceDetailInfo::buildCards() {
    const auto science = city()->getTopLevelBuildingByID(enums::BuildingEnum::SCIENCE_CENTER);
    const int32_t s = science ? science->level : 0;
    const auto barrack = city()->getTopLevelBuildingByID(enums::BuildingEnum::BARRACK);
    size_t t = 0;
    if (barrack && barrack->level > 0)
        if (const auto row = config->getBarrackByLevel(barrack->level)) t = row->canTrainUnits.size();
    const auto full = config->getBarrackByLevel(FULL_LIST_LEVEL);
    const size_t n = full ? full->canTrainUnits.size() : 0;
    // Existing cards are kept and only the shortfall is created, so selected_ still points at a
    // card in the list after a rebuild.
    while (cards_.size() < n) {
        auto card = std::make_shared<unit::ResearchCard>();
        card->setScaleX(CARD_SCALE);
        card->setScaleY(CARD_SCALE);
        cards_.push_back(card);
    }
    if (cards_.size() > n) {
        // A selected card among those about to be cut is let go first, so selected_ never refers
        // to a card outside cards_.
        if (selected_ && std::find(cards_.begin() + static_cast<long>(n), cards_.end(), selected_) != cards_.end()) selected_.reset();
        cards_.resize(n);
    }
    auto list = std::make_shared<utils::ItemList>();
    for (size_t i = 0; i < n; ++i) {
        auto unit = UnitDataCache::getInstance()->getUnitDetailByCategory(full->canTrainUnits[i]);
        if (cards_[i]->unit() != unit) cards_[i]->setUnit(unit);
        cards_[i]->setScienceLevel(s);
        cards_[i]->setEnabled(i < t);
        list->push_back(cards_[i]);
    }
    pane_->setItemList(list);
}

// Climbs from the clicked object through its parents until it meets a card or reaches the pane,
// since the target may be a part inside a card. A click on the space between cards finds none and
// leaves the selection as it was.
void ScienceDetailInfo::onCardClick(rt::Event& e) {
    std::shared_ptr<unit::ResearchCard> hit;
    for (auto* target = dynamic_cast<rt::DisplayObject*>(e.target()); target && target != pane_.get() && !hit;
         target = target->parent())
        for (const auto& card : cards_)
            if (card.get() == target) hit = card;
    if (!hit) return;
    if (selected_) selected_->setSelected(false);
    selected_ = hit;
    selected_->setSelected(true);
    drawCost(hit->nextLevelUnit());
}

// Shows the price of the next level. A null next means there is no higher level: the texts are
// emptied and OK gives way to the max level label.
void ScienceDetailInfo::drawCost(const std::shared_ptr<const model::config::unit::UnitTypeVo>& next) {
    if (!next) {
        txMaxLevel_->setVisible(true);
        pbOK_->setVisible(false);
        txFood_->setText("");
        txTime_->setText("");
        return;
    }
    const int32_t food = next->upgradeCostFood;
    txFood_->setText(food > 0 ? std::to_string(food) : "");
    // Red only when the player has less than the cost: for a cost of 500, 499 food gives red and
    // 500 gives white. A cost of zero shows no number.
    view::utils::TextColour::set(*txFood_, food > 0 && model::role::RoleDataCache::getInstance()->food() < food ? RED : WHITE);
    // The time is held at zero or above before the cast, because a negative number would turn into
    // a huge unsigned one.
    txTime_->setText(com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(std::max(0, next->upgradeCostTime))));
    pbOK_->setVisible(true);
    txMaxLevel_->setVisible(false);
}

// Switches the parts of the running research together. Quick finish is only hidden here, never
// shown; drawResearch shows it once the bar has been set up.
void ScienceDetailInfo::showBar(bool on) {
    bar_->setVisible(on);
    mcProgressBackground_->setVisible(on);
    mcProgressBarSkin_->setVisible(on);
    pbCancel_->setVisible(on);
    if (!on) pbFinish_->setVisible(false);
}

// Redraws the running research from the unit cache. upgradeID is the unit being researched and the
// id after it is the result, so icon, level and duration come from the row of upgradeID + 1. An id
// of 0, or no such row, counts as no research: the bar is hidden, the icon cleared and the timer
// stopped.
void ScienceDetailInfo::drawResearch() {
    auto* units = UnitDataCache::getInstance();
    const auto researched = config->getUnitByID(units->upgradeID() + 1);
    if (units->upgradeID() == 0 || !researched) {
        showBar(false);
        icon_->setIcon(0);
        icon_->setLevel(0);
        managers::HeartbeatManager::removeTimeCall(tick());
        return;
    }
    showBar(true);
    icon_->setIcon(researched->animation);
    icon_->setLevel(researched->level);
    // Worked out in 64 bits so that the subtraction cannot overflow. With a start of 1000 and a
    // server time of 1090 the bar begins at 90.
    const int64_t elapsed = int64_t{model::global::ServerTimeData::currentSeverSeconds()} - units->upgradeTime();
    bar_->setTextScale(1);
    bar_->setSize(150, 25);
    bar_->setPadding(0);
    bar_->setTextAlign("left");
    bar_->setShowMax(false);
    bar_->setShowAsTime(true);
    bar_->setMax(researched->upgradeCostTime);
    // A start after the client's clock (the two clocks drift) counts as just begun.
    bar_->setCurrent(static_cast<int>(std::clamp<int64_t>(elapsed, 0, INT32_MAX)));
    // Removed before it is added again, so repeated redraws never leave two timers that would
    // count double. Off stage none is started.
    managers::HeartbeatManager::removeTimeCall(tick());
    if (skin_->stage()) managers::HeartbeatManager::addTimeCall(TICK_MS, tick());
    pbFinish_->setVisible(true);
    buildCards();
}

// Adds one second per call without asking the server. With a maximum of 60, the call that moves 59
// to 60 also removes the timer, and the full bar stays until the next cache event. A research
// already past its time is stopped on the first call.
void ScienceDetailInfo::onTick() {
    if (bar_->current() < bar_->max()) bar_->setCurrent(bar_->current() + 1);
    if (bar_->current() >= bar_->max()) managers::HeartbeatManager::removeTimeCall(tick());
}

// Nothing was listened to while off stage, so everything is drawn afresh. The cost comes after
// buildCards, which may have dropped the selection or given the card another unit.
void ScienceDetailInfo::onAdded() {
    city()->addEventListener(events::CityEvent::BUILDING_UPDATE, this, "ScienceDetailInfo.building", [this](rt::Event&) { buildCards(); });
    buildCards();
    if (selected_) drawCost(selected_->nextLevelUnit());
    auto* units = UnitDataCache::getInstance();
    units->addEventListener(UnitDataEvent::UNIT_UPGRADE_INFO, this, "ScienceDetailInfo.research", [this](rt::Event&) { drawResearch(); });
    units->addEventListener(UnitDataEvent::UNIT_ADDED, this, "ScienceDetailInfo.unitAdded", [this](rt::Event&) { drawResearch(); });
    drawResearch();
}

// The timer is removed here and not in detach, because the destructor calls detach too and must
// not touch the timer table.
void ScienceDetailInfo::onRemoved() {
    managers::HeartbeatManager::removeTimeCall(tick());
    detach();
}

// The event names and keys must match those used in onAdded, or a listener would stay behind
// holding a pointer to this panel.
void ScienceDetailInfo::detach() {
    // At the end of the run the caches may be gone already: nothing is made again for this.
    if (model::city::CityDataCache::hasInstance())
        city()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "ScienceDetailInfo.building");
    if (!UnitDataCache::hasInstance()) return;
    auto* units = UnitDataCache::getInstance();
    units->removeEventListener(UnitDataEvent::UNIT_UPGRADE_INFO, this, "ScienceDetailInfo.research");
    units->removeEventListener(UnitDataEvent::UNIT_ADDED, this, "ScienceDetailInfo.unitAdded");
}

}  // namespace view::build
