/*
 * Resolves a tutorial window id to the live display object, so that a guide step can find the
 * window holding its controls. The battle window and tip layer come straight from StageManager;
 * the rest are reached through the UI layer, some as pages inside a parent window. Nothing is
 * created or opened here, and an unknown id gives null.
 */
#include "enum/GuideWindowEnum.h"

#include <memory>

#include "interfaces/IExpeditionWin.h"
#include "managers/StageManager.h"
#include "view/army/ArmyWin.h"
#include "view/army/StoryCopyPage.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/city/CityMap.h"
#include "view/city/MainUI.h"
#include "view/hero/AllocateUnitPage.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/item/MakeStoneWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/duty/DutyWin.h"
#include "view/worldMap/PlayerPositionInfo.h"

namespace enums {

rt::DisplayObjectPtr GuideWindowEnum::getWindowByID(int32_t id) {
    using managers::StageManager;
    // Answered first because these two do not depend on the UI layer.
    switch (id) {
        case CARD_BATTLE_WIN: return StageManager::cardBattleWin();
        case TIP_LAYER: return StageManager::tipLayer();
        default: break;
    }
    // This relies on the numeric order of the ids: a new window outside MAIN_UI to MAKE_STONE_WIN
    // is rejected here until the range is widened, even if it has a case below.
    if (id < MAIN_UI || id > MAKE_STONE_WIN || id == RECRUIT_HERO_WIN) return nullptr;
    const auto ui = StageManager::uiLayer();
    switch (id) {
        case MAIN_UI: return ui->mainUI();
        case BUILD_WIN: return ui->buildWin();
        case NEW_BUILD_PAGE: return ui->newBuildingWin();
        // A page is reached through its parent, so a missing parent gives null; the hero book
        // pages below follow the same pattern.
        case BUILD_INFO_PAGE: return ui->buildWin() ? ui->buildWin()->infoPage() : nullptr;
        case ARMY_WIN: return ui->heroBook() ? ui->heroBook()->armyPage() : nullptr;
        // This id gives the player info window; the expedition window itself is used only for its
        // story copy page, in the next case.
        case EXPEDITION_WIN: return ui->playerInfoWin();
        case EXPEDITION_WIN_COPYPAGE: {
            // The cast gives null both for a missing window and for one that does not implement
            // the interface.
            auto expedition = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(ui->expeditionWin());
            return expedition ? expedition->storyCopyPage() : nullptr;
        }
        case HERO_BOOK: return ui->heroBook();
        case ALLOCATEUNIT_PAGE: return ui->heroBook() ? ui->heroBook()->allocateUnitPage() : nullptr;
        case EQUIP_PAGE: return ui->heroBook() ? ui->heroBook()->equipPage() : nullptr;
        case CITY_MAP: return ui->cityMap();
        case UPGRADEDETAIL_WIN: return ui->upgradeDetailWin();
        case EQUIP_DETAIL_WIN: return ui->equipDetailWin();
        case EQUIP_STRENGTH_WIN: return ui->heroBook() ? ui->heroBook()->strengthPage() : nullptr;
        case EQUIP_INLAY_WIN: return ui->heroBook() ? ui->heroBook()->inlayPage() : nullptr;
        case DUTY_WIN: return ui->dutyWin();
        case MAKE_STONE_WIN: return ui->heroBook() ? ui->heroBook()->makeStonePage() : nullptr;
        default: return nullptr;
    }
}

}  // namespace enums
