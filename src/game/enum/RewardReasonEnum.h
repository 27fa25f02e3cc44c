/*
 * Names the reasons passed along with an analytics currency reward, as fixed C strings without
 * logic or state.
 */
#pragma once
// Reasons of the analytics currency rewards.
namespace enums {

class RewardReasonEnum {
public:
    static constexpr const char* GUIDE_REWARD = "guide_reward";
    static constexpr const char* SERIES_REWARD = "series_reward";
    static constexpr const char* DAILY_REWARD = "daily_reward";
    // This reason and the next two differ only in the number at the end, so each is reported as a
    // reason of its own.
    static constexpr const char* CHECK_REWARD_10 = "check_reward_10";
    static constexpr const char* CHECK_REWARD_50 = "check_reward_50";
    static constexpr const char* CHECK_REWARD_100 = "check_reward_100";
    static constexpr const char* CHEST_REWARD = "chest_reward";
    static constexpr const char* GIFT_REWARD = "gift_reward";
    static constexpr const char* COPY_REWARD = "copy_reward";
};

}  // namespace enums
