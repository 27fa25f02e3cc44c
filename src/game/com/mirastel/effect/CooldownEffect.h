#pragma once
// The click cooldown overlay of buttons: a darkened sector that sweeps away clockwise from
// 12 o'clock (or, isAnti, grows clockwise), timed by the runtime's millisecond clock and redrawn
// on every frame while cooling. Reports COOLDOWN_START and COOLDOWN_END.
#include "platform/Geometry.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::effect {

class CooldownEffect : public rt::Sprite {
public:
    static constexpr const char* COOLDOWN_END = "eventEnd";
    static constexpr const char* COOLDOWN_START = "eventStart";

    uint32_t color = 0;
    double alphaC = 0.6;
    bool isAnti = false;
    bool isRect = true;
    double a = 0, b = 0;
    double startFrom = 270;
    int delay = 0;
    int duration = 0;
    bool isCooling = false;
    int startTime = 0;
    rt::Point basePos;
    rt::Rect rect;

    explicit CooldownEffect(double width, double height = 0, bool isRect = true, bool isAnti = false);
    ~CooldownEffect() override;

    void setSize(double width, double height);
    void start(int duration, int delay = 0, bool force = false);
    void stop();
    void reset();

private:
    void onFrame();
    void report(const char* type);
};

}  // namespace com::mirastel::effect
