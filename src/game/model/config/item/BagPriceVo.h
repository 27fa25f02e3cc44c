#pragma once
// One bag enlargement ("BagExpendPrice.txt", position = id - 1). The bag page asks for the id
// capacity / 20 - 1, so data line k serves a bag of 20 x (k + 2) slots.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::item {

class BagPriceVo : public RowOf<BagPriceVo> {
public:
    // The row id the bag page asks for at a bag of `capacity` slots.
    static int32_t idForCapacity(int32_t capacity) { return capacity / SLOTS_PER_ROW - 1; }
    static constexpr int32_t SLOTS_PER_ROW = 20;
    int32_t id = 0;
    int32_t diamond = 0;
    int32_t gold = 0;
    int32_t vip = 0;
    std::string descript;

    static const FieldTable& fields();
};

}  // namespace model::config::item
