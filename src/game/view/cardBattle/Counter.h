#pragma once
// The gold count-down of a decision: whole seconds left, centred on the screen, ticking once a
// second while on the stage; 3, 2 and 1 zoom in. Reaching 0 clears the digits and dispatches
// rt::Event::COMPLETE once. A time set to 0 shows a single 0 and never completes.
#include <cstdint>

#include "platform/display/Bitmap.h"

namespace view::cardBattle {

class Counter : public rt::Bitmap {
public:
    static constexpr int32_t TICK = 1000;
    static constexpr int32_t ZOOM_FROM = 3;
    static constexpr double ZOOM_SCALE = 4;
    static constexpr double ZOOM_TIME = 1;
    static constexpr double Y_ABOVE_CENTRE = 30;

    Counter();
    ~Counter() override;

    int32_t time() const { return time_; }
    // Stores, redraws and starts the ticking while there is time left.
    void setTime(int32_t value);

private:
    void redraw();
    void place();
    void onTick();
    void stopTick();

    int32_t time_ = 0;
};

}  // namespace view::cardBattle
