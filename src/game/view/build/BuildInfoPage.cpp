/*
 * Shows one building with its tab, preview, level, description, upgrade state and the detail panel
 * for its type. Everything goes through showBuildingInfo, which stores building_ and then updates
 * each part from it; a tab click only finds a building of its type and calls it with that
 * position. detailInfo_ holds the current panel, and the tutorial's methods look for controls and
 * lists inside it, so the right building has to be shown before they are asked for.
 */
#include "view/build/BuildInfoPage.h"

#include <cmath>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "model/hero/HeroDataCache.h"
#include "view/build/BarrackDetailInfo.h"
#include "view/build/TavernDetailInfo.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/utils/SwipePane.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/TimeCounter.h"

namespace view::build {
namespace {

using enums::BuildingEnum;
using enums::FixedBuildingPosition;
using model::global::GameConst;

// The tabs by the type they stand for.
const std::pair<int32_t, const char*> TABS[] = {
    {BuildingEnum::TOWN_HALL, "pbTownHall"}, {BuildingEnum::WALL, "pbWall"},         {BuildingEnum::GOLD_MINE, "pbResource"},
    {BuildingEnum::TAVERN, "pbTavern"},      {BuildingEnum::BARRACK, "pbBarrack"},   {BuildingEnum::SCIENCE_CENTER, "pbScience"},
    {BuildingEnum::PORT, "pbPort"},
};

model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
const model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
// From BACK_CITY on, that step included, onClick answers presses. Before it, the upgrade button
// works solely through the listener that getControlsByID adds.
bool pastTutorial() { return role().guideStep() >= enums::GuideStepEnum::BACK_CITY; }

}  // namespace

BuildInfoPage::BuildInfoPage() {
    setName("BuildInfoPage");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    for (const auto& [type, name] : TABS) tabs_[type] = com::mirastel::components::button::pushButtonFromSkin(*skin_, name);
    txDescription_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txDescription");
    txDescription_->setMouseEnabled(false);

    preview_ = std::make_shared<city::MapBuilding>();
    preview_->setIsInWindow(true);
    preview_->setShowProgress(false);
    // The preview is a picture here and must not catch presses itself.
    preview_->setMouseEnabled(false);
    preview_->setMouseChildren(false);
    preview_->setScaleX(PREVIEW_SCALE);
    preview_->setScaleY(PREVIEW_SCALE);
    preview_->setX(PREVIEW_X);
    preview_->setY(PREVIEW_Y);
    addChild(preview_);

    levelImage_ = std::make_shared<rt::Bitmap>();
    levelImage_->setX(LEVEL_X);
    levelImage_->setY(LEVEL_Y);
    addChild(levelImage_);

    countdown_ = com::mirastel::components::core::create<utils::TimeCounter>();
    countdown_->setX(COUNTER_X);
    countdown_->setY(COUNTER_Y);
    // Stays hidden until updateUpgradeState finds an upgrade with time left.
    countdown_->setVisible(false);
    addChild(countdown_);

    pbUpgrade_ = com::mirastel::components::core::create<utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbUpgrade_->setName("pbUpgrade");
    pbUpgrade_->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    pbUpgrade_->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbUpgrade_->setDisableStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbUpgrade_->setTextSize(16);
    pbUpgrade_->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbUpgrade_->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::UPGRADE).value_or(""));
    pbUpgrade_->setX(UPGRADE_X);
    pbUpgrade_->setY(UPGRADE_Y);
    addChild(pbUpgrade_);

    // Lights the tab and no more: no building is shown until showBuildingInfo runs.
    selectTab(BuildingEnum::TOWN_HALL);
    addEventListener(rt::MouseEvent::CLICK, this, "BuildInfoPage.onClick", [this](rt::Event& e) { onClick(e); });
}

BuildInfoPage::~BuildInfoPage() = default;

// Takes any building type, so a kitchen gives the gold mine's button. A type without a tab gives
// null.
std::shared_ptr<com::mirastel::components::button::PushButton> BuildInfoPage::tab(int32_t typeId) const {
    auto it = tabs_.find(tabOf(typeId));
    return it == tabs_.end() ? nullptr : it->second;
}

// Quarry and kitchen have no tab of their own and share the gold mine's; other types pass through
// unchanged.
int32_t BuildInfoPage::tabOf(int32_t typeId) {
    switch (typeId) {
        case BuildingEnum::QUARRY:
        case BuildingEnum::KITCHEN: return BuildingEnum::GOLD_MINE;
        default: return typeId;
    }
}

void BuildInfoPage::selectTab(int32_t typeId) {
    const int32_t lit = tabOf(typeId);
    // A type without a tab, such as the 0 of an empty plot, leaves the lit tab as it was.
    if (!tabs_.count(lit)) return;
    selectedTab_ = lit;
    for (const auto& [type, button] : tabs_) button->setSelected(type == lit);
}

// Shows the building at a position, or the town hall when the plot is empty or unknown. portFlag
// matters for a port alone, where it names the panel to use; empty leaves that choice to alliance
// membership.
void BuildInfoPage::showBuildingInfo(int32_t position, const std::string& portFlag) {
    auto b = city().getBuildingByPosition(position);
    if (!b || b->id == 0) b = city().getBuildingByPosition(FixedBuildingPosition::TOWN_HALL_POSITION);
    // Before the first city record there is not even a town hall: an empty record stands in.
    if (!b) b = std::make_shared<protocol::city::BuildingMessage>();
    // Set before the calls below, since updateUpgradeState and updateDetail read it without a null
    // test.
    building_ = b;
    selectTab(b->id);

    // The same preview serves every building, so the wall's flag must be cleared again for the
    // others.
    preview_->setFlag(b->id == BuildingEnum::WALL ? BuildingEnum::PART_WALL_VIEW : "");
    preview_->setBuilding(b);
    // Level 7 is drawn as "Lv7".
    levelImage_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate("Lv" + std::to_string(b->level)));
    const auto row = managers::ConfigDataCache::getInstance()->getBuildingByID(b->id);
    // The spaces indent the first line; without a configuration row they are all that is set.
    txDescription_->setText("    " + (row ? row->description : std::string()));
    updateUpgradeState();
    updateDetail(portFlag);
}

// Button and countdown exclude each other: the button shows unless the building is being upgraded,
// the countdown only during an upgrade with time left.
void BuildInfoPage::updateUpgradeState() {
    if (building_->status != enums::BuildingStatusEnum::UPGRADE) {
        pbUpgrade_->setVisible(true);
        countdown_->setVisible(false);
        return;
    }
    pbUpgrade_->setVisible(false);
    // Turns a percentage into a factor: 150 becomes 1.5.
    const double speed = protocol::city::BuildingMessage::effectiveBuildSpeed() / 100.0;
    const int32_t remaining = building_->remainTime();
    if (remaining > 0) {
        countdown_->setTime(remaining);
        countdown_->setSpeed(speed);
        countdown_->setVisible(true);
    } else {
        // The time is up but the status still says upgrade, so neither button nor countdown shows
        // until this runs again with another status.
        countdown_->setVisible(false);
    }
}

// Keeps the current panel when the type is unchanged and otherwise replaces it, so the panel's own
// state survives a refresh of the same type.
void BuildInfoPage::updateDetail(const std::string& portFlag) {
    const int32_t type = building_->id;
    // A port is always given a new panel, because its kind depends on the flag and on alliance
    // membership as well as on the type.
    if (detailInfo_ && detailInfo_->building() && detailInfo_->building()->id == type && type != BuildingEnum::PORT) {
        detailInfo_->setBuilding(building_);
        detailInfo_->show(this);
        return;
    }
    // The page holds the old view as a child, so it has to be taken off before the pointer is
    // replaced, or it would stay on screen under the new one.
    if (detailInfo_) detailInfo_->remove();
    if (type != BuildingEnum::PORT) {
        // A port uses the caller's flag if there is one; otherwise an alliance id other than 0
        // selects the joined panel and 0 the unjoined one.
        detailInfo_ = BuildingEnum::getBuildingDetailByID(type);
    } else if (!portFlag.empty()) {
        detailInfo_ = BuildingEnum::getBuildingDetailByID(type, portFlag);
    } else {
        const bool joined = model::alliance::AllianceDataCache::getInstance()->myAlliance()->id != 0;
        detailInfo_ = BuildingEnum::getBuildingDetailByID(type, joined ? BuildingEnum::PORT_HADJOIN : BuildingEnum::PORT_UNJOIN);
    }
    // A type may have no panel; detailInfo_ is then null, which getControlsByID and panelList
    // allow for.
    if (!detailInfo_) return;
    // The place is set once for a new panel; the reuse path above relies on it being kept.
    if (auto view = detailInfo_->viewComponent()) {
        view->setX(PANEL_X);
        view->setY(PANEL_Y);
    }
    detailInfo_->setBuilding(building_);
    detailInfo_->show(this);
}

// One listener serves the upgrade button and all tabs. The pressed object may be a part inside a
// button, so its parents are tried up to the page.
void BuildInfoPage::onClick(rt::Event& e) {
    if (!pastTutorial()) return;
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != this; t = t->parent()) {
        if (t == pbUpgrade_.get()) {
            showUpgradeWin();
            return;
        }
        for (const auto& [type, button] : tabs_) {
            if (t == button.get()) {
                onTab(type);
                return;
            }
        }
    }
}

// Finds the building a tab opens; if there is none the page stays as it is, lit tab included.
void BuildInfoPage::onTab(int32_t typeId) {
    protocol::city::BuildingPtr target;
    switch (typeId) {
        case BuildingEnum::TOWN_HALL: target = city().getBuildingByPosition(FixedBuildingPosition::TOWN_HALL_POSITION); break;
        case BuildingEnum::WALL: target = city().getBuildingByPosition(FixedBuildingPosition::WALL_POSITION); break;
        // Several of these can stand in the city, so the one with the highest level is opened. The
        // shared resource tab looks for gold mines, not for quarries or kitchens.
        case BuildingEnum::GOLD_MINE:
        case BuildingEnum::BARRACK: target = city().getTopLevelBuildingByID(typeId); break;
        case BuildingEnum::TAVERN:
        // Takes the first in the city's list; an empty list leaves target null.
        case BuildingEnum::SCIENCE_CENTER: {
            const auto list = city().getBuildingsByID(typeId);
            if (!list.empty()) target = list.front();
            break;
        }
        case BuildingEnum::PORT: {
            const auto& port = city().port();
            // A port at level 0 counts as not there.
            if (port && port->level > 0) target = port;
            break;
        }
        default: break;
    }
    if (!target || target->id == 0) return;
    // No port flag is passed, so a port opened by its tab goes by alliance membership.
    showBuildingInfo(target->position);
}

// Opens the shared upgrade window and hands it the shown building. Nothing happens before a
// building was shown or while either layer is lacking.
void BuildInfoPage::showUpgradeWin() {
    auto layer = managers::StageManager::uiLayer();
    auto tips = managers::StageManager::tipLayer();
    if (!layer || !tips || !building_) return;
    tips->showWin(layer->upgradeDetailWin());
    layer->upgradeDetailWin()->setBuilding(building_);
}

// The flag mirrors whether the tutorial's listener is on the button; without it the call does
// nothing, so it may be made at any time.
void BuildInfoPage::unwireGuideUpgrade() {
    if (!guideUpgradeWired_) return;
    guideUpgradeWired_ = false;
    pbUpgrade_->removeEventListener(rt::MouseEvent::CLICK, this, "BuildInfoPage.guideUpgrade");
}

// Gives the tutorial the control for an id, or null when the current panel lacks it. Some requests
// also act: they wire the upgrade button, drop that wiring or hide the slider.
rt::DisplayObjectPtr BuildInfoPage::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    if (id == GuideControlsEnum::TOWNHALL_UPDATE) {
        // The control may be asked for repeatedly; the flag keeps it to one listener, so one press
        // opens the window once. The listener removes itself on that press, because later presses
        // are handled by onClick.
        if (!guideUpgradeWired_) {
            guideUpgradeWired_ = true;
            pbUpgrade_->addEventListener(rt::MouseEvent::CLICK, this, "BuildInfoPage.guideUpgrade", [this](rt::Event&) {
                unwireGuideUpgrade();
                showUpgradeWin();
            });
        }
        return pbUpgrade_;
    }
    // The remaining controls all belong to the detail panel, so without one there is nothing to
    // find.
    auto panel = detailInfo_ ? detailInfo_->viewComponent() : nullptr;
    if (!panel) return nullptr;
    // Looks at the panel's direct children, not deeper.
    auto named = [&](const std::string& name) -> rt::DisplayObjectPtr {
        for (int i = 0; i < panel->numChildren(); ++i)
            if (auto c = panel->getChildAt(i); c && c->name() == name) return c;
        return nullptr;
    };
    // The first row's card by name, in the list's first row.
    auto inFirstRow = [&](const std::string& list, const std::string& name) -> rt::DisplayObjectPtr {
        auto pane = std::dynamic_pointer_cast<utils::SwipePane>(named(list));
        if (!pane || !pane->itemList() || pane->itemList()->empty()) return nullptr;
        auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(pane->itemList()->front());
        return row ? row->getChildByName(name) : nullptr;
    };
    switch (id) {
        case GuideControlsEnum::TAVERN_SELECT_HERO: {
            // A first hero not held counts as not recruited.
            const auto first = model::hero::HeroDataCache::getInstance()->getHeroByID(1);
            if (first && first->recruit) {
                // The upgrade listener goes here too, in case it was wired but never pressed.
                unwireGuideUpgrade();
                return inFirstRow("heroList", "secondHero");
            }
            return inFirstRow("heroList", "firstHero");
        }
        case GuideControlsEnum::BARRACK_SELECT_UNIT: {
            auto pane = std::dynamic_pointer_cast<utils::SwipePane>(named("unitList"));
            if (!pane || !pane->itemList()) return nullptr;
            // Once hero 2 is held the second soldier is wanted, before that the first. A list with
            // one card gives null for index 1.
            const size_t index = model::hero::HeroDataCache::getInstance()->getHeroByID(2) ? 1 : 0;
            return index < pane->itemList()->size() ? (*pane->itemList())[index] : nullptr;
        }
        case GuideControlsEnum::TAVERN_VISIT_HERO_BUTTON: return named("pbVisit");
        case GuideControlsEnum::TAVERN_TEN_VISIT: return named("pbTenVisit");
        case GuideControlsEnum::BARRACK_SLIDER_BUTTON: return named("mcSlider");
        case GuideControlsEnum::BARRACK_TRAIN_UNIT_BUTTON: {
            // Keeps the slider out of the way while the train button is wanted;
            // BarrackDetailInfo::onAdded makes it visible again.
            if (auto slider = named("mcSlider")) slider->setVisible(false);
            return named("pbOK");
        }
        default: return nullptr;
    }
}

// The scrolling list of the current panel, found by the panel's class. Panels other than the
// tavern's and the barracks' give null, which makes both scrolling methods below do nothing.
std::shared_ptr<utils::SwipePane> BuildInfoPage::panelList() const {
    auto panel = detailInfo_ ? detailInfo_->viewComponent() : nullptr;
    if (!panel) return nullptr;
    const char* name = std::dynamic_pointer_cast<TavernDetailInfo>(detailInfo_)    ? "heroList"
                       : std::dynamic_pointer_cast<BarrackDetailInfo>(detailInfo_) ? "unitList"
                                                                                    : nullptr;
    return name ? std::dynamic_pointer_cast<utils::SwipePane>(panel->getChildByName(name)) : nullptr;
}

// Returns the list to its start, whichever row the control is in. A control outside the list, such
// as the upgrade button, leaves it where it is: the search reaches the page and stops.
void BuildInfoPage::scrollToControls(const rt::DisplayObjectPtr& control) {
    auto list = panelList();
    if (!list || !control) return;
    // The control is a row of the list or a card in one of its rows.
    for (auto* p = control->parent(); p; p = p->parent()) {
        if (p == list.get()) {
            list->setPosition(0);
            return;
        }
        if (p == this) return;
    }
}

void BuildInfoPage::setScrollEnabled(bool enabled) {
    if (auto list = panelList()) list->setScrollEnabled(enabled);
}

}  // namespace view::build
