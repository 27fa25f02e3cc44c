#pragma once
// Battle results. FAIL is the only defeat; every other value is a grade of victory.
#include <cstdint>
#include <optional>
#include <string>

namespace enums {

class BattleResultEnum {
public:
    static constexpr int32_t FAIL = 0;
    static constexpr int32_t WIN = 1;
    static constexpr int32_t BIG_WIN = 2;
    static constexpr int32_t MEDIUM_WIN = 3;
    static constexpr int32_t SMALL_WIN = 4;

    // The result's text from the language pack; none for a value outside 0 to 4.
    static std::optional<std::string> getResultName(int32_t result);
};

}  // namespace enums
