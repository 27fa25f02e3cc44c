#pragma once
// Events of HeroDataCache; `hero` is the hero concerned, or none for the list and ten-visit events.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace model::hero {

class HeroVo;

class HeroDataEvent : public rt::Event {
public:
    static constexpr const char* HERO_LIST_UPDATE = "hero_list_update";
    static constexpr const char* HERO_ADDED = "hero_added";
    static constexpr const char* HERO_REMOVED = "hero_removed";
    static constexpr const char* HERO_UPDATE = "hero_update";
    static constexpr const char* HEOR_TEN_VISIT_SUCCESS = "heor_ten_visit_success";

    explicit HeroDataEvent(std::string type, std::shared_ptr<HeroVo> hero = nullptr, bool bubbles = false,
                           bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), hero(std::move(hero)) {}

    HeroDataEvent clone() const { return HeroDataEvent(type(), hero, bubbles(), cancelable()); }

    std::shared_ptr<HeroVo> hero;
};

}  // namespace model::hero
