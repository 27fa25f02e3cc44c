#include "view/social/ChatEffect.h"

#include "platform/tween/Tweener.h"

namespace view::social {

void ChatEffect::start(const rt::DisplayObjectPtr& row) {
    if (!row || !row->stage()) return;
    // About the line through the middle of the bottom edge.
    row->setRotationXAxis(row->getBounds(row.get()).bottom());
    row->setRotationX(START_ANGLE);
    rt::Tweener::to(row, DURATION, rt::TweenOptions().set("rotationX", 0));
}

}  // namespace view::social
