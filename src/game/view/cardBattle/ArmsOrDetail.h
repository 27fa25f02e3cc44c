#pragma once
// The badge of one battle line while a round is set up: the own unit-type icon, the relation mark
// (green: the own type has the advantage, red: the enemy's, yellow: the same type) and the enemy
// unit-type icon.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::cardBattle {

class ArmsOrDetail : public rt::Sprite {
public:
    static constexpr double MARK_X = 80;
    static constexpr double ENEMY_X = 460;
    static constexpr const char* GREEN_KE = "com.mirastel.ui.cardBattle.GreenKe";
    static constexpr const char* RED_KE = "com.mirastel.ui.cardBattle.RedKe";
    static constexpr const char* YELLOW_WU = "com.mirastel.ui.cardBattle.YellowWu";

    ArmsOrDetail();

    // An own type of -1 clears the badge; a pair outside the three types changes nothing.
    void setDetail(int32_t myType, int32_t enemyType = 0);

    const std::shared_ptr<rt::Bitmap>& myIcon() const { return myIcon_; }
    const std::shared_ptr<rt::Bitmap>& mark() const { return mark_; }
    const std::shared_ptr<rt::Bitmap>& enemyIcon() const { return enemyIcon_; }

private:
    std::shared_ptr<rt::Bitmap> myIcon_, mark_, enemyIcon_;
};

}  // namespace view::cardBattle
