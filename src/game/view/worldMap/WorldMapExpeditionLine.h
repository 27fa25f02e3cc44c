#pragma once
// One marching army on the world map: 20-pixel dashes with arrow heads between the own city (the
// line's origin, where the page puts it) and the army's target, red going out and green coming
// home, with the player's portrait sliding along once a second. Takes no clicks.
#include <memory>
#include <optional>

#include "model/army/ArmyVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/Geometry.h"

namespace view::worldMap {

class WorldMapExpeditionLine : public rt::Sprite {
public:
    static constexpr int CELL = 160;
    static constexpr double DASH = 20, GAP = 20, ARROW = 5, THICKNESS = 4;
    static constexpr uint32_t GOING_COLOR = 0xFF0000, RETURNING_COLOR = 0x00FF00;
    static constexpr int32_t TICK_MS = 1000;

    WorldMapExpeditionLine();
    ~WorldMapExpeditionLine() override;

    const std::shared_ptr<model::army::ArmyVo>& army() const { return army_; }
    // Draws the line anew for the army (none clears it).
    void setArmy(std::shared_ptr<model::army::ArmyVo> value);
    // One arrow head at (x2, y2) pointing away from (x1, y1), in the current line style.
    static void performArrowDrawing(rt::Graphics& g, double x1, double y1, double x2, double y2);
    // DASH-pixel dashes with GAP-pixel gaps from a, each with its arrow head towards b; the last
    // dash is cut at b. A path of length 0 draws nothing.
    static void drawDashed(rt::Graphics& g, rt::Point a, rt::Point b);

    std::shared_ptr<rt::Bitmap> head;
    const std::optional<rt::Point>& endPixelPoint() const { return endPixelPoint_; }
    int totalTime() const { return totalTime_; }
    int currentTime() const { return currentTime_; }

private:
    void updateView();
    void updatePosition();
    void stopTicking();

    std::optional<rt::Point> endPixelPoint_;
    std::shared_ptr<model::army::ArmyVo> army_;
    int totalTime_ = 0;
    int currentTime_ = 0;
};

}  // namespace view::worldMap
