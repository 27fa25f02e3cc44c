#pragma once
// Events of AchievementDataCache; `achievement` is the row whose flags were just updated.
#include <memory>
#include <string>

#include "model/task/AchievementVo.h"
#include "platform/Event.h"

namespace events {

class AchievementEvent : public rt::Event {
public:
    static constexpr const char* ACHIEVEMENT_UPDATE = "achievement_update";

    explicit AchievementEvent(std::string type, std::shared_ptr<model::task::AchievementVo> achievement = nullptr,
                              bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), achievement(std::move(achievement)) {}

    std::shared_ptr<model::task::AchievementVo> achievement;
};

}  // namespace events
