/*
 * Turns a battle report into a still bitmap with a replay button over it. The constructor builds
 * both children once, and each setBattleResult call replaces the bitmap's data and updates the
 * button from the same report.
 */
#include "view/cardBattle/WorldMapBattleResultItem.h"

#include <cmath>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "platform/display/BitmapData.h"
#include "view/cardBattle/WorldMapBattleResultView.h"

namespace view::cardBattle {
namespace {
constexpr double REPLAY_X = 660, REPLAY_Y = 320;
}  // namespace

WorldMapBattleResultItem::WorldMapBattleResultItem() {
    setName("WorldMapBattleResultItem");
    picture_ = std::make_shared<rt::Bitmap>();
    addChild(picture_);
    pbReplay_ = com::mirastel::components::core::create<com::mirastel::components::button::PushButton>(REPLAY_BUTTON);
    pbReplay_->setName("pbReplay");
    pbReplay_->setX(REPLAY_X);
    pbReplay_->setY(REPLAY_Y);
    addChild(pbReplay_);
}

void WorldMapBattleResultItem::setBattleResult(Report report) {
    battleResult_ = std::move(report);
    auto view = std::make_shared<WorldMapBattleResultView>(battleResult_);
    const rt::Rect bounds = view->getBounds(view.get());
    // The size reaches from the view's origin to its far edge: x 10 and width 200.5 give 211.
    // Parts at negative coordinates are left out.
    const int width = static_cast<int>(std::ceil(bounds.x + bounds.width));
    const int height = static_cast<int>(std::ceil(bounds.y + bounds.height));
    if (width > 0 && height > 0) {
        auto data = rt::BitmapData::create(width, height, true, 0);
        data->draw(*view);
        picture_->setBitmapData(data);
    } else {
        picture_->setBitmapData(nullptr);
    }
    // A null report also leaves the button visible.
    pbReplay_->setVisible(!(battleResult_ && battleResult_->isDirectWin));
}

}  // namespace view::cardBattle
