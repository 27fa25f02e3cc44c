#pragma once
// Reasons of the virtual-currency rewards reported to analytics.
namespace enums {

class RewardReasonEnum {
public:
    static constexpr const char* COPY_REWARD = "copy_reward";
};

}  // namespace enums
