/*
 * Creates the row's parts once and refills them for each report, so one row can show several
 * reports in turn. Setting a report stores it and redraws at once: null empties the row, while
 * anything else sends the texts, losses and resources through BattleResultParts and builds new
 * drop icons for the pane. The report is shared, not copied, so later changes to it appear only
 * when it is set again.
 */
#include "view/cardBattle/PVEBattleResultDetailItem.h"

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "enum/BattleResultEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "view/cardBattle/BattleResultParts.h"
#include "view/item/EquipIcon.h"
#include "view/utils/HSwipePane.h"

namespace view::cardBattle {
namespace {
constexpr double LOST_X = 40, LOST_Y = 96;
constexpr double RESOURCE_X = 180, RESOURCE_Y = 214;
constexpr double DROP_X = 180, DROP_Y = 290;
constexpr double DROP_SCALE = 0.7;
}  // namespace

rt::BitmapDataPtr PVEBattleResultDetailItem::WIN_BG() {
    return rt::AssetLibrary::getBitmap("com.mirastel.ui.battleResult.BattleWinBackground");
}
rt::BitmapDataPtr PVEBattleResultDetailItem::LOSE_BG() {
    return rt::AssetLibrary::getBitmap("com.mirastel.ui.battleResult.BattleLoseBackground");
}

PVEBattleResultDetailItem::PVEBattleResultDetailItem() {
    setName("PVEBattleResultDetailItem");
    background_ = std::make_shared<rt::Bitmap>(WIN_BG());
    // Added first so that the skin and the parts added after it are drawn on top.
    addChild(background_);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txTitle_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTitle");
    txTime_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTime");
    rt::SkinLibrary::child<rt::TextField>(*skin_, "txResourceGet");
    rt::SkinLibrary::child<rt::TextField>(*skin_, "txItems");
    pbReplay_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbReplay");

    lostUnits_ = std::make_shared<rt::Sprite>();
    lostUnits_->setX(LOST_X);
    lostUnits_->setY(LOST_Y);
    lostUnits_->setMouseChildren(false);
    addChild(lostUnits_);
    resources_ = std::make_shared<rt::Sprite>();
    resources_->setX(RESOURCE_X);
    resources_->setY(RESOURCE_Y);
    resources_->setMouseChildren(false);
    addChild(resources_);
    drops_ = com::mirastel::components::core::create<utils::HSwipePane>();
    drops_->setPageSize(rt::Point{DROP_PANE_WIDTH, DROP_PANE_HEIGHT});
    drops_->setSpace(DROP_SPACE);
    drops_->setX(DROP_X);
    drops_->setY(DROP_Y);
    addChild(drops_);
}

// There is no check for an unchanged report; setting the same one again is a full redraw.
void PVEBattleResultDetailItem::setBattleResult(std::shared_ptr<model::cardBattle::PVEBattleReportVo> report) {
    battleResult_ = std::move(report);
    redraw();
}

void PVEBattleResultDetailItem::redraw() {
    auto items = std::make_shared<utils::ItemList>();
    // Clears the texts, losses, resources and drops, but leaves the background as the last report
    // set it, or as the win picture on a new row.
    if (!battleResult_) {
        txTitle_->setText("");
        txTime_->setText("");
        lostUnits_->removeChildren();
        resources_->removeChildren();
        drops_->setItemList(items);
        return;
    }
    const auto& r = *battleResult_;
    // Only FAIL selects the loss picture; every other result value gets the win picture.
    background_->setBitmapData(r.result == enums::BattleResultEnum::FAIL ? LOSE_BG() : WIN_BG());
    // A reused row shows no earlier title when this report's stage row is missing.
    txTitle_->setText("");
    // A copyID of 0 means there is no stage to look up, and the title then stays blank.
    if (r.copyID != 0)
        if (auto copy = managers::ConfigDataCache::getInstance()->getCopyByID(r.copyID))
            txTitle_->setText(BattleResultParts::title(enums::InternalLanguageEnum::BATTLE_REPORT_ATTACK_TITLE, copy->name, r.result));
    txTime_->setText(BattleResultParts::time(r.battleTime));
    // A report without loss data is drawn as five zero counts with five zero ids, so the drawing
    // code receives full arrays either way.
    BattleResultParts::drawLostUnits(*lostUnits_, r.lostUnitCount.value_or(std::array<int32_t, 5>{}),
                                     r.lostUnitID.value_or(std::array<int32_t, 5>{}));
    BattleResultParts::drawResources(*resources_, r.food, r.stone, r.goldCoins, r.diamond);
    // Each id gets its own icon in report order, so an item dropped twice appears twice. A report
    // without drops leaves the list empty, and passing that empty list on below is what removes
    // the previous report's icons.
    if (r.dropItems)
        for (int32_t id : *r.dropItems) {
            auto icon = std::make_shared<item::EquipIcon>();
            icon->setEquip(managers::ConfigDataCache::getInstance()->getEquipByID(id));
            icon->setScaleX(DROP_SCALE);
            icon->setScaleY(DROP_SCALE);
            items->push_back(icon);
        }
    drops_->setItemList(items);
}

}  // namespace view::cardBattle
