#pragma once
// The signed result byte of an alliance operation (CMD_S2C_RET_RESULT), with the text id of each.
#include <cstdint>
#include <optional>

namespace enums {

class AllianceOperateResultEnum {
public:
    static constexpr int32_t CREATE_SUCCESS = 1;
    static constexpr int32_t JOIN_SUCCESS = 2;
    static constexpr int32_t QUIT_SUCCESS = 3;
    static constexpr int32_t MODIFY_SUCCESS = 4;
    static constexpr int32_t PROMOTE_SUCCESS = 5;
    static constexpr int32_t DEMOTE_SUCCESS = 6;
    static constexpr int32_t KICK_SUCCESS = 7;
    static constexpr int32_t DISMISS_SUCCESS = 8;
    static constexpr int32_t TRANSFER_SUCCESS = 9;
    static constexpr int32_t FIND_NO_ALLIANCE = 10;

    // The internal text id of a result; none for a value outside 1 to 10.
    static std::optional<int32_t> getTextID(int32_t result);
};

}  // namespace enums
