#pragma once
// Names of the analytics events (those the hero, troop and battle features report).
namespace enums {

class LogEventEnum {
public:
    static constexpr const char* VISIT = "recruit";
    static constexpr const char* TEN_VISIT = "ten_visit";
    static constexpr const char* TRAIN_UNIT = "train_unit";
    static constexpr const char* QUICK_FINISH_RESEARCH = "quick_finish_research";
    // Followed directly by the hero's nickname.
    static constexpr const char* COPY = "copy";
    static constexpr const char* COPY_BUY_PHYSICALPOWER = "copy_buy_physicalpower";
};

}  // namespace enums
