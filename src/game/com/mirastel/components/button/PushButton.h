#pragma once
// A button whose look is an editor-drawn skin with one frame per state (1 up, 2 over, 3 down or
// selected, 4 disabled; a skin without frame 4 is shown disabled by a grey copy). A text field the
// skin names "txLabel" is the label; its position, format and colour become the up style.
//
// Built with core::create<PushButton>(skinName). Windows listen for rt::MouseEvent::CLICK on the
// button itself. The button's children take no pointer input, so the button is the target of every
// press on it (the screen layers recognise pushes by that target's type; the button plays no sound).
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "com/mirastel/components/button/ButtonCooldown.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/interfaces/IUIComponent.h"
#include "com/mirastel/effect/CooldownEffect.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace com::mirastel::components::button {

class PushButton : public rt::Sprite, public core::TwoPhaseView, public interfaces::IUIComponent {
public:
    static constexpr int UP_STATUS_FRAME = 1;
    static constexpr int OVER_STATUS_FRAME = 2;
    static constexpr int DOWN_STATUS_FRAME = 3;
    static constexpr int DISABLE_STATUS_FRAME = 4;

    // The skin from rt::SkinLibrary (a missing skin is reported there and shown as a placeholder).
    explicit PushButton(const std::string& skinName);
    explicit PushButton(std::shared_ptr<rt::MovieClip> skin);
    ~PushButton() override;

    // Slots for the skin's children of these names.
    std::shared_ptr<rt::TextField> txLabel;
    std::shared_ptr<rt::MovieClip> chatmask;
    std::shared_ptr<rt::TextField> txName;

    // The skin's timeline.
    int currentFrame() const { return skin_->currentFrame(); }
    int totalFrames() const { return skin_->totalFrames(); }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

    // None without a label field.
    std::optional<std::string> label() const;
    void setLabel(const std::optional<std::string>& text);
    bool selected() const { return _selected; }
    void setSelected(bool v);
    bool enabled() const { return _enabled; }
    void setEnabled(bool v);
    uint32_t highLightTextColor() const { return _highLightTextColor; }
    void setHighLightTextColor(uint32_t c) { _highLightTextColor = c; }
    uint32_t cooldownTime() const { return cooldown_.time(); }
    void setCooldownTime(uint32_t ms);
    void startCooldown(uint32_t ms);
    bool isCooling() const { return cooldown_.cooling(); }

    void setStyle(const std::string& key, std::any value) override;
    void setSize(int width, int height) override;

    // The label field in use and the overlay and grey copy while they exist (tests read them).
    const std::shared_ptr<rt::TextField>& labelField() const { return __txLabel; }
    const std::shared_ptr<effect::CooldownEffect>& cooldownEffect() const { return cooldown_.overlay(); }
    const std::shared_ptr<rt::Bitmap>& grayCopy() const { return filterBmp; }

protected:
    void initView() override;
    // Frame 1 on the skin's timeline, the hand cursor, no input for the children.
    void setUpClip();
    void listenPointer();
    void gotoAndStop(int frame) { skin_->gotoAndStop(frame); }

    virtual void onRollOver(rt::MouseEvent& e);
    virtual void onRollOut(rt::MouseEvent& e);
    virtual void onMouseDownHandler(rt::MouseEvent& e);
    virtual void onMouseUpHandler(rt::MouseEvent& e);

    std::any getStyle(const std::string& key) const;

    std::shared_ptr<rt::TextField> __txLabel;
    std::shared_ptr<rt::Bitmap> filterBmp;
    bool _selected = false;
    bool _enabled = true;
    uint32_t _normalTextColor = 0;
    uint32_t _highLightTextColor = 0;
    std::map<std::string, std::any> styles;

private:
    void updateStyle(const std::any& offset, const std::any& format, uint32_t color);
    void applyState(int frame, const char* offsetKey, const char* formatKey, uint32_t color);
    void updateStatus();
    void updateInput();

    std::shared_ptr<rt::MovieClip> skin_;
    // The overlay (cdEffect) and the cooldown time.
    ButtonCooldown cooldown_;
};

}  // namespace com::mirastel::components::button
