/*
 * Translates the channel number into its store bit and tests that bit in the product's mask.
 */
#include "enum/ShopPlatformEnum.h"

#include "model/global/GameConst.h"

namespace enums {

bool ShopPlatformEnum::isSupport(uint32_t mask) { return isSupport(mask, model::global::GameConst::operationPlatform); }

bool ShopPlatformEnum::isSupport(uint32_t mask, int channel) {
    using model::global::GameConst;
    uint32_t bit = 0;
    switch (channel) {
        case GameConst::APP_STORE: bit = APP_STORE; break;
        case GameConst::PLATFORM_360: bit = PLATFORM_360; break;
        case GameConst::PLATFORM_ANZHI: bit = PLATFORM_ANZHI; break;
        case GameConst::PLATFORM_UC: bit = PLATFORM_UC; break;
        case GameConst::LENGJING: bit = PLATFORM_360; break;
        // A channel without a case is refused before the mask is looked at, so even ALL does not
        // offer it the product.
        default: return false;
    }
    // A mask of 6 is 4 + 2, so it passes for 360 and UC but not for Anzhi, whose bit is 8.
    return (mask & bit) != 0;
}

}  // namespace enums
