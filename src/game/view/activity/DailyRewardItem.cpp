/*
 * Builds the card's display objects once and afterwards only swaps their content. setReward
 * redraws the title and the reward lines from the row, while setIsToday and setHasGet change just
 * the background and the overlay, so the three can be called in any order. As draw adds no
 * children, the stacking set up in the constructor holds, with the overlay on top when it is
 * shown.
 */
#include "view/activity/DailyRewardItem.h"

#include <cmath>
#include <vector>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/NumTool.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "view/utils/BitmapLabel.h"

namespace view::activity {

namespace {
using model::global::GameConst;
constexpr int32_t TITLE_SIZE = 36;
constexpr double TITLE_Y = 12, CARD_WIDTH = 280;
}  // namespace

DailyRewardItem::DailyRewardItem() {
    setName("DailyRewardItem");
    setMouseEnabled(false);
    setMouseChildren(false);
    background = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(OTHER_DAY));
    addChild(background);
    title = std::make_shared<view::utils::BitmapLabel>(TITLE_SIZE, 0xFFFFFF);
    rt::DropShadowFilter shadow;
    shadow.distance = 3;
    shadow.angle = 90;
    shadow.color = 0x000000;
    shadow.blurX = 3;
    shadow.blurY = 3;
    title->setFilters(rt::FilterList{GameConst::TEXT_STROKE, shadow});
    title->setY(TITLE_Y);
    addChild(title);
    for (size_t i = 0; i < NUM_REWARD_MAX; ++i) {
        lines[i].icon = std::make_shared<rt::Bitmap>();
        lines[i].amount = std::make_shared<rt::Bitmap>();
        lines[i].amount->setScaleX(2);
        lines[i].amount->setScaleY(2);
        addChild(lines[i].icon);
        addChild(lines[i].amount);
    }
    // Created but not added: the overlay joins the card only while setHasGet has marked it
    // claimed.
    disabledMask = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(DISABLED));
    disabledMask->setName("disabledMask");
}

// A null row is accepted and leaves a card with an empty title and no reward lines.
void DailyRewardItem::setReward(Row row) {
    reward_ = std::move(row);
    draw();
}

void DailyRewardItem::setIsToday(bool v) {
    isToday_ = v;
    background->setBitmapData(rt::AssetLibrary::getBitmap(v ? TODAY : OTHER_DAY));
}

void DailyRewardItem::setHasGet(bool v) {
    hasGet_ = v;
    // The parent check makes repeated calls with the same value harmless. Added last, the overlay
    // covers the reward lines.
    if (v && !disabledMask->parent()) addChild(disabledMask);
    else if (!v && disabledMask->parent()) removeChild(disabledMask.get());
}

void DailyRewardItem::draw() {
    // Everything is cleared first, because a new row may fill fewer lines than the one before and
    // the rest would keep old pictures.
    shown_ = {};
    for (auto& line : lines) {
        line.icon->setBitmapData(nullptr);
        line.amount->setBitmapData(nullptr);
    }
    if (!reward_) {
        title->setText("");
        return;
    }
    const std::string pattern =
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::DAILY_REWARD_TITLE).value_or("第{day}天");
    title->setText(managers::LanguageManager::fill(pattern, {{"day", com::mirastel::utils::NumTool::getChineseNum(reward_->day)}}));
    // Truncated to whole pixels: a title 101 wide gives (280 - 101) / 2 = 89.5 and is placed at
    // 89.
    title->setX(std::trunc((CARD_WIDTH - title->textWidth()) / 2));

    struct Kind {
        std::string name;
        int32_t amount;
        rt::BitmapDataPtr icon;
    };
    const auto& r = *reward_;
    std::vector<Kind> kinds;
    if (r.food > 0) kinds.push_back({"food", r.food, enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::FOOD)});
    if (r.stone > 0) kinds.push_back({"stone", r.stone, enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::STONE)});
    if (r.gold > 0) kinds.push_back({"gold", r.gold, enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::GOLDCOIN)});
    if (r.diamond > 0) kinds.push_back({"diamond", r.diamond, enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::DIAMOND)});
    // Equipment needs both an id and a count, and only takes a line still free. Food, gold and 2
    // of equipment 7 give "food", "gold" and "equip:7" with 2; food, stone and gold together leave
    // no room for it.
    if (r.equip > 0 && r.num > 0 && kinds.size() < NUM_REWARD_MAX) {
        rt::BitmapDataPtr icon;
        if (managers::ConfigDataCache::hasInstance())
            if (auto equip = managers::ConfigDataCache::getInstance()->getEquipByID(r.equip))
                icon = rt::AssetLibrary::getBitmap(EQUIP_ICON + equip->icon);
        // The line is added even when no icon was found, so the amount still shows.
        kinds.push_back({"equip:" + std::to_string(r.equip), r.num, icon});
    }
    // All four resources can be above 0, which makes four kinds for three lines; the bound then
    // leaves the diamonds out.
    for (size_t i = 0; i < kinds.size() && i < NUM_REWARD_MAX; ++i) {
        auto& line = lines[i];
        // Lines start at 70, 125 and 180.
        const double y = FIRST_LINE_Y + LINE_PITCH * static_cast<double>(i);
        line.icon->setBitmapData(kinds[i].icon);
        const double w = kinds[i].icon ? kinds[i].icon->width() : 0, h = kinds[i].icon ? kinds[i].icon->height() : 0;
        // The icon is centred on x = 50 and within its line: 40 by 40 on the second line gives x =
        // 30 and y = 125 + 7.5, truncated to 132. A missing icon counts as size 0.
        line.icon->setX(std::trunc(ICON_CENTER_X - w / 2));
        line.icon->setY(std::trunc(y + (LINE_PITCH - h) / 2));
        line.amount->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(kinds[i].amount)));
        line.amount->setX(AMOUNT_X);
        line.amount->setY(y);
        shown_[i] = {kinds[i].name, kinds[i].amount};
    }
}

}  // namespace view::activity
