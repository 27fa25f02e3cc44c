#pragma once
// One day of the monthly check-in calendar ("CheckIn.txt", position = day - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::task {

class MonthlyVo : public RowOf<MonthlyVo> {
public:
    std::string icon;
    int32_t num = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::task
