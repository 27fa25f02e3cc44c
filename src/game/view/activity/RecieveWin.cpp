/*
 * Lists the unclaimed gifts as RecieveItem rows in a vertical swipe pane. The activity cache's
 * update event and the window's own arrival on the stage both lead to refresh, which drops the old
 * rows and builds new ones from the cache.
 */
#include "view/activity/RecieveWin.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "events/ActivityEvent.h"
#include "managers/StageManager.h"
#include "model/activity/ActivityDataCache.h"
#include "platform/display/MouseEvent.h"
#include "view/activity/RecieveItem.h"
#include "view/layers/UILayer.h"
#include "view/utils/VSwipePane.h"

namespace view::activity {

namespace {
using model::activity::ActivityDataCache;
const char* const kRepair = "RecieveWin.refresh";
constexpr double LIST_X = 30, LIST_Y = 70, LIST_W = 700, LIST_H = 430;
}  // namespace

RecieveWin::RecieveWin() : ActivityWinFrame("RecieveWin", SKIN) {

    swipePane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    swipePane->setName("swipePane");
    swipePane->setPageSize({LIST_W, LIST_H});
    swipePane->setSpace(ROW_PITCH);
    swipePane->setX(LIST_X);
    swipePane->setY(LIST_Y);
    // Beneath the close button.
    skin->addChildAt(swipePane, skin->getChildIndex(pbClose.get()));
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "RecieveWin.close", [](rt::Event&) {
        if (auto ui = managers::StageManager::uiLayer()) ui->close(ui->recieveWin());
    });

    // Subscribed here and not on arrival, so the rows are rebuilt while the window is off the
    // stage too.
    ActivityDataCache::getInstance()->addEventListener(events::ActivityEvent::ACTIVITY_REPAIR_UPDATE, this, kRepair,
                                                       [this](rt::Event&) { refresh(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "RecieveWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) refresh();
    });
}

// The cache's listener captures this and must not outlive the window. The event, owner and kRepair
// key are the same as in the constructor, which is how the listener is found.
RecieveWin::~RecieveWin() {
    if (ActivityDataCache::hasInstance())
        ActivityDataCache::getInstance()->removeEventListener(events::ActivityEvent::ACTIVITY_REPAIR_UPDATE, this, kRepair);
}

void RecieveWin::refresh() {
    // Row objects do not survive a refresh: a RecieveItem taken from rows() earlier is no longer
    // the one listed.
    rows_.clear();
    for (const auto& [id, text] : ActivityDataCache::getInstance()->unclaimedRepairs()) {
        auto row = std::make_shared<RecieveItem>();
        row->setId(id);
        row->setText(text);
        rows_.push_back(row);
    }
    // With no gift left the pane gets an empty list in place of the previous rows.
    swipePane->setItemList(std::make_shared<view::utils::ItemList>(rows_.begin(), rows_.end()));
}

}  // namespace view::activity
