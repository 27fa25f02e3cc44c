/*
 * Shows the arena ranking and fetches missing parts of it as they come into view. Being put on the
 * stage starts listening to the rank cache and runs resetToMyRank, which shows what is cached and
 * may send a request. The answer comes back as RANK_UPDATE and refills the pane through showRows,
 * while scrolling goes through requestIfEmpty again. The list belongs to the cache and is looked
 * up anew at each use.
 */
#include "view/arena/ArenaRankWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/events/ScrollEvent.h"
#include "controller/RankController.h"
#include "enum/RankTypeEnum.h"
#include "managers/StageManager.h"
#include "model/rank/RankDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/arena/ArenaRankItem.h"
#include "view/layers/TipLayer.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VScrollPane.h"

namespace view::arena {
namespace {
constexpr double PANE_X = 278, PANE_Y = 182;

model::rank::RankDataCache* ranks() { return model::rank::RankDataCache::getInstance(); }
std::shared_ptr<model::rank::RankVo> arenaList() { return ranks()->getRankDataByType(enums::RankTypeEnum::ARENA); }
}  // namespace

using com::mirastel::components::events::ScrollEvent;

ArenaRankWin::ArenaRankWin() {
    setName("ArenaRankWin");
    // An invisible area over the whole layout: presses beside the window do not reach the city.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, view::utils::FullScreenWin::LAYOUT_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);

    scrollPane_ = std::make_shared<utils::VScrollPane>(utils::VScrollPane::rendererOf<ArenaRankItem>());
    scrollPane_->setName("scrollPane");
    scrollPane_->setSpace(ROW_SPACE);
    scrollPane_->setPageSize(rt::Point{PANE_WIDTH, PANE_HEIGHT});
    scrollPane_->setX(PANE_X);
    scrollPane_->setY(PANE_Y);
    skin_->addChild(scrollPane_);
    // The end is cut at the list's total: first row 15 of 30 gives min(35, 30), so places 15 to 29
    // are checked.
    scrollPane_->addEventListener(ScrollEvent::ITEM_SCROLL, this, "ArenaRankWin.scroll", [this](rt::Event& e) {
        auto list = arenaList();
        if (!list) return;
        const int first = static_cast<int>(static_cast<ScrollEvent&>(e).position());
        requestIfEmpty(*list, first, std::min(first + MAX_NUM_ITEMS, list->totalCount));
    });

    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    pbClose_->addEventListener(rt::MouseEvent::CLICK, this, "ArenaRankWin.close", [](rt::Event&) {
        if (auto tips = managers::StageManager::tipLayer()) tips->removeWin();
    });

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "ArenaRankWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ArenaRankWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

ArenaRankWin::~ArenaRankWin() {
    // The check lets the destructor reach for the cache only while one exists. The listener
    // captures this window, so it must not outlive it.
    if (model::rank::RankDataCache::hasInstance())
        ranks()->removeEventListener(model::rank::RankEvent::RANK_UPDATE, this, "ArenaRankWin.update");
}

void ArenaRankWin::onAdded() {
    // Listening starts before resetToMyRank sends its request, so even an immediate answer would
    // be seen.
    ranks()->addEventListener(model::rank::RankEvent::RANK_UPDATE, this, "ArenaRankWin.update", [this](rt::Event& e) {
        const auto& list = static_cast<model::rank::RankEvent&>(e).rank;
        // The event is shared by the rank types, so lists of other types are passed over.
        if (list && list->type == enums::RankTypeEnum::ARENA) showRows(*list);
    });
    resetToMyRank();
}

void ArenaRankWin::onRemoved() {
    ranks()->removeEventListener(model::rank::RankEvent::RANK_UPDATE, this, "ArenaRankWin.update");
}

void ArenaRankWin::showRows(const model::rank::RankVo& list) {
    auto rows = std::make_shared<utils::VScrollPane::DataList>();
    rows->reserve(list.rankList.size());
    // An unloaded place becomes an empty std::any instead of being skipped. That keeps row numbers
    // equal to places in the ranking, and the row item draws it blank.
    for (const auto& row : list.rankList) rows->push_back(row ? std::any(row) : std::any());
    scrollPane_->setDataProvider(std::move(rows));
}

void ArenaRankWin::resetToMyRank() {
    auto list = arenaList();
    if (!list) {
        scrollPane_->setDataProvider(std::make_shared<utils::VScrollPane::DataList>());
        return;
    }
    showRows(*list);
    // myRank counts from 1 and -1 means no rank, which falls back to the top. Rank 35 gives own 34
    // and start 24, so places 24 to 43 are checked; rank 5 gives 4 - 10, raised to 0.
    const int own = list->myRank == -1 ? 0 : list->myRank - 1;
    const int start = std::max(0, own - MAX_NUM_ITEMS / 2);
    requestIfEmpty(*list, start, std::min(start + MAX_NUM_ITEMS, list->totalCount));
}

// Places past the end of the loaded list count as empty. With 15 rows loaded and the range 10 to
// 30, the loop stops at 15 and asks for 20 rows from 10, including those already there. A range
// with start at or past end asks for nothing.
void ArenaRankWin::requestIfEmpty(const model::rank::RankVo& list, int start, int end) {
    const int last = std::min(end, static_cast<int>(list.rankList.size()));
    bool empty = false;
    for (int i = std::max(0, start); i < end; ++i)
        if (i >= last || !list.rankList[static_cast<size_t>(i)]) {
            empty = true;
            break;
        }
    if (empty) controller::RankController::getInstance()->requestRank(enums::RankTypeEnum::ARENA, start, end - start);
}

}  // namespace view::arena
