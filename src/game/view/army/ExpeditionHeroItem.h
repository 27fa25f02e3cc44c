#pragma once
// One hero tile: head, level and soldier count in digit bitmaps, the soldier type's name (or
// "no soldiers"), a tick while selected, and over a hero that is away a mask with a busy text.
// The tile takes taps as a whole.
#include <memory>

#include "model/hero/HeroVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::utils {
class BitmapLabel;
}

namespace view::army {

class ExpeditionHeroItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ExpeditionHeroItemSkin";
    static constexpr const char* MASK = "ExpeditionHeroItemMask";
    static constexpr const char* TICK = "TickIcon";
    static constexpr int STATUS_SIZE = 60;
    static constexpr uint32_t STATUS_COLOR = 0xFF0000;

    ExpeditionHeroItem();
    ~ExpeditionHeroItem() override;

    const std::shared_ptr<model::hero::HeroVo>& hero() const { return _hero; }
    // Redraws the tile; null clears it.
    void setHero(std::shared_ptr<model::hero::HeroVo> value);
    bool selected() const { return _selected; }
    void setSelected(bool value);

    const std::shared_ptr<rt::Bitmap>& headImg() const { return headImg_; }
    const std::shared_ptr<rt::Bitmap>& txLevel() const { return txLevel_; }
    const std::shared_ptr<rt::Bitmap>& txUnitCount() const { return txUnitCount_; }
    const std::shared_ptr<rt::TextField>& txUnitName() const { return txUnitName_; }
    const std::shared_ptr<rt::Bitmap>& selectedTick() const { return selectedTick_; }
    const std::shared_ptr<rt::Bitmap>& expeditionMask() const { return expeditionMask_; }
    const std::shared_ptr<utils::BitmapLabel>& txStatus() const { return txStatus_; }

private:
    void showStatus();
    void put(const rt::DisplayObjectPtr& child, bool on);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txUnitName_;
    std::shared_ptr<rt::Bitmap> headImg_, txLevel_, txUnitCount_, selectedTick_, expeditionMask_;
    std::shared_ptr<utils::BitmapLabel> txStatus_;
    std::shared_ptr<model::hero::HeroVo> _hero;
    bool _selected = false;
};

}  // namespace view::army
