#pragma once
// Stand-in of the hero book's equipment page until the equipment views exist: when shown it takes
// the book's hero, shows its name, and writes the hero it shows back into the book.
#include <memory>

#include "model/hero/HeroVo.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::hero {
class HeroBook;
}

namespace view::item {

class EquipPage : public rt::Sprite {
public:
    explicit EquipPage(view::hero::HeroBook* book);

    // Only recorded.
    void setSelectedHero(std::shared_ptr<model::hero::HeroVo> hero) { selectedHero_ = std::move(hero); }
    const std::shared_ptr<model::hero::HeroVo>& selectedHero() const { return selectedHero_; }

    std::shared_ptr<rt::TextField> txName;

private:
    view::hero::HeroBook* book_;
    std::shared_ptr<model::hero::HeroVo> selectedHero_;
};

}  // namespace view::item
