#pragma once
// Picks a whole number from 0 to max by pressing or dragging along a bar. The skin (the common one
// is "com.mirastel.ui.SliderBar") holds three parts laid out left to right: "mcTrack" (the
// groove), "mcFiller" (the part that fills from the left, inset by `padding` in the track) and
// "mcPointer" (the knob). Reports rt::Event::CHANGE whenever `current` changes through setCurrent.
//
//   auto slider = core::create<Slider>("com.mirastel.ui.SliderBar");
#include <memory>
#include <string>

#include "com/mirastel/components/core/StageListeners.h"
#include "com/mirastel/components/core/UIComponent.h"
#include "platform/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

namespace com::mirastel::components::slider {

class Slider : public core::UIComponent {
public:
    static constexpr const char* SKIN = "com.mirastel.ui.SliderBar";

    explicit Slider(const std::string& skinName = SKIN) : core::UIComponent(skinName) {}

    // Slots for the skin's parts.
    std::shared_ptr<rt::MovieClip> mcTrack, mcFiller, mcPointer;

    void setSize(int width, int height) override;
    int current() const { return _current; }
    void setCurrent(int value);
    int max() const { return _max; }
    void setMax(int value);

    double sliderPadding() const { return padding; }
    double fillWidth() const { return fullWidth; }
    const rt::Rect& fillRectangle() const { return fillRect; }
    bool dragging() const { return stageListeners_.active(); }

protected:
    void initView() override;

private:
    void updateView();
    void follow(const rt::MouseEvent& e);
    void endDrag();

    std::shared_ptr<rt::MovieClip> __mcTrack, __mcFiller, __mcPointer;
    double padding = 0;
    rt::Rect fillRect;
    double fullWidth = 0;
    double fillerWidth_ = 0;  // the filler's unscaled width
    int _current = 0;
    int _max = 0;
    core::StageListeners stageListeners_;
};

}  // namespace com::mirastel::components::slider
