/*
 * Holds the event names for analytics as compile-time C strings, so that call sites share one
 * spelling instead of typing the text themselves. There is no logic or state here: a caller picks
 * a constant, adds a suffix where it wants one, and passes the text on. The text is what the
 * analytics side receives, so changing a value splits an event's history in two, while renaming a
 * constant does not.
 */
#pragma once
// Names of the analytics custom events. Where a caller adds a suffix (a building or hero name) it
// is appended with no separator.
namespace enums {

class LogEventEnum {
public:
    static constexpr const char* BUY_BUILD_SLOT = "buy_build_slot";
    // With the suffix "Farm" this becomes "buildFarm". The constant is a plain pointer, so one
    // side of the + must be a std::string; adding an integer would move the pointer instead of
    // appending a number.
    static constexpr const char* BUILD = "build";
    static constexpr const char* UPGRADE_BUILDING = "upgrade_building";
    static constexpr const char* QUICK_FINISH_BUILDING = "quick_finish_building";
    static constexpr const char* TRAIN_UNIT = "train_unit";
    static constexpr const char* RESEARCH_BUY = "research_buy";
    static constexpr const char* SHOP_BUY_RESOURCE = "shop_buy_resource";
    static constexpr const char* SHOP_BUY_EQUIP = "shop_buy_equip";
    static constexpr const char* GET_ACHIEVEMENT_REWARD = "get_achievement_reward";
    static constexpr const char* COPY_BUY_PHYSICALPOWER = "copy_buy_physicalpower";
    static constexpr const char* QUICK_FINISH_RESEARCH = "quick_finish_research";
    static constexpr const char* CREATE_ALLIANCE = "create_alliance";
    static constexpr const char* RELOCATE_CITY = "relocate_city";
    static constexpr const char* GET_GIFT_REWARD = "get_gift_reward";
    static constexpr const char* GET_DAILY_REWARD = "get_daily_reward";
    static constexpr const char* GET_PLATFORM_GIFT_REWARD = "get_platform_gift_reward";
    static constexpr const char* GET_COMPENSATE_GIFT_REWARD = "get_compensate_gift_reward";
    static constexpr const char* GUIDE_ACHIEVEMENT = "guide_achievement";
    static constexpr const char* GUIDE_ALLOCATEUNIT = "guide_allocateunit";
    static constexpr const char* GUIDE_BUILD_RESOURCE = "guide_build_resource";
    static constexpr const char* GUIDE_COPYSCENE = "guide_copyscene";
    static constexpr const char* GUIDE_RECRUIT_HERO = "guide_recruit_hero";
    static constexpr const char* GUIDE_TRAIN_UNIT = "guide_train_unit";
    static constexpr const char* QUICK_FINISH_COPYSCENE = "quick_finish_copyscene";
    static constexpr const char* RECHECK = "recheck";
    // This text is also the start of COPY_BUY_PHYSICALPOWER's, so a match by prefix would catch
    // both events.
    static constexpr const char* COPY = "copy";
    static constexpr const char* ARENA = "arena";
    static constexpr const char* WORLD = "world";
    static constexpr const char* ALLIANCE = "alliance";
    // The value is "recruit", not the constant's own name; search logged data for that word.
    static constexpr const char* VISIT = "recruit";
    static constexpr const char* TEN_VISIT = "ten_visit";
};

}  // namespace enums
