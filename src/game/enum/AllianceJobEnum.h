#pragma once
// Jobs in an alliance, ordered by rank: a job of at least SENATOR is a senator or the leader.
#include <cstdint>
#include <string>

namespace enums {

class AllianceJobEnum {
public:
    static constexpr int32_t MEMBER = 1;
    static constexpr int32_t SENATOR = 2;
    static constexpr int32_t BOSS = 3;

    // The job's display name from the language pack; empty for any other value.
    static std::string getJobName(int32_t job);
};

}  // namespace enums
