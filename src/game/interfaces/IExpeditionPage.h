#pragma once
// A page of the expedition window: where the next hero would go (none when no slot is free or the
// page takes no heroes), taking a hero and emptying the slots, and being put into the window and
// taken out of it.
#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "platform/display/DisplayObjectContainer.h"

namespace model::hero {
class HeroVo;
}

namespace interfaces {

class IExpeditionPage {
public:
    virtual ~IExpeditionPage() = default;
    virtual std::optional<rt::Point> getNextAvailableHeroSlot() = 0;
    virtual void addHero(const std::shared_ptr<model::hero::HeroVo>& hero) = 0;
    virtual void clearHeros() = 0;
    // Into `parent` at child index `index`; nothing without a parent.
    virtual void show(rt::DisplayObjectContainer* parent, int index) = 0;
    // Off its parent, if it has one.
    virtual void remove() = 0;
};

}  // namespace interfaces
