#pragma once
// The troop card: background by troop type, picture with level marks, the count in digit bitmaps,
// the name, the selection border while selected and a grey copy laid over it while disabled. The
// card as a whole takes the click; selecting and disabling stop clicks, deselecting and enabling
// allow them (the most recent setting wins).
#include <memory>
#include <variant>

#include "effect/EffectPlayer.h"
#include "model/config/unit/UnitTypeVo.h"
#include "model/unit/UnitVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/unit/UnitIcon.h"
#include "view/utils/BitmapLabel.h"

namespace view::unit {

class UnitBaseCard : public rt::Sprite {
public:
    using RowPtr = std::shared_ptr<const model::config::unit::UnitTypeVo>;
    static constexpr const char* BORDER_EFFECT = "app:/effect/borderEffect.eff";
    static constexpr double COUNT_CENTRE_X = 82;

    UnitBaseCard();

    // A configuration row or a troop record (whose count is shown); may be none.
    const RowPtr& unit() const { return unit_; }
    void setUnit(RowPtr value);
    bool showCount() const { return count->visible(); }
    void setShowCount(bool value) { count->setVisible(value); }
    bool selected() const { return selected_; }
    void setSelected(bool value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);

    std::shared_ptr<rt::Bitmap> background;
    std::shared_ptr<UnitIcon> icon;
    std::shared_ptr<rt::Bitmap> count;
    std::shared_ptr<view::utils::BitmapLabel> txName;
    std::shared_ptr<rt::Bitmap> grayOverlay;
    std::shared_ptr<effect::EffectPlayer> border;

private:
    void draw();

    RowPtr unit_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace view::unit
