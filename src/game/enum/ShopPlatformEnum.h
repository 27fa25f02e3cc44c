#pragma once
// Store-channel bits of the shop products (ShopVo.platform).
#include <cstdint>

namespace enums {

class ShopPlatformEnum {
public:
    static constexpr uint32_t APP_STORE = 1;
    static constexpr uint32_t PLATFORM_UC = 2;
    static constexpr uint32_t PLATFORM_360 = 4;
    static constexpr uint32_t PLATFORM_ANZHI = 8;
    static constexpr uint32_t KUAIYONG = 16;
    static constexpr uint32_t ALL = 4294967295u;

    // Whether the mask offers the product to the build's channel (GameConst.operationPlatform).
    // Lengjing builds offer the rows marked for 360; Kuaiyong and other channels offer none.
    static bool isSupport(uint32_t mask);
    static bool isSupport(uint32_t mask, int channel);
};

}  // namespace enums
