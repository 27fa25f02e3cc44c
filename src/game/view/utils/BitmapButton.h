#pragma once
// A button built in code from named bitmaps of the asset library, one per state (up, over,
// pressed, disabled), centred on the centre of the up image, with a painted label (BitmapLabel)
// that shrinks to downScaleRate while pressed, an optional click cooldown and a grey copy while
// disabled without a disabled image.
//
//   auto ok = core::create<BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
//   ok->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
//   ok->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
//   ok->setTextSize(16); ok->setTextFilters({GameConst::TEXT_STROKE}); ok->setLabel(text);
//
// Windows listen for rt::MouseEvent::CLICK on the button. Its children take no pointer input, so
// the button is the target of every press on it; it plays no sound itself.
#include <memory>
#include <optional>
#include <string>

#include "com/mirastel/components/button/ButtonCooldown.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "platform/Filters.h"
#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "view/utils/BitmapLabel.h"

namespace view::utils {

class BitmapButton : public rt::Sprite, public com::mirastel::components::core::TwoPhaseView {
public:
    explicit BitmapButton(std::string upStatus);

    const std::string& upStatus() const { return _upStatus; }
    void setUpStatus(const std::string& s) { _upStatus = s; }
    const std::optional<std::string>& overStatus() const { return _overStatus; }
    void setOverStatus(const std::optional<std::string>& s) { _overStatus = s; }
    const std::optional<std::string>& downStatus() const { return _downStatus; }
    void setDownStatus(const std::optional<std::string>& s) { _downStatus = s; }
    const std::optional<std::string>& disableStatus() const { return _disableStatus; }
    void setDisableStatus(const std::optional<std::string>& s) { _disableStatus = s; }

    // None without a label.
    std::optional<std::string> label() const;
    void setLabel(const std::optional<std::string>& text);
    int textSize() const { return _textfield ? _textfield->size() : 0; }
    void setTextSize(int size);
    std::optional<rt::FilterList> textFilters() const;
    void setTextFilters(const std::optional<rt::FilterList>& filters);
    bool selected() const { return _selected; }
    void setSelected(bool v);
    bool enabled() const { return _enabled; }
    void setEnabled(bool v);
    uint32_t cooldownTime() const { return cooldown_.time(); }
    void setCooldownTime(uint32_t ms) { cooldown_.setTime(ms); }
    void startCooldown(uint32_t ms) { cooldown_.start(ms); }
    bool isCooling() const { return cooldown_.cooling(); }
    double downScaleRate() const { return _downScaleRate; }
    void setDownScaleRate(double r) { _downScaleRate = r; }

    // What tests read: the name shown, the image, the label, the overlay and the grey copy.
    const std::optional<std::string>& currentStatus() const { return _currentStatus; }
    const std::shared_ptr<rt::Bitmap>& backgroundBitmap() const { return background; }
    const std::shared_ptr<BitmapLabel>& labelBitmap() const { return _textfield; }
    const std::shared_ptr<com::mirastel::effect::CooldownEffect>& cooldownEffect() const { return cooldown_.overlay(); }
    const std::shared_ptr<rt::Bitmap>& grayCopy() const { return filterBmp; }
    const rt::Point& center() const { return centerPoint; }

protected:
    void initView() override;

private:
    BitmapLabel& labelField();
    void changeStatus(const std::optional<std::string>& name);
    void placeLabel();
    void updateStatus();
    void updateInput();

    std::string _upStatus;
    std::optional<std::string> _overStatus, _downStatus, _disableStatus;
    std::optional<std::string> _currentStatus;
    std::shared_ptr<rt::Bitmap> background;
    std::shared_ptr<BitmapLabel> _textfield;
    std::shared_ptr<rt::Bitmap> filterBmp;
    rt::Point centerPoint;
    bool _selected = false;
    bool _enabled = true;
    double _downScaleRate = 0.9;
    // The overlay (cdEffect) and the cooldown time.
    com::mirastel::components::button::ButtonCooldown cooldown_;
};

}  // namespace view::utils
