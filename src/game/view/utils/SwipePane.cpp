/*
 * Runs the gesture and the tween that the concrete panes plug their axis into. A press adds move
 * and release listeners, and a release or leaving the stage drops them. tweenTo drives the window
 * through the "position" tween property, and each update applies dragRect as the scroll rectangle
 * and raises a ScrollEvent. Edits to the list change _itemList and the children together, then let
 * the subclass lay out again through updateSpace.
 */
#include "view/utils/SwipePane.h"

#include <stdexcept>

#include "com/mirastel/components/events/ScrollEvent.h"
#include "platform/Application.h"
#include "platform/tween/Tweener.h"

namespace view::utils {

using com::mirastel::components::events::ScrollEvent;

SwipePane::~SwipePane() {
    // The tween's callbacks hold a plain pointer to this pane, so they must not run after it is
    // gone.
    if (scrollTween_) scrollTween_->kill();
}

void SwipePane::initView() {
    dragRect = rt::Rect{};
    listenPress();
    // Leaving the stage ends a gesture as a release would, but with a null event, which overrides
    // of onMouseUp must accept.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event&) { onMouseUp(nullptr); });
}

void SwipePane::listenPress() {
    // This owner and name identify the listener; setScrollEnabled removes it by the same pair.
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onMouseDown",
                     [this](rt::Event& e) { onMouseDown(static_cast<rt::MouseEvent&>(e)); });
}

void SwipePane::setItemList(ItemListPtr list) {
    _itemList = std::move(list);
    updateView();
}

void SwipePane::setSpace(double s) {
    _space = s;
    updateSpace();
}

void SwipePane::setPageSize(const rt::Point& size) {
    _pageSize = size;
    dragRect.width = size.x;
    dragRect.height = size.y;
}

void SwipePane::setScrollEnabled(bool v) {
    _scrollEnabled = v;
    if (v)
        listenPress();
    else
        removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onMouseDown");
}

void SwipePane::updateView() {
    graphics().clear();
    removeChildren();
    // A null or empty list leaves the pane blank without reaching updateItems.
    if (!_itemList || _itemList->empty()) return;
    updateItems();
}

void SwipePane::scrollTo(double, rt::Callback onEnd, rt::Args params) {
    onScrollEnd = std::move(onEnd);
    onScrollEndParams = std::move(params);
}

void SwipePane::appendItem(const rt::DisplayObjectPtr& item) {
    if (!item) return;
    if (!_itemList) _itemList = std::make_shared<ItemList>();
    // The list may be the caller's own array, which then grows with the pane.
    _itemList->push_back(item);
    addChild(item);
    updateSpace();
}

void SwipePane::insertAt(const rt::DisplayObjectPtr& item, int index) {
    if (!item) return;
    if (index < 0 || index > numChildren()) throw std::out_of_range("SwipePane::insertAt: index outside the children");
    if (!_itemList) _itemList = std::make_shared<ItemList>();
    // The index was checked against the children, and the list can be shorter: with 5 children and
    // 3 items, index 4 puts the item at list position 3 but at child position 4.
    size_t at = std::min(static_cast<size_t>(index), _itemList->size());
    _itemList->insert(_itemList->begin() + static_cast<std::ptrdiff_t>(at), item);
    addChildAt(item, index);
    updateSpace();
}

void SwipePane::removeAt(int index) {
    if (!_itemList || index < 0 || index >= static_cast<int>(_itemList->size())) return;
    rt::DisplayObjectPtr item = (*_itemList)[static_cast<size_t>(index)];
    _itemList->erase(_itemList->begin() + index);
    // A null entry leaves the list, but there is no child to remove and no new layout.
    if (!item) return;
    if (item->parent() == this) removeChild(item);
    updateSpace();
}

void SwipePane::onMouseDown(rt::MouseEvent&) {
    if (scrollTween_) {
        // The finger takes over from a running settle tween.
        scrollTween_->kill();
        scrollTween_.reset();
        // tweenTo switched the mouse off and onScrollComplete would have switched it back on; with
        // the tween killed, that has to happen here.
        setMouseEnabled(true);
    }
    // Cleared at the press and not in the base onMouseUp, so a click that follows a drag can still
    // find it set.
    _isDrag = false;
    touchTime = rt::Application::instance().getTimer();
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_MOVE, this, "onMouseMove",
                           [this](rt::Event& e) { onMouseMove(static_cast<rt::MouseEvent&>(e)); });
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_UP, this, "onMouseUp",
                           [this](rt::Event& e) { onMouseUp(static_cast<rt::MouseEvent*>(&e)); });
}

void SwipePane::onMouseUp(rt::MouseEvent*) { stageListeners_.clear(); }

void SwipePane::applyWindow(bool on) {
    if (on)
        setScrollRect(dragRect);
    else
        setScrollRect(std::nullopt);
}

void SwipePane::raiseScroll(double position) {
    ScrollEvent e(ScrollEvent::SCROLL, position, 0, maxDragPosition);
    dispatchEvent(e);
}

void SwipePane::onScrollUpdate() {
    applyWindow(true);
    raiseScroll(position());
}

void SwipePane::onScrollComplete() {
    // Let go before the callback runs; done afterwards, it would drop a tween that the callback
    // had started.
    scrollTween_.reset();
    setMouseEnabled(true);
    if (onScrollEnd) onScrollEnd(onScrollEndParams);
}

void SwipePane::tweenTo(double target) {
    if (scrollTween_) scrollTween_->kill();
    setMouseEnabled(false);
    scrollTween_ = rt::Tweener::to(shared_from_this(), SCROLL_SECONDS,
                                   rt::TweenOptions()
                                       .set("position", target)
                                       .onUpdate(rt::Callback::of(this, "onScrollUpdate", [this] { onScrollUpdate(); }))
                                       .onComplete(rt::Callback::of(this, "onScrollComplete", [this] { onScrollComplete(); })));
}

std::optional<double> SwipePane::getTweenProperty(const std::string& name) const {
    if (name == "position") return windowPosition();
    return rt::Sprite::getTweenProperty(name);
}

bool SwipePane::setTweenProperty(const std::string& name, double value) {
    // Only the coordinate is written here; onScrollUpdate then applies the window and raises the
    // event.
    if (name == "position") {
        setWindowPosition(value);
        return true;
    }
    return rt::Sprite::setTweenProperty(name, value);
}

}  // namespace view::utils
