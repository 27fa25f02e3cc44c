/*
 * Turns a duty's target code into an action on the UI layer: opening a window, choosing a tab or
 * closing what is open. The helpers fetch the layer anew from StageManager and do nothing when it
 * or the wanted window is absent. Building targets first look up the player's building in
 * CityDataCache, since the window shows a position and not a type.
 */
#include "enum/DutyWindowEnum.h"

#include "enum/BuildingEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/activity/RewardWin.h"
#include "view/shop/ShopWin.h"
#include "view/social/ChatWin.h"

namespace enums {

namespace {
void openBook(int tab) {
    auto ui = managers::StageManager::uiLayer();
    if (!ui || !ui->heroBook()) return;
    // This toggles rather than opens, and the tab is changed afterwards whichever way the toggle
    // went.
    ui->switchOpenClose(ui->heroBook());
    ui->heroBook()->changeTab(tab);
}

void openExpedition(int32_t tab) {
    auto ui = managers::StageManager::uiLayer();
    if (!ui || !ui->expeditionWin()) return;
    // The tab is set before the window opens. If the object does not implement IExpeditionWin, it
    // still opens, on whatever tab it has.
    if (auto win = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(ui->expeditionWin())) win->changeTab(tab);
    ui->open(ui->expeditionWin());
}

void openWin(const rt::DisplayObjectPtr& win) {
    auto ui = managers::StageManager::uiLayer();
    if (ui && win) ui->open(win);
}

// The result tells only whether the city has such a building, not whether a window opened.
bool openBuilding(int32_t buildingID) {
    auto building = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(buildingID);
    if (!building) return false;
    auto ui = managers::StageManager::uiLayer();
    // Still true without a layer or window, so that the caller does not report the building as
    // missing.
    if (!ui || !ui->buildWin()) return true;
    ui->buildWin()->infoPage()->showBuildingInfo(building->position);
    ui->open(ui->buildWin());
    return true;
}
}  // namespace

void DutyWindowEnum::getDutyWindow(int32_t code) {
    using interfaces::IExpeditionWin;
    using view::hero::HeroBook;
    auto ui = managers::StageManager::uiLayer();
    switch (code) {
        case REWARDWIN: return openWin(ui ? ui->rewardWin() : nullptr);
        case COPYPAGE: return openExpedition(IExpeditionWin::TAB_STORYCOPY);
        case STENGTHWIN: return openBook(HeroBook::TAB_STRENGTH);
        case EQUIPSETSTONEWIN: return openBook(HeroBook::TAB_INLAY);
        case MAKESTONEWIN: return openBook(HeroBook::TAB_MAKESTONE);
        case ALLOCATEUNITPAGE: return openBook(HeroBook::TAB_UNIT);
        case CITYMAP:
            // The city has no window of its own to open; closing the current one is enough.
            if (ui && ui->currentOpenedWin()) ui->close(ui->currentOpenedWin());
            return;
        case ARENAPAGE: return openExpedition(IExpeditionWin::TAB_ARENA);
        case BIGMAP: return openExpedition(IExpeditionWin::TAB_WORLDCONQUER);
        case SHOPWIN: return openWin(ui ? ui->shopWin() : nullptr);
        case CHATWIN: return openWin(ui ? ui->chatWin() : nullptr);
        // The result is dropped, so a missing tavern gives no message, unlike the science centre
        // below.
        case RECRUIT: openBuilding(BuildingEnum::TAVERN); return;
        case SCIENCE_CENTER:
            // The tip appears only when no science centre exists; a missing text becomes an empty
            // string.
            if (!openBuilding(BuildingEnum::SCIENCE_CENTER))
                if (auto tips = managers::StageManager::tipLayer())
                    tips->addFloatTip(
                        managers::LanguageManager::getInternalString(InternalLanguageEnum::YOU_SHOULD_BUILD_SCIENCE_CENTER)
                            .value_or(""));
            return;
        default: return;
    }
}

}  // namespace enums
