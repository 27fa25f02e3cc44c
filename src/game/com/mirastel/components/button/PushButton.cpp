/*
 * Drives the skin's timeline and the label from pointer events and from the selected and enabled
 * flags. Pointer handlers go through applyState(), which shows a frame and then applies the styles
 * stored for it; the setters go through updateStatus(), which also handles input and the disabled
 * look. The cooldown calls back into updateInput() alone, so its start and end change the input
 * but not the frame.
 */
#include "com/mirastel/components/button/PushButton.h"

#include "com/mirastel/components/button/PushButtonStyle.h"
#include "platform/Geometry.h"
#include "platform/skin/SkinLibrary.h"

namespace com::mirastel::components::button {

using S = PushButtonStyle;

PushButton::PushButton(const std::string& skinName) : PushButton(rt::SkinLibrary::build(skinName)) {}

// A null skin becomes an empty clip, so skin_ is never null. The three slots stay null when the
// skin has no such child or it is of another type, hence the label checks further down.
PushButton::PushButton(std::shared_ptr<rt::MovieClip> skin) : skin_(skin ? std::move(skin) : std::make_shared<rt::MovieClip>()), cooldown_(*this, [this] { updateInput(); }) {
    addChild(skin_);
    txLabel = std::dynamic_pointer_cast<rt::TextField>(rt::SkinLibrary::find(*skin_, "txLabel"));
    txName = std::dynamic_pointer_cast<rt::TextField>(rt::SkinLibrary::find(*skin_, "txName"));
    chatmask = std::dynamic_pointer_cast<rt::MovieClip>(rt::SkinLibrary::find(*skin_, "chatmask"));
}

PushButton::~PushButton() = default;

void PushButton::setUpClip() {
    // Stops the timeline at the frame it already shows; from here on frames change only by
    // explicit calls.
    skin_->gotoAndStop(skin_->currentFrame());
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
}

void PushButton::listenPointer() {
    addEventListener(rt::MouseEvent::ROLL_OVER, this, "onRollOver", [this](rt::Event& e) { onRollOver(static_cast<rt::MouseEvent&>(e)); });
    addEventListener(rt::MouseEvent::ROLL_OUT, this, "onRollOut", [this](rt::Event& e) { onRollOut(static_cast<rt::MouseEvent&>(e)); });
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onMouseDownHandler",
                     [this](rt::Event& e) { onMouseDownHandler(static_cast<rt::MouseEvent&>(e)); });
    addEventListener(rt::MouseEvent::MOUSE_UP, this, "onMouseUpHandler",
                     [this](rt::Event& e) { onMouseUpHandler(static_cast<rt::MouseEvent&>(e)); });
}

void PushButton::initView() {
    setUpClip();
    __txLabel = txLabel;
    if (__txLabel) {
        // The skin's own label look is kept as the up style, so that leaving the over or down
        // state can restore it. The text colours are read afterwards; while they are still 0,
        // updateStyle() applies no separate colour.
        setStyle(S::UP_TEXTFORMAT, __txLabel->defaultTextFormat());
        setStyle(S::UP_TEXT_OFFSET, rt::Point{__txLabel->x(), __txLabel->y()});
        _normalTextColor = _highLightTextColor = __txLabel->defaultTextFormat().color.value_or(0);
    }
    listenPointer();
}

std::optional<std::string> PushButton::label() const {
    if (!__txLabel) return std::nullopt;
    return __txLabel->text();
}

void PushButton::setLabel(const std::optional<std::string>& text) {
    if (__txLabel) __txLabel->setText(text.value_or(""));
}

std::any PushButton::getStyle(const std::string& key) const {
    auto it = styles.find(key);
    return it == styles.end() ? std::any{} : it->second;
}

// An empty or wrongly typed value makes any_cast return null, and that part of the label stays as
// it is.
void PushButton::updateStyle(const std::any& offset, const std::any& format, uint32_t color) {
    if (!__txLabel) return;
    if (const auto* p = std::any_cast<rt::Point>(&offset)) {
        __txLabel->setX(p->x);
        __txLabel->setY(p->y);
    }
    if (const auto* f = std::any_cast<rt::TextFormat>(&format)) {
        // The default format serves text set later, setTextFormat() the text already there; both
        // are needed for the look to survive setLabel().
        __txLabel->setDefaultTextFormat(*f);
        __txLabel->setTextFormat(*f);
    }
    if (color != 0) {  // black is never applied: it leaves the colour as it is
        rt::TextFormat c;
        c.color = color;
        // The default format is copied and only its colour changed, so font, size and alignment
        // stay. It runs after the format step, so a colour other than 0 wins over the format's
        // own.
        rt::TextFormat d = __txLabel->defaultTextFormat();
        d.color = color;
        __txLabel->setDefaultTextFormat(d);
        __txLabel->setTextFormat(c);
    }
}

// A state without stored styles keeps the label's present position and format: with only an up
// offset set, hovering changes the frame but does not move the label.
void PushButton::applyState(int frame, const char* offsetKey, const char* formatKey, uint32_t color) {
    skin_->gotoAndStop(frame);
    updateStyle(getStyle(offsetKey), getStyle(formatKey), color);
}

void PushButton::onRollOver(rt::MouseEvent&) {
    applyState(OVER_STATUS_FRAME, S::OVER_TEXT_OFFSET, S::OVER_TEXTFORMAT, _highLightTextColor);
}

void PushButton::onRollOut(rt::MouseEvent&) {
    // Input is off while the button is selected, disabled or cooling. A roll-out that still
    // arrives must not put a selected button back to the up frame.
    if (!mouseEnabled()) return;
    applyState(UP_STATUS_FRAME, S::UP_TEXT_OFFSET, S::UP_TEXTFORMAT, _normalTextColor);
}

void PushButton::onMouseDownHandler(rt::MouseEvent&) {
    applyState(DOWN_STATUS_FRAME, S::DOWN_TEXT_OFFSET, S::DOWN_TEXTFORMAT, _highLightTextColor);
}

void PushButton::onMouseUpHandler(rt::MouseEvent&) {
    if (!mouseEnabled()) return;
    applyState(UP_STATUS_FRAME, S::UP_TEXT_OFFSET, S::UP_TEXTFORMAT, _normalTextColor);
}

void PushButton::setSelected(bool v) {
    if (v == _selected) return;
    _selected = v;
    updateStatus();
}

void PushButton::setEnabled(bool v) {
    if (v == _enabled) return;
    _enabled = v;
    updateStatus();
}

// A running cooldown keeps the button closed too; it never opens a selected or disabled button.
void PushButton::updateInput() { setMouseEnabled(!_selected && _enabled && !cooldown_.cooling()); }

// Input is settled first, then the look. Enabling drops the grey copy before the frame changes,
// since the copy lies on top and would hide it.
void PushButton::updateStatus() {
    updateInput();
    if (_enabled) {
        ButtonCooldown::dropGray(*this, filterBmp);
        if (_selected)
            applyState(DOWN_STATUS_FRAME, S::DOWN_TEXT_OFFSET, S::DOWN_TEXTFORMAT, _highLightTextColor);
        else
            applyState(UP_STATUS_FRAME, S::UP_TEXT_OFFSET, S::UP_TEXTFORMAT, _normalTextColor);
        return;
    }
    // The up or down frame and the disabled text are set before the frame count is checked,
    // because bakeGray() pictures the button as it looks at that moment. A skin of 3 frames is
    // baked grey; one of 4 moves on to frame 4.
    skin_->gotoAndStop(_selected ? DOWN_STATUS_FRAME : UP_STATUS_FRAME);
    updateStyle(getStyle(S::DISABLE_TEXT_OFFSET), getStyle(S::DISABLE_TEXTFORMAT), _normalTextColor);
    if (skin_->totalFrames() < DISABLE_STATUS_FRAME) {
        ButtonCooldown::bakeGray(*this, filterBmp);
    } else {
        skin_->gotoAndStop(DISABLE_STATUS_FRAME);
    }
}

void PushButton::setCooldownTime(uint32_t ms) { cooldown_.setTime(ms); }
void PushButton::startCooldown(uint32_t ms) { cooldown_.start(ms); }

// Stores the style and shows it at once only if it belongs to the current frame. On frame 2 the
// index is 1, so only the over offset or over format is applied; a down format waits until
// applyState() next shows frame 3. The disabled keys are in neither table and are read by
// updateStatus().
void PushButton::setStyle(const std::string& key, std::any value) {
    styles[key] = value;
    const int frame = skin_->currentFrame();
    const uint32_t color = frame == UP_STATUS_FRAME ? _normalTextColor : _highLightTextColor;
    static const char* offsets[] = {S::UP_TEXT_OFFSET, S::OVER_TEXT_OFFSET, S::DOWN_TEXT_OFFSET};
    static const char* formats[] = {S::UP_TEXTFORMAT, S::OVER_TEXTFORMAT, S::DOWN_TEXTFORMAT};
    std::any offset, format;
    if (frame >= 1 && frame <= 3) {
        if (key == offsets[frame - 1])
            offset = value;
        else if (key == formats[frame - 1])
            format = value;
    }
    // Runs even when the key did not match: both values are then empty and only the colour is
    // applied again.
    updateStyle(offset, format, color);
}

// Scales the whole button, label included, to the displayed size; the label gets no new layout.
void PushButton::setSize(int width, int height) {
    rt::DisplayObject::setWidth(width);
    rt::DisplayObject::setHeight(height);
}

}  // namespace com::mirastel::components::button
