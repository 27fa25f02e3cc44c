#pragma once
// Vector drawing of a Shape or Sprite, recorded as fills and strokes in the object's own space.
// Curves and ellipses are flattened into line segments when recorded (a fixed, size-dependent
// number of segments), so drawing and hit tests are deterministic. Fills use the even-odd rule;
// a fill of alpha 0 is invisible but still counts for hit tests.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace rt {

class BitmapData;

struct FillStyle {
    uint32_t color = 0;   // 0xRRGGBB
    double alpha = 1;     // 0..1
    std::shared_ptr<BitmapData> bitmap;  // set for a bitmap fill
    Matrix matrix;        // bitmap space -> shape space
    bool repeat = true;
    bool smooth = false;
};

struct LineStyle {
    double thickness = 0;  // 0 is a hairline of one pixel
    uint32_t color = 0;
    double alpha = 1;
};

struct GraphicsFill {
    FillStyle style;
    std::vector<std::vector<Point>> contours;  // each closed implicitly
};

struct GraphicsStroke {
    LineStyle style;
    std::vector<Point> points;  // a polyline
};

class DisplayObject;

class Graphics {
public:
    // `owner` (the shape or sprite holding the drawing) is stamped on every change.
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    // A copy draws the same but belongs to no one; an assignment keeps the owner.
    Graphics(const Graphics& o);
    Graphics& operator=(const Graphics& o);

    void clear();
    void beginFill(uint32_t color, double alpha = 1.0);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // NaN thickness (the default) turns lines off.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0,
                   double alpha = 1.0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // ellipseWidth/Height: the corner ellipse's full size (height defaults to the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);

    // Every finished fill and stroke, in drawing order (an open fill is included as if ended).
    struct Item {
        std::optional<GraphicsFill> fill;
        std::optional<GraphicsStroke> stroke;
    };
    const std::vector<Item>& items() const;
    bool empty() const;
    Rect bounds(bool withStrokes) const;
    // Whether a point of the owner's space lies in a fill (any alpha) or on a line.
    bool hitTest(Point p) const;
    // Bumped on every change (caches key on it).
    uint64_t version() const { return version_; }

private:
    void flushFill();
    void flushStroke();
    void penTo(Point p);
    void addClosedContour(std::vector<Point> pts);
    void changed();
    std::vector<Item> collect() const;

    std::vector<Item> done_;
    std::optional<GraphicsFill> fill_;
    std::vector<Point> contour_;  // open contour of the current fill
    std::optional<LineStyle> line_;
    std::vector<Point> polyline_;  // open stroke
    Point pen_;
    uint64_t version_ = 0;
    DisplayObject* owner_ = nullptr;
    mutable std::vector<Item> cache_;
    mutable uint64_t cacheVersion_ = ~uint64_t(0);
};

}  // namespace rt
