/*
 * Scales and rotates a target while one point of it stays fixed in the parent's space. init
 * records the starting values and the pivot in both spaces. update sets scale and rotation first,
 * then shifts x and y by however far that moved the pivot.
 */
#include "platform/tween/plugins/TransformAroundPlugin.h"

namespace rt {

void TransformAroundPlugin::init(TweenTarget& target) {
    scaleX_ = target.getTweenProperty("scaleX").value_or(1);
    scaleY_ = target.getTweenProperty("scaleY").value_or(1);
    rotation_ = target.getTweenProperty("rotation").value_or(0);
    if (pivot_) {
        pivotInParent_ = *pivot_;
    } else {
        Rect b = target.tweenBounds();
        pivotInParent_ = Point{b.x + b.width / 2, b.y + b.height / 2};
    }
    // Taken from the matrix before any scaling, so that update can map the same local point
    // through the changed matrix.
    pivotLocal_ = target.tweenMatrix().inverted().transform(pivotInParent_);
}

void TransformAroundPlugin::update(TweenTarget& target, double r) {
    if (end_.scaleX) target.setTweenProperty("scaleX", lerp(scaleX_, *end_.scaleX, r));
    if (end_.scaleY) target.setTweenProperty("scaleY", lerp(scaleY_, *end_.scaleY, r));
    if (end_.rotation) target.setTweenProperty("rotation", lerp(rotation_, *end_.rotation, r));
    // Where the pivot went under the new scale; move the object back by the difference.
    Point moved = target.tweenMatrix().transform(pivotLocal_);
    double x = target.getTweenProperty("x").value_or(0);
    double y = target.getTweenProperty("y").value_or(0);
    // With x 0, a pivot at 10 and a scale going from 1 to 2, the pivot lands at 20 and x becomes
    // -10.
    target.setTweenProperty("x", x + pivotInParent_.x - moved.x);
    target.setTweenProperty("y", y + pivotInParent_.y - moved.y);
}

}  // namespace rt
