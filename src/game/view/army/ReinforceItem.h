#pragma once
// One ally in the reinforcement window: the ally's name, a tile per hero (three a row) and a
// send-back button that sends that ally's heroes home at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/hero/ReinforceHeroVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::utils {
class BitmapButton;
}

namespace view::army {

class ExpeditionHeroItem;

class ReinforceItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ReinforceItemSkin";
    static constexpr int COLUMNS = 3;
    static constexpr double COLUMN_SPACE = 230, ROW_SPACE = 90;

    ReinforceItem();
    ~ReinforceItem() override;

    const std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>>& heros() const { return _heros; }
    // Redraws the row: one tile per hero, the owner's id and name; none empties it.
    void setHeros(std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>> value);
    int32_t playerID() const { return playerID_; }
    // The height the row's picture takes: its background's, or more when the tiles need a third row
    // or more (the background is then drawn taller to hold them).
    double rowHeight() const { return rowHeight_; }

    const std::vector<std::shared_ptr<ExpeditionHeroItem>>& heroItems() const { return heroItems_; }
    const std::shared_ptr<rt::TextField>& txPlayerName() const { return txPlayerName_; }
    const std::shared_ptr<utils::BitmapButton>& pbReturn() const { return pbReturn_; }

private:
    void fitBackground();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txPlayerName_;
    std::shared_ptr<utils::BitmapButton> pbReturn_;
    std::vector<std::shared_ptr<ExpeditionHeroItem>> heroItems_;
    std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>> _heros;
    int32_t playerID_ = 0;
    double rowHeight_ = 0;
};

}  // namespace view::army
