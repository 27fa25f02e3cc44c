#include "controller/ShopController.h"

#include <algorithm>
#include <cmath>

namespace controller {
namespace {
int32_t atLeastOne(double price) {
    double rounded = std::round(price);
    if (!(rounded >= 1)) return 1;
    return rounded >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(rounded);
}
}  // namespace

int32_t ShopController::getResourcePrice(int32_t amount) {
    double a = static_cast<double>(std::max(amount, 0));
    return atLeastOne(std::cbrt(a * a) / 18.0);
}

int32_t ShopController::getTimePrice(int32_t seconds) {
    double minutes = std::ceil(static_cast<double>(seconds) / 60.0);
    return atLeastOne(std::pow(std::max(minutes, 0.0), 0.8));
}

}  // namespace controller
