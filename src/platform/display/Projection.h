#pragma once
// The perspective of display objects turned about their horizontal axis (rotationX). The eye
// looks at the stage from the front, at the projection centre (the stage's) and at the focal
// length that a fixed field of view gives across the stage's width. A turned object's content
// turns about the line y = rotationXAxis of its own space; its points then lie at a depth, and
// each is drawn where the line from the eye through it meets the stage. The result is a
// projective map (Homography) from the object's content space to the drawing space; renderers
// draw through it and hit tests go back through its inverse.
#include <optional>

#include "platform/Geometry.h"
#include "platform/Homography.h"

namespace rt {

class DisplayObject;

class Projection {
public:
    static constexpr double FIELD_OF_VIEW = 55;  // degrees, across the stage's width
    // Points nearer the eye than this share of the focal length are not drawn (nor hit).
    static constexpr double NEAREST = 0.01;
    // What an object off every stage is seen with: a 1024-wide stage.
    static constexpr double DEFAULT_WIDTH = 1024;

    struct View {
        Point centre;
        double focalLength = 0;
    };

    static double focalLength(double stageWidth);
    // The view of the object's stage, in the root's space.
    static View viewOf(const DisplayObject& o);
    // Content space -> drawing space, for `o` turned by its rotationX, `world` being its flat
    // (unturned) content -> drawing-space matrix and `view` given in the drawing space.
    static Homography of(const DisplayObject& o, const Matrix& world, const View& view);
    // The view in a drawing space other than the root's: `rootToTarget` maps the root's space there.
    static View viewIn(const View& view, const Matrix& rootToTarget);
    // Bounds of the image of a rectangle; none when part of it lies behind the eye.
    static std::optional<Rect> imageBounds(const Homography& h, const Rect& r);
    // Whether a point of the content space (before projection) lies in front of the eye.
    static bool inFront(const Homography& h, Point local) { return h.weight(local) > NEAREST; }
    // The point of the root's space where the point seen at `global` would stand were the object
    // not turned; none when nothing of the object is seen there.
    static std::optional<Point> flatten(const DisplayObject& o, Point global);
};

}  // namespace rt
