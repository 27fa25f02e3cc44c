#include "enum/DutyWindowEnum.h"

#include "enum/BuildingEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace enums {

namespace {
void openBook(int tab) {
    auto ui = managers::StageManager::uiLayer();
    if (!ui || !ui->heroBook()) return;
    ui->switchOpenClose(ui->heroBook());
    ui->heroBook()->changeTab(tab);
}

bool openBuilding(int32_t buildingID) {
    auto building = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(buildingID);
    if (!building) return false;
    auto ui = managers::StageManager::uiLayer();
    if (!ui || !ui->buildWin()) return true;
    ui->buildWin()->infoPage()->showBuildingInfo(building->position);
    ui->open(ui->buildWin());
    return true;
}
}  // namespace

void DutyWindowEnum::getDutyWindow(int32_t code) {
    using view::hero::HeroBook;
    switch (code) {
        case STENGTHWIN: return openBook(HeroBook::TAB_STRENGTH);
        case EQUIPSETSTONEWIN: return openBook(HeroBook::TAB_INLAY);
        case MAKESTONEWIN: return openBook(HeroBook::TAB_MAKESTONE);
        case RECRUIT: openBuilding(BuildingEnum::TAVERN); return;
        case SCIENCE_CENTER:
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
