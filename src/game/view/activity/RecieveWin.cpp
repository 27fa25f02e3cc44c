#include "view/activity/RecieveWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "events/ActivityEvent.h"
#include "managers/StageManager.h"
#include "model/activity/ActivityDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/activity/RecieveItem.h"
#include "view/layers/UILayer.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VSwipePane.h"

namespace view::activity {

namespace {
using model::activity::ActivityDataCache;
using view::utils::FullScreenWin;
const char* const kRepair = "RecieveWin.refresh";
constexpr double LIST_X = 30, LIST_Y = 70, LIST_W = 700, LIST_H = 430;
}  // namespace

RecieveWin::RecieveWin() {
    setName("RecieveWin");
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, FullScreenWin::LAYOUT_WIDTH, FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();
    skin = rt::SkinLibrary::build(SKIN);
    skin->setX((FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    skin->setY((FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);
    addChild(skin);

    swipePane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    swipePane->setName("swipePane");
    swipePane->setPageSize({LIST_W, LIST_H});
    swipePane->setSpace(ROW_PITCH);
    swipePane->setX(LIST_X);
    swipePane->setY(LIST_Y);
    // Beneath the close button.
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    skin->addChildAt(swipePane, skin->getChildIndex(pbClose.get()));
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "RecieveWin.close", [](rt::Event&) {
        if (auto ui = managers::StageManager::uiLayer()) ui->close(ui->recieveWin());
    });

    ActivityDataCache::getInstance()->addEventListener(events::ActivityEvent::ACTIVITY_REPAIR_UPDATE, this, kRepair,
                                                       [this](rt::Event&) { refresh(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "RecieveWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) refresh();
    });
}

RecieveWin::~RecieveWin() {
    if (ActivityDataCache::hasInstance())
        ActivityDataCache::getInstance()->removeEventListener(events::ActivityEvent::ACTIVITY_REPAIR_UPDATE, this, kRepair);
}

void RecieveWin::refresh() {
    rows_.clear();
    for (const auto& [id, text] : ActivityDataCache::getInstance()->unclaimedRepairs()) {
        auto row = std::make_shared<RecieveItem>();
        row->setId(id);
        row->setText(text);
        rows_.push_back(row);
    }
    swipePane->setItemList(std::make_shared<view::utils::ItemList>(rows_.begin(), rows_.end()));
}

}  // namespace view::activity
