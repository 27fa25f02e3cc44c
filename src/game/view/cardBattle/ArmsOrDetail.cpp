/*
 * Shows how two unit types relate as two icons with a coloured mark between them. The mark follows
 * from the difference of the type codes alone, and nothing is drawn until both icons are found.
 */
#include "view/cardBattle/ArmsOrDetail.h"

#include <string>

#include "enum/UnitTypeEnum.h"
#include "utils/GameResource.h"

namespace view::cardBattle {

ArmsOrDetail::ArmsOrDetail() {
    setName("ArmsOrDetail");
    // The badge takes no mouse events, so it does not catch clicks meant for what lies below.
    setMouseEnabled(false);
    setMouseChildren(false);
    myIcon_ = std::make_shared<rt::Bitmap>();
    mark_ = std::make_shared<rt::Bitmap>();
    mark_->setX(MARK_X);
    enemyIcon_ = std::make_shared<rt::Bitmap>();
    enemyIcon_->setX(ENEMY_X);
    addChild(myIcon_);
    addChild(mark_);
    addChild(enemyIcon_);
}

void ArmsOrDetail::setDetail(int32_t myType, int32_t enemyType) {
    if (myType == -1) {
        myIcon_->setBitmapData(nullptr);
        mark_->setBitmapData(nullptr);
        enemyIcon_->setBitmapData(nullptr);
        return;
    }
    // The advantage runs in a circle over three consecutive codes a, a+1, a+2: a+1 beats a, a+2
    // beats a+1, and a beats a+2, which is the difference -2.
    const int32_t diff = myType - enemyType;
    const char* mark = nullptr;
    if (diff == 0)
        mark = YELLOW_WU;
    else if (diff == 1 || diff == -2)
        mark = GREEN_KE;
    else if (diff == 2 || diff == -1)
        mark = RED_KE;
    else
        return;
    auto my = enums::UnitTypeEnum::getTypeIcon(myType);
    auto enemy = enums::UnitTypeEnum::getTypeIcon(enemyType);
    // Checked before the first bitmap is set, so the badge never mixes old and new icons.
    if (!my || !enemy) return;
    myIcon_->setBitmapData(my);
    mark_->setBitmapData(utils::GameResource::getBitmapResource(std::string(mark)));
    enemyIcon_->setBitmapData(enemy);
}

}  // namespace view::cardBattle
