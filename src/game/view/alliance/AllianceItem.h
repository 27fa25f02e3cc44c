#pragma once
// One row of the port's alliance list: emblem, name and member count "n/max" in digit bitmaps
// centred on x = 270. The row takes taps as a whole. Data that is not an AllianceMessage (or an
// empty pointer) shows an empty row; the name is a peer's text, set as plain text.
#include <any>
#include <memory>

#include "interfaces/IScrollPaneRenderer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/alliance/AllianceMessage.h"

namespace view::alliance {

class AllianceItem : public rt::Sprite, public interfaces::IScrollPaneRenderer {
public:
    static constexpr const char* SKIN = "AllianceItemSkin";
    static constexpr double COUNT_CENTRE_X = 270;
    static constexpr double EMBLEM_SCALE = 0.6;

    AllianceItem();

    void show(rt::DisplayObjectContainer* container) override;
    void remove() override;
    const std::any& data() const override { return data_; }
    void setData(const std::any& value) override;
    double x() const override { return rt::Sprite::x(); }
    void setX(double v) override { rt::Sprite::setX(v); }
    double y() const override { return rt::Sprite::y(); }
    void setY(double v) override { rt::Sprite::setY(v); }

    // The record shown, or null.
    const std::shared_ptr<protocol::alliance::AllianceMessage>& alliance() const { return _alliance; }
    void setAlliance(std::shared_ptr<protocol::alliance::AllianceMessage> value) { setData(std::any(std::move(value))); }

    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::Bitmap>& emblem() const { return emblem_; }
    const std::shared_ptr<rt::Bitmap>& memberCount() const { return memberCount_; }
    const std::shared_ptr<rt::TextField>& txName() const { return txName_; }

private:
    std::any data_;
    std::shared_ptr<protocol::alliance::AllianceMessage> _alliance;
    std::shared_ptr<rt::Bitmap> background_, emblem_, memberCount_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txName_;
};

}  // namespace view::alliance
