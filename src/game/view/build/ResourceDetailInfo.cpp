/*
 * Drives a panel that shows one resource building's figures, a grid of all buildings of its type
 * and buttons to the other resource types. Subclasses supply the figures through a virtual method,
 * which updateView calls before it lays out the grid. Taps on tiles and type buttons both end in
 * showOnPage, which asks the build window's info page for a position. Tiles are kept between
 * updates, and the selected one is remembered until the panel leaves the stage.
 */
#include "view/build/ResourceDetailInfo.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/VSwipePane.h"

namespace view::build {
namespace {

// Does nothing when there is no UI layer or no open build window.
void showOnPage(int32_t position) {
    auto layer = managers::StageManager::uiLayer();
    if (layer && layer->buildWin()) layer->buildWin()->infoPage()->showBuildingInfo(position);
}

}  // namespace

ResourceDetailInfo::ResourceDetailInfo(const char* skin, int32_t typeId,
                                       std::vector<std::pair<int32_t, std::optional<std::string>>> tips)
    : typeId_(typeId), tips_(std::move(tips)) {
    skin_ = rt::SkinLibrary::build(skin);
    skin_->setName(skin);
    viewComponent_ = skin_;
    using enums::BuildingEnum;
    for (const auto& [type, name] : {std::pair{BuildingEnum::GOLD_MINE, GOLD_MINE_BUTTON}, std::pair{BuildingEnum::QUARRY, QUARRY_BUTTON},
                                     std::pair{BuildingEnum::KITCHEN, KITCHEN_BUTTON}}) {
        auto button = com::mirastel::components::button::pushButtonFromSkin(*skin_, name);
        buttons_.emplace_back(type, button);
        // The panel's own type gets no click listener; its button only marks the current type,
        // selected while the panel is on stage.
        if (type == typeId_) continue;
        button->addEventListener(rt::MouseEvent::CLICK, this, "ResourceDetailInfo.type", [this, t = type](rt::Event&) { onTypeButton(t); });
    }
    output_ = std::make_shared<rt::Bitmap>();
    output_->setX(220);
    output_->setY(24);
    storage_ = std::make_shared<rt::Bitmap>();
    storage_->setX(220);
    storage_->setY(64);
    skin_->addChild(output_);
    skin_->addChild(storage_);

    pane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    pane_->setName("tileList");
    // Three tiles of 110 make a page 330 wide, so a full row just fits.
    pane_->setPageSize(rt::Point{TILE_SPACE * TILES_PER_ROW, 200});
    pane_->setSpace(ROW_SPACE);
    pane_->setPadding(10);
    pane_->setLeading(10);
    pane_->setX(30);
    pane_->setY(140);
    skin_->addChild(pane_);
    // The tiles do not ask whether the press dragged the list: a drag released on a tile taps it.
    pane_->addEventListener(rt::MouseEvent::CLICK, this, "ResourceDetailInfo.tile", [this](rt::Event& e) {
        // Climbs from the touched part up to the pane and compares each ancestor with the tiles.
        // It returns right after the first match, because onTile refreshes the view and may resize
        // the vector being walked.
        for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != pane_.get(); t = t->parent())
            for (const auto& tile : tiles_)
                if (tile.get() == t) return onTile(tile);
    });

    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "ResourceDetailInfo.added", [this](rt::Event& e) {
        // The handler runs only when the skin itself is the event's target, not one of its
        // children.
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ResourceDetailInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

ResourceDetailInfo::~ResourceDetailInfo() = default;

std::shared_ptr<com::mirastel::components::button::PushButton> ResourceDetailInfo::typeButton(int32_t typeId) const {
    for (const auto& [type, button] : buttons_)
        if (type == typeId) return button;
    return nullptr;
}

std::vector<protocol::city::BuildingPtr> ResourceDetailInfo::byLevel(int32_t typeId) {
    // Sorts a local copy, so the cache keeps its order. Level 3 on plot 7, level 5 on plot 9 and
    // level 3 on plot 2 come out as plots 9, 2, 7.
    auto list = model::city::CityDataCache::getInstance()->getBuildingsByID(typeId);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->level != b->level ? a->level > b->level : a->position < b->position;
    });
    return list;
}

void ResourceDetailInfo::updateView() {
    BaseBuildingDetailInfo::updateView();
    const auto f = buildingInfo_ ? figures(*buildingInfo_) : std::nullopt;
    using com::mirastel::utils::BitmapNumeric;
    // The config gives output per minute and the panel shows it per hour: 25 becomes 1500.
    output_->setBitmapData(f ? BitmapNumeric::generate(std::to_string(f->perMinute * 60)) : nullptr);
    storage_->setBitmapData(f ? BitmapNumeric::generate(std::to_string(f->storage)) : nullptr);
    // With no building to show, the tiles and the selection are dropped too, so nothing of the
    // last one remains.
    if (!building_) {
        tiles_.clear();
        selected_.reset();
        pane_->setItemList(std::make_shared<utils::ItemList>());
        return;
    }
    const auto buildings = byLevel(typeId_);
    while (tiles_.size() < buildings.size()) tiles_.push_back(std::make_shared<TownHallUpgradeUnlockItem>());
    // Existing tiles are reused by index and the surplus is cut from the end, so the selected tile
    // object normally survives an update. If it was among those cut, the next line forgets it.
    tiles_.resize(buildings.size());
    if (selected_ && std::find(tiles_.begin(), tiles_.end(), selected_) == tiles_.end()) selected_.reset();
    auto list = std::make_shared<utils::ItemList>();
    std::shared_ptr<rt::Sprite> line;
    for (size_t i = 0; i < buildings.size(); ++i) {
        auto& tile = tiles_[i];
        tile->setUnlockBuilding(config->getBuildInfoByIDAndLevel(typeId_, buildings[i]->level));
        tile->setPosition(buildings[i]->position);
        // Seven buildings give lines of 3, 3 and 1; index 4 lands on the second line at x 110.
        if (i % TILES_PER_ROW == 0) {
            line = std::make_shared<rt::Sprite>();
            list->push_back(line);
        }
        tile->setX(TILE_SPACE * static_cast<double>(i % TILES_PER_ROW));
        tile->setY(0);
        line->addChild(tile);
    }
    pane_->setItemList(list);
}

// Takes the pointer by value, so the tile stays alive while updateView changes the vector it came
// from. A second tap on the selected tile does nothing.
void ResourceDetailInfo::onTile(std::shared_ptr<TownHallUpgradeUnlockItem> tile) {
    if (tile == selected_) return;
    if (selected_) selected_->setSelected(false);
    selected_ = tile;
    selected_->setSelected(true);
    selected_->setUnlockBuilding(selected_->unlockBuilding());
    showOnPage(tile->position());
    updateView();
}

// Jumps to the first entry of byLevel, the highest building of that type. If the city has none, a
// tip floats up, unless the type's entry holds no text.
void ResourceDetailInfo::onTypeButton(int32_t typeId) {
    const auto list = byLevel(typeId);
    if (!list.empty()) return showOnPage(list.front()->position);
    for (const auto& [type, tip] : tips_)
        if (type == typeId && tip)
            if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(*tip);
}

void ResourceDetailInfo::onAdded() {
    if (auto own = typeButton(typeId_)) own->setSelected(true);
}

// Clears the selection along with the button mark, so the panel comes back with no tile selected.
void ResourceDetailInfo::onRemoved() {
    if (auto own = typeButton(typeId_)) own->setSelected(false);
    if (selected_) selected_->setSelected(false);
    selected_.reset();
}

}  // namespace view::build
