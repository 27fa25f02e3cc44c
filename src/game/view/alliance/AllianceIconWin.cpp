/*
 * Builds the whole emblem grid in the constructor and turns a tap into a choice. The icons hang in
 * row sprites for display and are also kept in icons_, where the pane's click listener looks up
 * the tapped one. The chosen number goes through the UI layer's build window to the form open
 * there, so the picker holds no pointer to that form. A choice and the close button both end with
 * the tip layer removing its window.
 */
#include "view/alliance/AllianceIconWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/alliance/AllianceIcon.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/VSwipePane.h"

namespace view::alliance {
namespace {
constexpr double PANE_X = 30, PANE_Y = 60;

void closePicker() {
    if (auto tips = managers::StageManager::tipLayer()) tips->removeWin();
}
}  // namespace

AllianceIconWin::AllianceIconWin(std::optional<int> iconCount) {
    setName("AllianceIconWin");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);

    swipePane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    swipePane_->setName("swipePane");
    swipePane_->setPageSize(rt::Point{PANE_WIDTH, PANE_HEIGHT});
    swipePane_->setSpace(ICON_SPACE);
    swipePane_->setX(PANE_X);
    swipePane_->setY(PANE_Y);
    const int count = std::max(0, iconCount ? *iconCount : model::alliance::AllianceDataCache::getInstance()->iconCount());
    auto rows = std::make_shared<utils::ItemList>();
    // Numbers start at 1. With a count of 10 and four to a row, first runs 1, 5, 9 and the last
    // row holds 9 and 10; a count of 0 gives an empty list.
    for (int first = 1; first <= count; first += ICON_PER_GROUP) {
        auto row = std::make_shared<rt::Sprite>();
        for (int id = first; id <= std::min(count, first + ICON_PER_GROUP - 1); ++id) {
            auto icon = std::make_shared<AllianceIcon>();
            icon->setId(id);
            icon->setX(ICON_SPACE * (id - first));
            row->addChild(icon);
            icons_.push_back(icon);
        }
        rows->push_back(row);
    }
    swipePane_->setItemList(rows);
    skin_->addChild(swipePane_);
    // A tap ending a drag counts as a choice too.
    swipePane_->addEventListener(rt::MouseEvent::CLICK, this, "AllianceIconWin.choose", [this](rt::Event& e) {
        // A tap beside the emblems matches no icon and leaves the picker open.
        for (const auto& icon : icons_)
            if (e.target() == static_cast<rt::EventDispatcher*>(icon.get())) return choose(icon->id());
    });

    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    pbClose_->addEventListener(rt::MouseEvent::CLICK, this, "AllianceIconWin.close", [](rt::Event&) { closePicker(); });
}

void AllianceIconWin::choose(int id) {
    _selectedIndex = id;
    // The number reaches the form only if the build window shows a PortDetailInfo; for another
    // detail page the cast gives null. The picker closes either way.
    if (auto ui = managers::StageManager::uiLayer(); ui && ui->buildWin())
        if (auto form = std::dynamic_pointer_cast<PortDetailInfo>(ui->buildWin()->infoPage()->detailInfo())) form->setIcon(id);
    closePicker();
}

}  // namespace view::alliance
