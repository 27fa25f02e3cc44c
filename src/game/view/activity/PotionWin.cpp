/*
 * Shows the number of potions left today above a swipe list that holds a single card. The
 * constructor builds the fixed parts and hooks the stage events; onAdded subscribes to the role
 * data and calls refresh, and onRemoved ends the subscription. Each refresh redraws the digits,
 * but only the first one builds the card. listening_ pairs a subscription with one removal,
 * whether the window leaves the stage first or is destroyed while still on it.
 */
#include "view/activity/PotionWin.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/GoodsTypeEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "view/activity/PotionCardView.h"
#include "view/layers/UILayer.h"
#include "view/utils/HSwipePane.h"

namespace view::activity {

namespace {
const char* const kOtherInfo = "PotionWin.refresh";
constexpr double NUMBER_X = 200, NUMBER_Y = 54, LIST_X = 40, LIST_Y = 110, LIST_W = 530, LIST_H = 290;
}  // namespace

PotionWin::PotionWin() : ActivityWinFrame("PotionWin", SKIN) {
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "PotionWin.close", [](rt::Event&) {
        if (auto ui = managers::StageManager::uiLayer()) ui->close(ui->potionWin());
    });
    remainNumber = std::make_shared<rt::Bitmap>();
    remainNumber->setName("remainNumber");
    remainNumber->setX(NUMBER_X);
    remainNumber->setY(NUMBER_Y);
    remainNumber->setScaleX(0.8);
    remainNumber->setScaleY(0.8);
    skin->addChild(remainNumber);

    swipePane = com::mirastel::components::core::create<view::utils::HSwipePane>();
    swipePane->setName("swipePane");
    swipePane->setPageSize({LIST_W, LIST_H});
    swipePane->setSpace(CARD_PITCH);
    swipePane->setX(LIST_X);
    swipePane->setY(LIST_Y);
    skin->addChild(swipePane);

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "PotionWin.added", [this](rt::Event& e) {
        // Only the window's own arrival counts; an event whose target is another object is
        // ignored.
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "PotionWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// The role cache's listener captures this, so it has to be removed before the window is gone.
PotionWin::~PotionWin() { onRemoved(); }

void PotionWin::onAdded() {
    // Keeps a repeated call from subscribing twice. The refresh below runs either way, since the
    // count may have changed while the window was off the stage.
    if (!listening_) {
        model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, kOtherInfo,
                                                                    [this](rt::Event&) { refresh(); });
        listening_ = true;
    }
    refresh();
}

void PotionWin::onRemoved() {
    if (!listening_) return;
    listening_ = false;
    // With no role cache there is no listener left to remove.
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, kOtherInfo);
}

void PotionWin::refresh() {
    const int32_t left = model::role::RoleDataCache::getInstance()->todayCanBuyPotionTimes();
    remainNumber->setBitmapData(com::mirastel::utils::BitmapNumeric::generatePlus(std::to_string(left), false));
    // Later updates stop here, so the card and the list stay the same objects.
    if (card_) return;
    card_ = std::make_shared<PotionCardView>();
    if (managers::ConfigDataCache::hasInstance())
        card_->setEquip(managers::ConfigDataCache::getInstance()->getEquipByID(enums::GoodsTypeEnum::POTION_PHYSICAL_POWER));
    swipePane->setItemList(std::make_shared<view::utils::ItemList>(view::utils::ItemList{card_}));
}

}  // namespace view::activity
