#pragma once
// One row of the arena ranking: the own row's or another player's background, the rank in digit
// pictures, the name as received, the medal with the score, and an arrow for the change. Without
// a row it shows nothing. The six pictures come from the asset library, which builds each once,
// so every row shares them.
#include <any>
#include <memory>

#include "interfaces/IScrollPaneRenderer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::arena {

class ArenaRankItem : public rt::Sprite, public interfaces::IScrollPaneRenderer {
public:
    static constexpr const char* SKIN = "ArenaRankItemSkin";
    static constexpr double ROW_HEIGHT = 70;

    static rt::BitmapDataPtr ICO_MEDAL();
    static rt::BitmapDataPtr SELF_BACKGROUND();
    static rt::BitmapDataPtr OTHER_BACKGROUND();
    static rt::BitmapDataPtr RANK_UP();
    static rt::BitmapDataPtr RANK_DOWN();
    static rt::BitmapDataPtr RANK_KEEP();

    ArenaRankItem();

    void show(rt::DisplayObjectContainer* container) override;
    void remove() override;
    // A std::shared_ptr<const protocol::rank::RankMessage>, or empty.
    const std::any& data() const override { return _data; }
    void setData(const std::any& value) override;
    double x() const override { return rt::Sprite::x(); }
    void setX(double v) override { rt::Sprite::setX(v); }
    double y() const override { return rt::Sprite::y(); }
    void setY(double v) override { rt::Sprite::setY(v); }

    const std::shared_ptr<rt::TextField>& txPlayerName() const { return txPlayerName_; }
    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::Bitmap>& rankImage() const { return rankImage_; }
    const std::shared_ptr<rt::Bitmap>& medal() const { return medal_; }
    const std::shared_ptr<rt::Bitmap>& scoreImage() const { return scoreImage_; }
    const std::shared_ptr<rt::Bitmap>& arrow() const { return arrow_; }

private:
    void redraw();

    std::any _data;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txPlayerName_;
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<rt::Bitmap> rankImage_;
    std::shared_ptr<rt::Bitmap> medal_;
    std::shared_ptr<rt::Bitmap> scoreImage_;
    std::shared_ptr<rt::Bitmap> arrow_;
};

}  // namespace view::arena
