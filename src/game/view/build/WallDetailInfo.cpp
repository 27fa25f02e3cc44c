/*
 * Builds the wall panel once in the constructor and refills it through updateView, which runs when
 * the skin comes onto the stage and again on each ARMY_UPDATE of the army cache. The cache
 * listener exists only between onAdded and onRemoved, so a panel off the stage does not redraw
 * from it. Row taps and the retreat button change nothing in the panel themselves: they ask for
 * confirmation, then call the army controller. The change shows up with the next army update.
 */
#include "view/build/WallDetailInfo.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/ArmyController.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/config/building/WallVo.h"
#include "model/hero/HeroVo.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/army/ArmyHeroItem.h"
#include "view/build/GreenButton.h"
#include "view/build/WallUpgradeDetail.h"
#include "view/layers/TipLayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace view::build {
namespace {

using model::army::ArmyDataCache;
// The listener is known by owner and key together, so onAdded and onRemoved must use the same
// pair.
constexpr const char* ARMY_KEY = "WallDetailInfo.armyUpdate";

// An id with no string gives an empty text, so callers need not test for a missing entry.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// Without a tip layer no question appears and yes is dropped; the action is never run unconfirmed.
void ask(int32_t textId, const void* owner, const char* key, std::function<void()> yes) {
    if (auto tips = managers::StageManager::tipLayer()) tips->showConfirmWin(text(textId), rt::Callback::of(owner, key, std::move(yes)));
}

}  // namespace

WallDetailInfo::WallDetailInfo() {
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("WallDetailInfo");
    viewComponent_ = skin_;
    txDefense_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txDefense");
    txTime_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTime");

    // Despite its name this is a bitmap: updateView draws the soldier count into it as digit
    // images.
    txUnitCount_ = std::make_shared<rt::Bitmap>();
    txUnitCount_->setX(200);
    txUnitCount_->setY(94);
    skin_->addChild(txUnitCount_);
    for (int i = 0; i < HEAD_SLOTS; ++i) {
        auto head = std::make_shared<rt::Bitmap>();
        head->setName("headImgs" + std::to_string(i));
        head->setScaleX(HEAD_SCALE);
        head->setScaleY(HEAD_SCALE);
        // With HEAD_SPACE 90 the five heads stand at x 30, 120, 210, 300 and 390.
        head->setX(30 + HEAD_SPACE * i);
        head->setY(130);
        skin_->addChild(head);
        heads_[static_cast<size_t>(i)] = head;
    }

    pane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    pane_->setName("armyList");
    pane_->setPageSize(rt::Point{400, 230});
    pane_->setSpace(100);
    pane_->setPadding(10);
    pane_->setLeading(10);
    pane_->setX(560);
    pane_->setY(40);
    pane_->addEventListener(rt::MouseEvent::CLICK, this, "WallDetailInfo.row", [this](rt::Event& e) { onRowClick(e); });
    skin_->addChild(pane_);

    pbRetreat_ = GreenButton::make(enums::InternalLanguageEnum::RETREAT, "pbRetreat", 200, 250);
    skin_->addChild(pbRetreat_);
    pbRetreat_->addEventListener(rt::MouseEvent::CLICK, this, "WallDetailInfo.retreat", [this](rt::Event&) {
        // The answer's callback captures nothing, so it does not depend on the panel still
        // existing.
        ask(enums::InternalLanguageEnum::REMOVE_WALL_ARMY, this, "WallDetailInfo.leave",
            [] { controller::ArmyController::getInstance()->leaveWall(); });
    });

    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "WallDetailInfo.added", [this](rt::Event& e) {
        // An event whose target is some child is ignored. The cast brings the skin to the type of
        // e.target() before the pointers are compared.
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "WallDetailInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

// The cache listener captures this, so it has to go even if the panel is destroyed while still on
// the stage.
WallDetailInfo::~WallDetailInfo() { onRemoved(); }

void WallDetailInfo::updateView() {
    BaseBuildingDetailInfo::updateView();
    // If the base holds no wall row, the texts, the soldier count and the heads keep their last
    // state; the army list below is still rebuilt.
    if (const auto* row = dynamic_cast<const model::config::building::WallVo*>(buildingInfo_.get())) {
        txDefense_->setText(WallUpgradeDetail::bonusLine(row->attackBonus, row->defenseBonus));
        txTime_->setText(WallUpgradeDetail::warningText(row->earlyWarningTime));
        txUnitCount_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(getDefenseUnitCount())));
    }
    const auto armies = ArmyDataCache::getInstance()->armyList();
    while (rows_.size() < armies.size()) rows_.push_back(std::make_shared<army::ArmyHeroItem>());
    // Row views are reused between refreshes: with three rows and two armies the third is cut off,
    // with four armies one more is made. After this rows_[i] belongs to armies[i].
    rows_.resize(armies.size());
    auto list = std::make_shared<utils::ItemList>();
    for (size_t i = 0; i < armies.size(); ++i) {
        rows_[i]->setArmy(armies[i]);
        list->push_back(rows_[i]);
    }
    pane_->setItemList(list);
}

// Not a plain getter: it clears the heads first, so with no army in the wall the head row ends up
// blank and the result is 0.
int32_t WallDetailInfo::getDefenseUnitCount() {
    for (const auto& head : heads_) head->setBitmapData(nullptr);
    int64_t count = 0;
    for (const auto& army : ArmyDataCache::getInstance()->armyList()) {
        if (!army || army->status != enums::HeroStatusEnum::STAY_IN_WALL) continue;
        // A hero beyond the last head slot is neither drawn nor counted. A null hero leaves its
        // own slot blank and the later ones keep their places.
        for (size_t slot = 0; slot < heads_.size() && slot < army->heroList.size(); ++slot) {
            const auto& hero = army->heroList[slot];
            if (!hero) continue;
            count += hero->unitCount();
            heads_[slot]->setBitmapData(
                ::utils::GameResource::getResourceByName(::utils::GameResource::HERO_HEADIMG_CLASS, hero->headResource));
        }
        break;
    }
    // The sum is kept in 64 bits and capped, so a huge total shows as INT32_MAX instead of
    // wrapping to a negative number.
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

void WallDetailInfo::onRowClick(rt::Event& e) {
    // A click that ends a drag of the list is not a choice of a row.
    if (pane_->isDrag()) return;
    // The target may be a part deep inside a row, so the walk goes up through the parents until it
    // meets a row, or stops at the pane.
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != pane_.get(); t = t->parent()) {
        for (const auto& row : rows_) {
            if (row.get() != t || !row->army()) continue;
            // The index is copied now because an army update may give the row another army while
            // the question is open.
            const int32_t index = row->army()->index();
            ask(enums::InternalLanguageEnum::REPLACE_WALL_ARMY, this, "WallDetailInfo.stay",
                [index] { controller::ArmyController::getInstance()->stayIntoWall(index); });
            return;
        }
    }
}

void WallDetailInfo::onAdded() {
    ArmyDataCache::getInstance()->addEventListener(model::army::ArmyEvent::ARMY_UPDATE, this, ARMY_KEY, [this](rt::Event&) { updateView(); });
    // Catches up with army changes that came while the panel was not listening.
    updateView();
}

void WallDetailInfo::onRemoved() {
    // At the end of the run the army cache may be gone already: nothing is made again for this.
    if (ArmyDataCache::hasInstance())
        ArmyDataCache::getInstance()->removeEventListener(model::army::ArmyEvent::ARMY_UPDATE, this, ARMY_KEY);
}

}  // namespace view::build
