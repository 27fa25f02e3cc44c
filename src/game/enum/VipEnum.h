#pragma once
// What a VIP level allows: the physical-power purchases a day. getByLevel fills one shared
// dictionary and returns it, so a caller reads its entry at once (the next call overwrites it).
#include <map>
#include <string>

namespace enums {

class VipEnum {
public:
    static constexpr int EACH_LEVEL_ADD_BUY_PHSCL_PWR = 5;
    static constexpr const char* PHSCL_PWR = "phsclPwr";

    static std::map<std::string, int>& getByLevel(int vipLevel) {
        vipAdd()[PHSCL_PWR] = 3 + EACH_LEVEL_ADD_BUY_PHSCL_PWR * vipLevel;
        return vipAdd();
    }
    static std::map<std::string, int>& vipAdd() {
        static std::map<std::string, int> dictionary;
        return dictionary;
    }
};

}  // namespace enums
