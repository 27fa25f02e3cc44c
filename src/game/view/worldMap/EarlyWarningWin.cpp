/*
 * Lists the running attack warnings of the world map cache in a vertical swipe pane. Going on the
 * stage subscribes to the cache and calls refresh(), as does each later update; leaving the stage
 * unsubscribes. refresh() filters the warnings, binds them to pooled rows and hands the pane a new
 * list.
 */
#include "view/worldMap/EarlyWarningWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "events/WorldMapEvent.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/UILayer.h"
#include "view/utils/VSwipePane.h"

namespace view::worldMap {
namespace {
model::worldMap::WorldMapDataCache* cache() { return model::worldMap::WorldMapDataCache::getInstance(); }
}  // namespace

EarlyWarningWin::EarlyWarningWin() : FullScreenWin("EarlyWarningWin") {
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    pbClose_->addEventListener(rt::MouseEvent::CLICK, this, "EarlyWarningWin.close", [this](rt::Event&) {
        // shared_from_this() is called at the click, not in the constructor, where no shared_ptr
        // owns the window yet.
        if (auto layer = managers::StageManager::uiLayer())
            layer->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    });
    swipePane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    swipePane_->setName("swipePane");
    swipePane_->setPageSize(rt::Point{PAGE_WIDTH, PAGE_HEIGHT});
    swipePane_->setSpace(ROW_SPACE);
    swipePane_->setX(LIST_X);
    swipePane_->setY(LIST_Y);
    addChild(swipePane_);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "EarlyWarningWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "EarlyWarningWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

EarlyWarningWin::~EarlyWarningWin() {
    // Asking hasInstance() first keeps the destructor from reaching for a cache that does not
    // exist.
    if (model::worldMap::WorldMapDataCache::hasInstance())
        cache()->removeEventListener(events::WorldMapEvent::ATTACK_WARNING_UPDATE, this, "EarlyWarningWin.update");
}

void EarlyWarningWin::onAdded() {
    cache()->addEventListener(events::WorldMapEvent::ATTACK_WARNING_UPDATE, this, "EarlyWarningWin.update",
                              [this](rt::Event&) { refresh(); });
    // Updates raised while the window was off the stage were not heard, so the list is rebuilt at
    // once.
    refresh();
}

void EarlyWarningWin::onRemoved() {
    cache()->removeEventListener(events::WorldMapEvent::ATTACK_WARNING_UPDATE, this, "EarlyWarningWin.update");
}

void EarlyWarningWin::refresh() {
    const int now = model::global::ServerTimeData::currentSeverSeconds();
    itemList_.clear();
    for (const auto& w : cache()->attackWarnings()) {
        // A warning whose arrival equals now is still listed; one second later it is left out.
        if (!w || w->reachTime < now) continue;
        const size_t i = itemList_.size();
        // Rows are numbered by the warnings kept, not by their place in the cache: if the second
        // of three has passed, the first and third take rows 0 and 1. A new row is made only when
        // the pool is used up, and surplus rows wait in rows_.
        if (i == rows_.size()) rows_.push_back(std::make_shared<EarlyWarningItem>());
        rows_[i]->setWarning(w);
        itemList_.push_back(rows_[i]);
    }
    auto list = std::make_shared<utils::ItemList>(itemList_.begin(), itemList_.end());
    swipePane_->setItemList(list);
}

}  // namespace view::worldMap
