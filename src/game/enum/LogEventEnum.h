#pragma once
// Names of the custom analytics events.
namespace enums {

class LogEventEnum {
public:
    static constexpr const char* SHOP_BUY_RESOURCE = "shop_buy_resource";
};

}  // namespace enums
