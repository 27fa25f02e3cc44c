/*
 * Turns presses and drags into a whole value and shows that value as a knob position and a clipped
 * filler. Mouse input goes through follow to setCurrent, which limits the value, redraws and then
 * reports the change. The geometry measured in initView feeds setSize, whose fullWidth is used
 * both for drawing and for reading the mouse.
 */
#include "com/mirastel/components/slider/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/skin/SkinLibrary.h"

namespace com::mirastel::components::slider {

void Slider::initView() {
    mcTrack = __mcTrack = rt::SkinLibrary::child<rt::MovieClip>(*this, "mcTrack");
    mcFiller = __mcFiller = rt::SkinLibrary::child<rt::MovieClip>(*this, "mcFiller");
    mcPointer = __mcPointer = rt::SkinLibrary::child<rt::MovieClip>(*this, "mcPointer");
    // Dividing out the scale gives the natural width, which setSize needs to compute a new scale.
    fillerWidth_ = __mcFiller->width() / (__mcFiller->scaleX() != 0 ? __mcFiller->scaleX() : 1);
    fillRect = rt::Rect{0, 0, fillerWidth_, __mcFiller->height() / (__mcFiller->scaleY() != 0 ? __mcFiller->scaleY() : 1)};
    padding = __mcFiller->x() - __mcTrack->x();
    setSize(static_cast<int>(rt::DisplayObject::width()), static_cast<int>(rt::DisplayObject::height()));
    updateView();
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onMouseDown", [this](rt::Event& e) {
        follow(static_cast<rt::MouseEvent&>(e));
        // Move and release are heard on the stage only during a drag, so the knob still follows
        // when the mouse leaves the bar.
        stageListeners_.listen(*this, rt::MouseEvent::MOUSE_MOVE, this, "onStageMove",
                               [this](rt::Event& m) { follow(static_cast<rt::MouseEvent&>(m)); });
        stageListeners_.listen(*this, rt::MouseEvent::MOUSE_UP, this, "onStageUp", [this](rt::Event&) { endDrag(); });
    });
    // Leaving the stage in mid-drag must also drop the stage listeners.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event&) { endDrag(); });
}

void Slider::setSize(int width, int) {
    setScaleX(1);
    setScaleY(1);
    if (!__mcTrack || !__mcFiller) return;
    __mcTrack->setWidth(width);
    const double fill = width - 2 * padding;
    __mcFiller->setX(padding);
    __mcFiller->setScaleX(fillerWidth_ > 0 ? fill / fillerWidth_ : 1);
    fullWidth = fill;
}

void Slider::setCurrent(int value) {
    // The inner max keeps the clamp's upper bound from falling below its lower one.
    value = std::clamp(value, 0, std::max(0, _max));
    if (value == _current) return;
    _current = value;
    updateView();
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void Slider::setMax(int value) {
    value = std::max(0, value);
    if (value == _max) return;
    _max = value;
    // A lower max can pull current down in updateView, which sends no CHANGE.
    updateView();
}

void Slider::updateView() {
    if (_current > _max) _current = _max;
    double ratio = _max == 0 ? 0 : static_cast<double>(_current) / _max;
    ratio = std::clamp(ratio, 0.0, 1.0);
    const double visible = fullWidth * ratio;
    if (!__mcFiller || !__mcPointer) return;
    __mcPointer->setX(__mcFiller->x() + visible);
    const double sx = __mcFiller->scaleX();
    // The scroll rectangle is in the filler's unscaled units: 95 visible pixels at scale 1.9 need
    // a width of 50.
    fillRect.width = sx != 0 ? visible / sx : 0;
    __mcFiller->setScrollRect(fillRect);
}

void Slider::follow(const rt::MouseEvent& e) {
    const rt::Point local = globalToLocal(rt::Point{e.stageX, e.stageY});
    // With padding 5, fullWidth 190 and max 100, a press at x 100 gives 95 / 190 x 100 = 50.
    const double v = (local.x - padding) / fullWidth * _max;
    // The limits keep the cast within int; setCurrent then narrows the value to 0..max.
    setCurrent(std::isfinite(v) ? static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9)) : 0);
}

void Slider::endDrag() { stageListeners_.clear(); }

}  // namespace com::mirastel::components::slider
