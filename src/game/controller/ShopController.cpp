#include "controller/ShopController.h"

#include <algorithm>
#include <cmath>

namespace controller {

int32_t ShopController::getTimePrice(int32_t seconds) {
    double minutes = std::ceil(static_cast<double>(std::max(seconds, 0)) / 60.0);
    return std::max<int32_t>(1, static_cast<int32_t>(std::floor(std::pow(minutes, 0.8) + 0.5)));
}

int32_t ShopController::getResourcePrice(int32_t amount) {
    double a = static_cast<double>(std::max(amount, 0));
    return std::max<int32_t>(1, static_cast<int32_t>(std::floor(std::pow(a, 2.0 / 3.0) / 18.0 + 0.5)));
}

}  // namespace controller
