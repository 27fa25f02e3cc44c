#pragma once
// VIP gifts and potions: the two requests (142, 145), the availability query (143) and its reply
// (117) into VipDataCache. The gift and potion results come back through the role, item and
// result replies.
#include "utils/Singleton.h"

namespace controller {

class VipController : public utils::Singleton<VipController> {
    friend class utils::Singleton<VipController>;

public:
    bool getVipGift(int level);
    bool getVipPotion(int equipID);
    bool quaryVipGiftCanGet();

private:
    VipController();
};

}  // namespace controller
