/*
 * Runs the upgrade window for one building: setBuilding draws the next level's look, time and
 * costs, and checkPrebuilding decides whether OK is on. Both checks work from nextLevelInfo_, the
 * config row that setBuilding looks up. While the window is on the stage, resource updates rerun
 * checkCost and building updates rerun checkPrebuilding. OK sends the building's position to the
 * CityController and hands over the closing of the window as a callback. The part that differs by
 * building is a separate preview, chosen by building id and shown in detailHolder_.
 */
#include "view/build/UpgradeDetailWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/CityController.h"
#include "enum/BuildingEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/CityEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/city/MapBuilding.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"

namespace view::build {

namespace {
using com::mirastel::utils::BitmapNumeric;
using enums::BuildingEnum;
using model::global::GameConst;

// Adds an empty bitmap on top of what the parent already holds, so the order of the calls is the
// drawing order.
std::shared_ptr<rt::Bitmap> image(rt::Sprite& into, double x, double y) {
    auto b = std::make_shared<rt::Bitmap>();
    b->setX(x);
    b->setY(y);
    into.addChild(b);
    return b;
}
}  // namespace

UpgradeDetailWin::UpgradeDetailWin() {
    setName("UpgradeDetailWin");
    // The whole layout takes the presses, so that nothing under the window reacts while it shows.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
    graphics().endFill();
    body_ = std::make_shared<rt::Sprite>();
    body_->setX(BODY_X);
    body_->setY(BODY_Y);
    addChild(body_);
    skin_ = rt::SkinLibrary::build(SKIN);
    body_->addChild(skin_);
    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    txPrebuilding_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txPrebuilding");
    txPrebuilding_->setMouseEnabled(false);
    txPrebuilding_->setVisible(false);

    buildingView_ = std::make_shared<city::MapBuilding>();
    buildingView_->setIsInWindow(true);
    buildingView_->setShowProgress(false);
    buildingView_->setMouseEnabled(false);
    buildingView_->setMouseChildren(false);
    buildingView_->setScaleX(VIEW_SCALE);
    buildingView_->setScaleY(VIEW_SCALE);
    buildingView_->setX(VIEW_X);
    buildingView_->setY(VIEW_Y);
    body_->addChild(buildingView_);

    titleImage_ = image(*body_, TITLE_X, TITLE_Y);
    timeImage_ = image(*body_, TIME_X, TIME_Y);
    coinImage_ = image(*body_, COIN_X, COST_Y);
    stoneImage_ = image(*body_, STONE_X, COST_Y);

    pbOK_ = com::mirastel::components::core::create<utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbOK_->setName("pbOK");
    pbOK_->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    pbOK_->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbOK_->setDisableStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbOK_->setTextSize(16);
    pbOK_->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbOK_->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::OK).value_or(""));
    pbOK_->setCooldownTime(OK_COOLDOWN);
    pbOK_->setX(OK_X);
    pbOK_->setY(OK_Y);
    body_->addChild(pbOK_);

    // The preview lies over the window's own elements; it takes no presses.
    detailHolder_ = std::make_shared<rt::Sprite>();
    detailHolder_->setX(DETAIL_X);
    detailHolder_->setY(DETAIL_Y);
    body_->addChild(detailHolder_);

    addEventListener(rt::MouseEvent::CLICK, this, "UpgradeDetailWin.onClick", [this](rt::Event& e) { onClick(e); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "UpgradeDetailWin.added", [this](rt::Event&) { onAdded(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "UpgradeDetailWin.removed", [this](rt::Event&) { onRemoved(); });
}

// Takes the cache listeners off even if the window is destroyed without leaving the stage first,
// since their handlers capture this.
UpgradeDetailWin::~UpgradeDetailWin() { onRemoved(); }

void UpgradeDetailWin::setBuilding(protocol::city::BuildingPtr b) {
    building_ = std::move(b);
    // Dropped before the new lookup, so the checks never work with the previous building's row.
    nextLevelInfo_.reset();
    timeImage_->setBitmapData(nullptr);
    coinImage_->setBitmapData(nullptr);
    stoneImage_->setBitmapData(nullptr);
    if (!building_) {
        buildingView_->setBuilding(nullptr);
        titleImage_->setBitmapData(nullptr);
        return;
    }
    const auto& b0 = *building_;
    // The level is raised on a clone, because building_ is shared with whoever passed it in.
    auto next = b0.clone();
    next->level = b0.level + 1;
    buildingView_->setFlag(b0.id == BuildingEnum::WALL ? BuildingEnum::PART_WALL_VIEW : "");
    buildingView_->setBuilding(next);
    titleImage_->setBitmapData(BitmapNumeric::generate("Lv" + std::to_string(b0.level) + "\u2192Lv" + std::to_string(b0.level + 1)));

    nextLevelInfo_ = managers::ConfigDataCache::getInstance()->getBuildInfoByIDAndLevel(b0.id, b0.level + 1);
    if (nextLevelInfo_) {
        const auto& row = *nextLevelInfo_;
        // A negative time is lifted to 0 before the cast; -1 would otherwise become 4294967295
        // seconds.
        timeImage_->setBitmapData(
            BitmapNumeric::generate(com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(std::max(0, row.upgradeCostTime)))));
        // A cost of 0 draws no figure, and the bitmap stays empty from the reset above.
        if (row.upgradeCostCoin > 0) coinImage_->setBitmapData(BitmapNumeric::generate(std::to_string(row.upgradeCostCoin)));
        if (row.upgradeCostStone > 0) stoneImage_->setBitmapData(BitmapNumeric::generate(std::to_string(row.upgradeCostStone)));
        checkCost();
    }
    // At the top level nothing can be sent: OK is off and no prerequisite is asked for.
    checkPrebuilding();

    if (detail_) detail_->remove();
    detail_ = BuildingEnum::getUpgradeDetailByID(b0.id);
    if (detail_) {
        // The preview gets the current record, not the raised clone: the tavern and town hall
        // previews add one level themselves and would otherwise show one level too far.
        detail_->setBuilding(building_);
        detail_->show(detailHolder_.get());
    }
}

// Only colours the figures; a cost beyond the stock does not switch OK off. A cost of 500 is red
// with 499 in stock and normal with 500.
void UpgradeDetailWin::checkCost() {
    if (!nextLevelInfo_) return;
    const auto* role = model::role::RoleDataCache::getInstance();
    coinImage_->setColorTransform(nextLevelInfo_->upgradeCostCoin > role->goldCoins() ? GameConst::RED_COLOR : GameConst::NORMAL_COLOR);
    stoneImage_->setColorTransform(nextLevelInfo_->upgradeCostStone > role->stone() ? GameConst::RED_COLOR : GameConst::NORMAL_COLOR);
}

// Sets both the button and the requirement text on each path, so a rerun after a building update
// can undo an earlier refusal.
void UpgradeDetailWin::checkPrebuilding() {
    if (!nextLevelInfo_) {
        pbOK_->setEnabled(false);
        txPrebuilding_->setVisible(false);
        return;
    }
    const int32_t pre = nextLevelInfo_->upgradePrebuilding();
    // A prerequisite id of 0 means there is none, and OK is switched on below.
    if (pre != 0) {
        const auto row = managers::ConfigDataCache::getInstance()->getBuildingByID(pre);
        // An id without a config row is looked up in the city as it stands, and the text then gets
        // an empty name.
        const auto top = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(row ? row->id : pre);
        const int32_t need = nextLevelInfo_->upgradePrebuildingLevel();
        // Having no such building counts as too low. With a required level of 5, level 4 is
        // refused and level 5 passes.
        if (!top || top->level < need) {
            pbOK_->setEnabled(false);
            auto text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::UPGRADE_REQUIRE_PREBUILDING).value_or("");
            txPrebuilding_->setText(
                managers::LanguageManager::fill(text, {{"name", row ? row->name : std::string()}, {"level", std::to_string(need)}}));
            txPrebuilding_->setVisible(true);
            return;
        }
    }
    pbOK_->setEnabled(true);
    txPrebuilding_->setVisible(false);
}

void UpgradeDetailWin::onClick(rt::Event& e) {
    // The target may be an element inside a button, so the walk goes up the parents until a button
    // matches or the window itself is reached. A target that is no display object ends it at once.
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != this; t = t->parent()) {
        if (t == pbOK_.get()) {
            // Without a building there is no position to send, so the press does nothing.
            if (!building_) return;
            controller::CityController::getInstance()->requestLevelup(building_->position, [this] {
                if (auto layer = managers::StageManager::uiLayer()) layer->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
            });
            return;
        }
        if (t == pbClose_.get()) {
            if (auto layer = managers::StageManager::uiLayer()) layer->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
            return;
        }
    }
}

void UpgradeDetailWin::onAdded() {
    model::city::CityDataCache::getInstance()->addEventListener(events::CityEvent::BUILDING_UPDATE, this, "UpgradeDetailWin.prebuilding",
                                                                [this](rt::Event&) {
                                                                    // Before a building is set, and at the top level,
                                                                    // there is no row, and the button is left as it is.
                                                                    if (nextLevelInfo_) checkPrebuilding();
                                                                });
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "UpgradeDetailWin.cost",
                                                                [this](rt::Event&) { checkCost(); });
}

void UpgradeDetailWin::onRemoved() {
    // The destructor comes through here too, so each cache is asked for only if it exists. The
    // event, owner and name must match those in onAdded for the listener to be found.
    if (model::city::CityDataCache::hasInstance())
        model::city::CityDataCache::getInstance()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "UpgradeDetailWin.prebuilding");
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "UpgradeDetailWin.cost");
}

// Answers for the OK button alone; every other id gives null.
rt::DisplayObjectPtr UpgradeDetailWin::getControlsByID(int32_t id) {
    return id == enums::GuideControlsEnum::UPDATEDETAIL_PBOK ? std::static_pointer_cast<rt::DisplayObject>(pbOK_) : nullptr;
}

// Switches only the presses on the close button; OK is not affected.
void UpgradeDetailWin::setScrollEnabled(bool enabled) { pbClose_->setMouseEnabled(enabled); }

}  // namespace view::build
