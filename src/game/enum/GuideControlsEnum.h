/*
 * Gives the tutorial one flat set of compile-time integers for the buttons, tabs, sliders and
 * selectable entries it points at. Integer division by 1000 gives the window and the remainder the
 * control inside it, so 14010 is control 10 of window 14. The quotient decides the window, not the
 * name's prefix, and several prefixes can share one window.
 */
#pragma once
// Control ids of the tutorial: window id (GuideWindowEnum) x 1000 + n. A guide step names the
// controls it points at by these; each window answers its own through getControlsByID.
#include <cstdint>

namespace enums {

// The values must stay distinct, because the number alone tells controls apart, and the part
// within a window must stay below 1000 or it would run into the next window's range.
class GuideControlsEnum {
public:
    static constexpr int32_t CARDBATTLEWIN_FIGHT_BUTTON = 1001;
    static constexpr int32_t CARDBATTLEWIN_FIRST_CARD = 1002;
    static constexpr int32_t CARDBATTLEWIN_RETREAT_BUTTON = 1003;
    static constexpr int32_t CARDBATTLEWIN_TRUSTEE_BUTTON = 1004;
    static constexpr int32_t CARDBATTLEWIN_HOME_BUTTON = 1005;
    static constexpr int32_t CARDBATTLEWIN_RETURN_BUTTON = 1006;
    static constexpr int32_t MAINUI_CITY_BUTTON = 2001;
    static constexpr int32_t MAINUI_ARMY_BUTTON = 2002;
    static constexpr int32_t MAINUI_HERO_BUTTON = 2003;
    static constexpr int32_t MAINUI_DUTY_BUTTON = 2004;
    // Number 2 of window 3; number 1 is not used in this list.
    static constexpr int32_t BUILDWIN_CLOSE_BUTTON = 3002;
    static constexpr int32_t BUILDPAGE_KITCHEN_BUTTON = 4001;
    static constexpr int32_t BUILDPAGE_GOLDMINE_BUTTON = 4002;
    static constexpr int32_t BUILDPAGE_QUARRY_BUTTON = 4003;
    static constexpr int32_t BUILDPAGE_TAVERN_BUTTON = 4004;
    static constexpr int32_t BUILDPAGE_BARRACK_BUTTON = 4005;
    // Belongs to window 4 like the BUILDPAGE entries above, although its prefix differs.
    static constexpr int32_t RESOURCES_BUILDING_BUTTON = 4006;
    // Tavern, barrack and town hall controls share window 5 and one run of numbers, 1 to 7, so a
    // new control for one of them must avoid the numbers of the other two.
    static constexpr int32_t TAVERN_SELECT_HERO = 5001;
    static constexpr int32_t TAVERN_VISIT_HERO_BUTTON = 5002;
    static constexpr int32_t BARRACK_SELECT_UNIT = 5003;
    static constexpr int32_t BARRACK_SLIDER_BUTTON = 5004;
    static constexpr int32_t BARRACK_TRAIN_UNIT_BUTTON = 5005;
    static constexpr int32_t TOWNHALL_UPDATE = 5006;
    static constexpr int32_t TAVERN_TEN_VISIT = 5007;
    // The confirm window and the tip share window 6, so their OK buttons need different numbers.
    static constexpr int32_t CONFIRMWIN_OK_BUTTON = 6001;
    static constexpr int32_t TIP_OK_BUTTON = 6002;
    // The list passes from window 6 to window 8; no control here has an id in the 7000s.
    static constexpr int32_t ARMYWIN_CREATE_ARMY_BUTTON = 8001;
    static constexpr int32_t ARMYWIN_SELECT_HERO = 8002;
    static constexpr int32_t ARMYWIN_CREATE_OK_BUTTON = 8003;
    static constexpr int32_t EXPEDITIONWIN_GO = 9001;
    static constexpr int32_t EXPEDITIONWIN_ALLOCATE = 9002;
    // Same prefix as the two entries above but another window: 10001 / 1000 is 10, while 9001 /
    // 1000 is 9.
    static constexpr int32_t EXPEDITIONWIN_COPY1 = 10001;
    static constexpr int32_t EXPEDITIONWIN_COPY2 = 10002;
    static constexpr int32_t HEROBOOK_ALLOCATE_UNIT_TAB = 11001;
    static constexpr int32_t HEROBOOK_CLOSE_BUTTON = 11002;
    static constexpr int32_t HEROBOOK_ARMY_TAB = 11003;
    static constexpr int32_t HEROBOOK_EQUIP_PAGE_TAB = 11004;
    static constexpr int32_t HEROBOOK_INLAY_PAGE_TAB = 11005;
    static constexpr int32_t HEROBOOK_EQUIP_STRENGTH_TAB = 11006;
    static constexpr int32_t HEROBOOK_EQUIP_ATTRIBUT_TAB = 11007;
    static constexpr int32_t ALLOCATEUNITPAGE_SLIDER = 12001;
    static constexpr int32_t ALLOCATEUNITPAGE_OK_BUTTON = 12002;
    static constexpr int32_t ALLOCATEUNITPAGE_SELECT_UNIT = 12003;
    static constexpr int32_t ALLOCATEUNITPAGE_SELECT_HERO = 12004;
    static constexpr int32_t EQUIPPAGE_SELECT_EQUIP = 13001;
    static constexpr int32_t EQUIPPAGE_SELECT_HERO = 13002;
    static constexpr int32_t EQUIPPAGE_DETAIL_WIN = 13003;
    // The four equipment entries are 13001, 13004, 13005 and 13006. They are not one run, so
    // adding an index to the first would land on 13002, the hero entry.
    static constexpr int32_t EQUIPPAGE_SEC_SELECT_EQUIP = 13004;
    static constexpr int32_t EQUIPPAGE_THR_SELECT_EQUIP = 13005;
    static constexpr int32_t EQUIPPAGE_FOUR_SELECT_EQUIP = 13006;
    static constexpr int32_t CITYMAP_ACHIEVEMENT_BUTTON = 14001;
    static constexpr int32_t CITYMAP_LOTTERY_CAR = 14002;
    static constexpr int32_t CITYMAP_SECOND_CITY = 14003;
    static constexpr int32_t CITYMAP_EMPTY_AREA = 14004;
    static constexpr int32_t CITYMAP_USED_AREA = 14005;
    static constexpr int32_t CITYMAP_QUICKFINISH_BUTTON = 14006;
    static constexpr int32_t CITYMAP_TAVERN_DETAIL_BUTTON = 14007;
    static constexpr int32_t CITYMAP_PBDRAWER = 14008;
    static constexpr int32_t CITYMAP_BARRACK_DETAIL_BUTTON = 14009;
    // The prefix changes from here on, but the entries up to 14018 still belong to window 14 and
    // continue its numbering.
    static constexpr int32_t CITY_MAP_TOWNHALL = 14010;
    static constexpr int32_t CITY_MAP_TAVERN = 14011;
    static constexpr int32_t CITY_MAP_GOLDMINE = 14012;
    static constexpr int32_t CITY_MAP_KICHEN = 14013;
    static constexpr int32_t CITY_MAP_QUARY = 14014;
    static constexpr int32_t CITY_MAP_BARRACK = 14015;
    static constexpr int32_t CITY_UPDATE_BUILDING = 14016;
    static constexpr int32_t CITY_UPDATE_BARRACK = 14017;
    static constexpr int32_t CITYMAP_BUY_WORKER = 14018;
    static constexpr int32_t UPDATEDETAIL_PBOK = 15001;
    static constexpr int32_t EQUIPDETAIL_PUT_ON = 16001;
    static constexpr int32_t EQUIPDETAIL_STRENGTHEN = 16002;
    static constexpr int32_t EQUIPDETAIL_INLAY = 16003;
    static constexpr int32_t EQUIPDETAIL_USE = 16004;
    static constexpr int32_t EQUIPSTRENGTH_PB_GOLD = 17001;
    static constexpr int32_t SETSTONE_SELECT_STONE = 18001;
    static constexpr int32_t SETSTONE_PBINLAY = 18002;
    // Window 18 by its number, not window 13 where the other EQUIPPAGE entries are.
    static constexpr int32_t EQUIPPAGE_SELECT_INLAY_EQUIP = 18003;
    static constexpr int32_t DUTYWIN_GO = 19001;
    static constexpr int32_t DUTYWIN_GET = 19002;
    static constexpr int32_t DUTYWIN_GET2 = 19003;
    static constexpr int32_t MAKESTONEWIN_PB = 20001;
};

}  // namespace enums
