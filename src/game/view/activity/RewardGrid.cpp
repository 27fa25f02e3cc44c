/*
 * Draws one calendar cell in layers: the background, the icon above it, and on top the skin with
 * the texts and the tick. A cell starts with the EMPTY_CHECK background; setDay fills it and
 * setChecked marks it. They belong in that order, because setDay puts the background back to
 * UN_CHECK.
 */
#include "view/activity/RewardGrid.h"

#include <string>

#include "managers/ConfigDataCache.h"
#include "model/config/task/MonthlyVo.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"

namespace view::activity {

namespace {
constexpr double kIconX = 12, kIconY = 22;
}

RewardGrid::RewardGrid() {
    setName("RewardGrid");
    setMouseEnabled(false);
    setMouseChildren(false);
    background = std::make_shared<rt::Bitmap>();
    addChild(background);
    icon = std::make_shared<rt::Bitmap>();
    icon->setX(kIconX);
    icon->setY(kIconY);
    addChild(icon);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txDay = rt::SkinLibrary::child<rt::TextField>(*skin, "txDay");
    txNum = rt::SkinLibrary::child<rt::TextField>(*skin, "txNum");
    duigou = rt::SkinLibrary::find(*skin, "duigou");
    // The skin may lack the tick, so each use of it checks for null.
    if (duigou) duigou->setVisible(false);
    setBackground(EMPTY_CHECK);
}

void RewardGrid::setBackground(const char* name) {
    // Only the pointer is kept, so the name has to outlive the cell, as the class's string
    // constants do.
    backgroundName_ = name;
    background->setBitmapData(::utils::GameResource::getBitmapResource(std::string(name)));
}

void RewardGrid::setDay(int32_t d) {
    day_ = d;
    txDay->setText(std::to_string(d));
    auto row = managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance()->getMonthlyReward(d) : nullptr;
    if (row) {
        // Multiplied in 64 bits: on day 26 an amount of 300000000 shows as 3000000000, more than a
        // signed 32-bit number holds.
        txNum->setText(std::to_string(d == TENFOLD_DAY ? int64_t{row->num} * 10 : int64_t{row->num}));
        icon->setBitmapData(::utils::GameResource::getResourceByName(::utils::GameResource::REWARD_ICON_CLASS, row->icon));
    } else {
        txNum->setText("");
        icon->setBitmapData(nullptr);
    }
    setBackground(UN_CHECK);
}

void RewardGrid::setChecked(bool value) {
    checked_ = value;
    if (duigou) duigou->setVisible(value);
    // Passing false hides the tick but leaves the background alone; setDay is what restores
    // UN_CHECK.
    if (value) setBackground(CHECKED);
}

}  // namespace view::activity
