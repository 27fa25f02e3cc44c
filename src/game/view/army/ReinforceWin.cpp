/*
 * Groups the heroes stationed at the port by owner and shows each group as a row in a swipe pane.
 * redraw runs when the window joins the stage and again on each REINFORCE_UPDATE until it leaves,
 * rebuilding the list from the cache rather than patching it. Row objects are kept in itemList_
 * between redraws and refilled, so a row is not tied to one ally. Both buttons close the window
 * through the UI layer.
 */
#include "view/army/ReinforceWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/alliance/AllianceEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/army/ReinforceItem.h"
#include "view/layers/UILayer.h"
#include "view/utils/VSwipePane.h"

namespace view::army {
namespace {
constexpr double PANE_X = 30, PANE_Y = 64;
// Centred on the 1136 x 640 layout.
constexpr double WIN_X = 88, WIN_Y = 70;
}  // namespace

ReinforceWin::ReinforceWin() {
    setName("ReinforceWin");
    setX(WIN_X);
    setY(WIN_Y);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    swipePane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    swipePane_->setName("swipePane");
    swipePane_->setPageSize(rt::Point{PANE_WIDTH, PANE_HEIGHT});
    swipePane_->setSpace(ROW_SPACE);
    swipePane_->setX(PANE_X);
    swipePane_->setY(PANE_Y);
    swipePane_->setItemList(std::make_shared<utils::ItemList>());
    skin_->addChild(swipePane_);
    pbOK_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbOK");
    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    for (const auto& b : {pbOK_, pbClose_})
        b->addEventListener(rt::MouseEvent::CLICK, this, "ReinforceWin.close", [this](rt::Event&) { close(); });

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "ReinforceWin.added", [this](rt::Event& e) {
        if (e.target() != static_cast<rt::EventDispatcher*>(this)) return;
        model::alliance::AllianceDataCache::getInstance()->addEventListener(
            model::alliance::AllianceEvent::REINFORCE_UPDATE, this, "ReinforceWin.redraw", [this](rt::Event&) { redraw(); });
        // Updates that came while the window was off the stage were not heard, so the rows are
        // drawn afresh here.
        redraw();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ReinforceWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) stopFollowing();
    });
}

ReinforceWin::~ReinforceWin() { stopFollowing(); }

void ReinforceWin::stopFollowing() {
    using Cache = model::alliance::AllianceDataCache;
    // The destructor comes here as well, so the cache is looked up only if one exists.
    if (Cache::hasInstance())
        Cache::getInstance()->removeEventListener(model::alliance::AllianceEvent::REINFORCE_UPDATE, this, "ReinforceWin.redraw");
}

void ReinforceWin::redraw() {
    using Heroes = std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>>;
    std::vector<std::pair<int32_t, Heroes>> groups;
    for (const auto& h : model::alliance::AllianceDataCache::getInstance()->portArmy().heroList) {
        if (!h) continue;
        // Owners 7, 9, 7 give two groups, 7 with two heroes and then 9 with one; a new group goes
        // to the end, which keeps the order of first appearance.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == h->playerID; });
        if (it == groups.end()) it = groups.insert(groups.end(), {h->playerID, {}});
        it->second.push_back(h);
    }
    auto items = std::make_shared<utils::ItemList>();
    // Rows stand ROW_SPACE apart; an ally with more heroes than two rows of tiles hold makes every
    // row stand as far apart as that ally's taller row needs, so no row covers another.
    double space = ROW_SPACE;
    for (size_t i = 0; i < groups.size(); ++i) {
        // Rows left over from a longer list stay in itemList_ for later use but are not put in
        // items, so the pane does not get them.
        if (i == itemList_.size()) itemList_.push_back(std::make_shared<ReinforceItem>());
        itemList_[i]->setHeros(groups[i].second);
        items->push_back(itemList_[i]);
        // Rows 230 and 300 high give max(240, 240, 310) = 310 as the spacing of the whole pane.
        space = std::max(space, itemList_[i]->rowHeight() + ROW_GAP);
    }
    swipePane_->setSpace(space);
    swipePane_->setItemList(items);
}

std::vector<std::shared_ptr<ReinforceItem>> ReinforceWin::rows() const {
    std::vector<std::shared_ptr<ReinforceItem>> out;
    // Reads the pane's own list, not itemList_, which may hold spare rows.
    if (const auto& list = swipePane_->itemList())
        for (const auto& d : *list)
            if (auto r = std::dynamic_pointer_cast<ReinforceItem>(d)) out.push_back(r);
    return out;
}

void ReinforceWin::close() {
    // Without a UI layer the click does nothing.
    if (auto ui = managers::StageManager::uiLayer()) ui->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

}  // namespace view::army
