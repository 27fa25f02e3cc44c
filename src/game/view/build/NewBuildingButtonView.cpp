/*
 * Builds the layered picture of one tile and refills it whenever a building id is set. The
 * constructor creates the display parts and fixes their stacking once; setBuildingID then runs
 * redraw, which looks up the type and its level-1 row in the config cache and swaps bitmaps and
 * texts in those same parts. The requirement text is refilled on each redraw, while setShowRequire
 * switches its visibility separately.
 */
#include "view/build/NewBuildingButtonView.h"

#include <algorithm>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"

namespace view::build {

namespace {
using com::mirastel::utils::BitmapNumeric;
using enums::ResourceEnum;
}  // namespace

NewBuildingButtonView::NewBuildingButtonView() {
    setName("NewBuildingButtonView");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txDesc_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txDesc");
    txRequire_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txRequire");
    picture_ = std::make_shared<rt::Bitmap>();
    addChild(picture_);
    timeImage_ = std::make_shared<rt::Bitmap>();
    timeImage_->setX(TIME_X);
    timeImage_->setY(TIME_Y);
    addChild(timeImage_);
    // Icons sit at x 12 and 108, their figures 36 further right at 48 and 144; the 0.7 scale
    // shrinks the bitmaps, not these positions.
    for (auto* s : {&slot1_, &slot2_}) {
        const double x = s == &slot1_ ? SLOT1_X : SLOT2_X;
        s->icon = std::make_shared<rt::Bitmap>();
        s->figure = std::make_shared<rt::Bitmap>();
        s->icon->setX(x);
        s->figure->setX(x + ICON_SPACE);
        for (const auto& b : {s->icon, s->figure}) {
            b->setY(SLOT_Y);
            b->setScaleX(COST_SCALE);
            b->setScaleY(COST_SCALE);
            addChild(b);
        }
    }
    // The requirement line lies over everything else and shows only when asked for.
    txRequire_->setVisible(false);
    // The text's coordinates are relative to the skin, so the skin's offset is added to keep it in
    // place under its new parent: 20 inside a skin at 10 becomes 30.
    const double rx = txRequire_->x() + skin_->x(), ry = txRequire_->y() + skin_->y();
    skin_->removeChild(txRequire_.get());
    txRequire_->setX(rx);
    txRequire_->setY(ry);
    addChild(txRequire_);
}

double NewBuildingButtonView::layoutWidth() const { return skin_->width(); }

bool NewBuildingButtonView::showRequire() const { return txRequire_->visible(); }

void NewBuildingButtonView::setShowRequire(bool show) { txRequire_->setVisible(show); }

void NewBuildingButtonView::setBuildingID(int32_t id) {
    buildingID_ = id;
    redraw();
}

void NewBuildingButtonView::clearSlot(Slot& slot) {
    slot.icon->setBitmapData(nullptr);
    slot.figure->setBitmapData(nullptr);
}

void NewBuildingButtonView::fillSlot(Slot& slot, int32_t resource, int32_t amount) {
    slot.icon->setBitmapData(ResourceEnum::getResourceIcon(resource));
    slot.figure->setBitmapData(BitmapNumeric::generate(std::to_string(amount)));
}

void NewBuildingButtonView::redraw() {
    auto* config = managers::ConfigDataCache::getInstance();
    const auto type = config->getBuildingByID(buildingID_);
    picture_->setBitmapData(type ? ::utils::GameResource::getResourceByID(::utils::GameResource::BUILD_LANDSCAPE_CLASS, type->icon) : nullptr);
    // On a layout 200 wide, a picture 120 wide and 90 high goes to x 40, y -20, which puts its
    // foot at 70.
    if (const auto& data = picture_->bitmapData()) {
        picture_->setX((layoutWidth() - data->width()) / 2);
        picture_->setY(PICTURE_BASE - data->height());
    }
    txDesc_->setText(type ? type->description : std::string());
    txRequire_->setText("");
    // Emptied before the early return below, so that an id without a level-1 row keeps no time or
    // costs of the previous type.
    timeImage_->setBitmapData(nullptr);
    clearSlot(slot1_);
    clearSlot(slot2_);

    const auto row = config->getBuildInfoByIDAndLevel(buildingID_, 1);
    if (!row) return;
    // Id 0 means no prerequisite; an id the config does not know leaves the line empty as well.
    if (row->upgradePrebuilding() != 0) {
        if (auto pre = config->getBuildingByID(row->upgradePrebuilding())) {
            auto text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::UPGRADE_REQUIRE_PREBUILDING).value_or("");
            txRequire_->setText(managers::LanguageManager::fill(
                text, {{"name", pre->name}, {"level", std::to_string(row->upgradePrebuildingLevel())}}));
        }
    }
    // Clamped before the cast, since -1 would wrap to 4294967295 seconds.
    timeImage_->setBitmapData(BitmapNumeric::generate(
        com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(std::max(0, row->upgradeCostTime)))));
    const int32_t gold = row->upgradeCostCoin, stone = row->upgradeCostStone;
    // Gold 100 and stone 50 fill slots 1 and 2; gold 100 alone goes to slot 2; with neither above
    // zero both slots stay empty.
    if (gold > 0 && stone > 0) {
        fillSlot(slot1_, ResourceEnum::GOLDCOIN, gold);
        fillSlot(slot2_, ResourceEnum::STONE, stone);
    } else if (gold > 0) {
        fillSlot(slot2_, ResourceEnum::GOLDCOIN, gold);
    } else if (stone > 0) {
        fillSlot(slot2_, ResourceEnum::STONE, stone);
    }
}

}  // namespace view::build
