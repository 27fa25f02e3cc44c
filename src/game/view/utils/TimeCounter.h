#pragma once
// A count-down of seconds shown as hh:mm:ss in digit bitmaps. While on the display tree it ticks
// every 1000 / speed ms (a HeartbeatManager timer); the time it spends off the tree is made up
// when it is added again. A speed of 0 or less shows the value and does not tick.
//
//   auto counter = core::create<TimeCounter>(); counter->setTime(secondsLeft);
#include <cstdint>

#include "com/mirastel/components/core/ViewFactory.h"
#include "platform/Callback.h"
#include "platform/display/Bitmap.h"

namespace view::utils {

class TimeCounter : public rt::Bitmap, public com::mirastel::components::core::TwoPhaseView {
public:
    TimeCounter() = default;
    ~TimeCounter() override;

    int time() const { return _time; }
    void setTime(int seconds);
    double speed() const { return _speed; }
    void setSpeed(double factor);
    bool ticking() const { return ticking_; }
    // The tick interval in ms; 0 when the counter cannot tick at this speed.
    int32_t interval() const;

protected:
    void initView() override;

private:
    void startTick();
    void stopTick();
    void onTick();
    void redraw();
    void onAdded();
    rt::Callback tickCallback();

    int _time = 0;
    double _speed = 1;
    int32_t lastUpdateTime = 0;
    bool ticking_ = false;
};

}  // namespace view::utils
