/*
 * Builds the panel once on its skin and keeps it filled from two sources: the unlock tiles follow
 * the building through updateView, while the caps and stars follow the role cache through its
 * events. The cache listeners are added in onAdded and taken off in onRemoved, so onAdded also
 * draws everything once to catch up with changes made while the panel was off the stage.
 */
#include "view/build/TownHallDetailInfo.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/ShopController.h"
#include "enum/BuildingEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/king/StarLevelIcon.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace view::build {
namespace {
using model::global::GameConst;
model::role::RoleDataCache* role() { return model::role::RoleDataCache::getInstance(); }
constexpr double CAP_X = 560, CAP_Y = 40, CAP_SPACE = 44;
}  // namespace

TownHallDetailInfo::TownHallDetailInfo() {
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("TownHallDetailInfo");
    viewComponent_ = skin_;
    txStarCost_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txStarCost");
    txSpeed_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txSpeed");
    for (int i = 0; i < 4; ++i) {
        auto cap = std::make_shared<rt::Bitmap>();
        cap->setX(CAP_X);
        // The caps stand 44 apart, at y 40, 84, 128 and 172.
        cap->setY(CAP_Y + CAP_SPACE * i);
        skin_->addChild(cap);
        caps_.push_back(cap);
    }
    starIcon_ = std::make_shared<king::StarLevelIcon>();
    starIcon_->setY(STAR_Y);
    skin_->addChild(starIcon_);

    pbBuyStar_ = com::mirastel::components::core::create<utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbBuyStar_->setName("pbBuyStar");
    pbBuyStar_->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    pbBuyStar_->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbBuyStar_->setDisableStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbBuyStar_->setTextSize(16);
    pbBuyStar_->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbBuyStar_->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::BUY_STAR_LEVEL).value_or(""));
    pbBuyStar_->setX(190);
    pbBuyStar_->setY(225);
    skin_->addChild(pbBuyStar_);
    pbBuyStar_->addEventListener(rt::MouseEvent::CLICK, this, "TownHallDetailInfo.buyStar", [](rt::Event&) {
        // A press made before the guide has reached this step is ignored.
        if (role()->guideStep() < enums::GuideStepEnum::BACK_CITY) return;
        controller::ShopController::getInstance()->buyStar();
    });

    pane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    pane_->setPageSize(rt::Point{TILE_SPACE * TILES_PER_ROW, 240});
    pane_->setSpace(TILE_SPACE);
    pane_->setX(680);
    pane_->setY(40);
    skin_->addChild(pane_);

    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "TownHallDetailInfo.added", [this](rt::Event& e) {
        // Only the skin's own event counts; one whose target is a child is ignored.
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "TownHallDetailInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

// The handlers capture this, so they are removed here too, in case the panel is destroyed while
// still on the stage.
TownHallDetailInfo::~TownHallDetailInfo() {
    role()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "TownHallDetailInfo.caps");
    role()->removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "TownHallDetailInfo.stars");
}

void TownHallDetailInfo::updateView() {
    BaseBuildingDetailInfo::updateView();
    updateUnlocks();
}

void TownHallDetailInfo::updateUnlocks() {
    const managers::ConfigDataCache::BuildingList* rows = nullptr;
    // With no building, or one with id 0, rows stays null, which leads to no tiles and an empty
    // list rather than the old tiles staying in the pane. Otherwise a town hall at level 4 asks
    // for what needs level 5.
    if (building_ && building_->id != 0)
        rows = config->getUnlockBuildings(enums::BuildingEnum::TOWN_HALL, building_->level + 1);
    const size_t n = rows ? rows->size() : 0;
    while (tiles_.size() < n) tiles_.push_back(std::make_shared<TownHallUpgradeUnlockItem>());
    // After the loop above only shrinking is left: going from 7 rows to 4 drops the last three
    // tiles, while the first four are kept and refilled below.
    tiles_.resize(n);
    auto list = std::make_shared<utils::ItemList>();
    std::shared_ptr<rt::Sprite> line;
    for (size_t i = 0; i < n; ++i) {
        tiles_[i]->setUnlockBuilding((*rows)[i]);
        // Every third tile opens a new line: 7 rows open lines at i = 0, 3 and 6, the last with a
        // single tile. As i = 0 opens one, line is set before its first addChild.
        if (i % TILES_PER_ROW == 0) {
            line = std::make_shared<rt::Sprite>();
            list->push_back(line);
        }
        tiles_[i]->setX(TILE_SPACE * static_cast<double>(i % TILES_PER_ROW));
        tiles_[i]->setY(0);
        line->addChild(tiles_[i]);
    }
    pane_->setItemList(list);
}

void TownHallDetailInfo::updateStars() {
    const auto king = config->getKingDataByLevel(role()->level());
    if (!king) {
        starIcon_->setLevel(0, 0);
        return;
    }
    starIcon_->setLevel(role()->star(), king->maxStarLevel);
    // Must follow setLevel, since it needs the width of the new bitmap: a row 100 wide starts at x
    // 140, half its width left of 190.
    starIcon_->setX(STAR_CENTRE_X - (starIcon_->bitmapData() ? starIcon_->bitmapData()->width() / 2.0 : 0));
    // Three stars out of five cost 2 times DIAMONDS_PER_STAR; a full row gives 0.
    txStarCost_->setText(std::to_string((role()->maxStar() - role()->star()) * controller::ShopController::DIAMONDS_PER_STAR));
    // The text gets the part above 100: a build speed of 115 shows 15, and 100 shows 0.
    txSpeed_->setText(managers::LanguageManager::fill(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::CITY_BUILD_SPEED).value_or(""),
        {{"speed", std::to_string(role()->buildSpeed() - 100)}}));
}

// The array follows the order promised by capImages. The loop is bounded by caps_, so the
// constructor's bitmap count and this array must change together; a fifth bitmap alone would read
// past the end.
void TownHallDetailInfo::updateCaps() {
    const int32_t values[] = {role()->maxFood(), role()->maxStone(), role()->maxGoldCoins(), role()->maxPopulation()};
    for (size_t i = 0; i < caps_.size(); ++i)
        caps_[i]->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(values[i])));
}

void TownHallDetailInfo::clearCaps() {
    for (const auto& cap : caps_) cap->setBitmapData(nullptr);
}

void TownHallDetailInfo::onAdded() {
    role()->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "TownHallDetailInfo.caps", [this](rt::Event&) { updateCaps(); });
    role()->addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "TownHallDetailInfo.stars", [this](rt::Event&) { updateStars(); });
    updateUnlocks();
    updateCaps();
    updateStars();
}

void TownHallDetailInfo::onRemoved() {
    role()->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "TownHallDetailInfo.caps");
    role()->removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "TownHallDetailInfo.stars");
    // The figures are dropped while the panel is off the stage; onAdded draws them again.
    clearCaps();
}

}  // namespace view::build
