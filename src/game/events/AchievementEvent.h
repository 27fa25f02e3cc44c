#pragma once
// Events of AchievementDataCache; `achievement()` is the configuration row that was just updated.
#include <memory>
#include <string>

#include "model/config/task/AchievementVo.h"
#include "platform/Event.h"

namespace events {

class AchievementEvent : public rt::Event {
public:
    static constexpr const char* ACHIEVEMENT_UPDATE = "achievement_update";
    using Row = std::shared_ptr<model::config::task::AchievementVo>;

    explicit AchievementEvent(std::string type, Row achievement = nullptr, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), achievement_(std::move(achievement)) {}

    const Row& achievement() const { return achievement_; }

private:
    Row achievement_;
};

}  // namespace events
