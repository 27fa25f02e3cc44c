/*
 * One implementation serves both directions: vertical_ selects the axis, and the scrolling code
 * works with a single coordinate along it. The layout methods place the items and pass the far
 * edge to drawBackgroundAndUpdateSize, which computes page count and scroll limit and brings the
 * window back into range. Press and move turn pointer travel into a window position. A release
 * settles through scrollToPage when locked to pages and through scrollTo otherwise.
 */
#include "view/utils/LinearSwipePane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/global/GameConst.h"
#include "platform/Application.h"

namespace view::utils {

using model::global::GameConst;

namespace {
// One eighth of an over-drag, rounded towards minus infinity.
double eighth(double over) { return static_cast<double>(static_cast<long long>(std::trunc(over)) >> 3); }
}  // namespace

double LinearSwipePane::pageLength() const {
    // An unset page size counts as length 0, which the code that divides by the length tests for.
    if (!_pageSize) return 0;
    return vertical_ ? _pageSize->y : _pageSize->x;
}

void LinearSwipePane::place(rt::DisplayObject& item, int k) {
    // A vertical strip starts at 0, while a horizontal one starts after the padding.
    if (vertical_) {
        item.setX(_leading);
        item.setY(_space * k);
    } else {
        item.setX(_padding + _space * k);
        item.setY(_leading);
    }
}

double LinearSwipePane::farEdge(const rt::DisplayObject& item) const {
    return vertical_ ? item.y() + item.height() : item.x() + item.width();
}

void LinearSwipePane::updateItems() {
    int k = 0;
    double extent = 0;
    for (const auto& item : *_itemList) {
        if (!item) continue;
        place(*item, k);
        addChild(item);
        extent = farEdge(*item);
        ++k;
    }
    drawBackgroundAndUpdateSize(extent);
}

void LinearSwipePane::updateSpace() {
    if (numChildren() == 0) return;
    graphics().clear();
    for (int i = 0; i < numChildren(); ++i) place(*getChildAt(i), i);
    drawBackgroundAndUpdateSize(farEdge(*getChildAt(numChildren() - 1)));
}

void LinearSwipePane::drawBackgroundAndUpdateSize(double extent) {
    _full = extent;
    if (!_pageSize) return;
    applyWindow(false);
    graphics().beginFill(0x000000, 0);
    if (vertical_)
        graphics().drawRect(0, 0, _pageSize->x, extent + _padding);
    else
        graphics().drawRect(0, 0, extent + _padding, _pageSize->y);
    graphics().endFill();
    const double page = pageLength();
    // A page of no length holds no pages and cannot scroll.
    _numPage = page > 0 ? static_cast<int>(std::ceil(extent / page)) : 0;
    // With extent 950, page 400 and padding 10 there are 3 pages. Locked, the last one starts at
    // 800; unlocked, scrolling ends at 950 + 10 - 400 = 560.
    if (_lockToPage)
        maxDragPosition = std::max(0.0, (_numPage - 1) * page);
    else
        maxDragPosition = page > 0 ? std::max(0.0, extent + _padding - page) : 0;
    double pos = windowPosition();
    // If the content has shrunk under the window, the window moves back to the new limit.
    if (pos + page > extent) pos = maxDragPosition;
    if (pos < 0) pos = 0;
    setWindowPosition(pos);
    applyWindow(true);
    if (_lockToPage) scrollToPage(nearestPage());
    raiseScroll(windowPosition());
}

int LinearSwipePane::nearestPage() const {
    const double page = pageLength();
    // Adding 0.5 before the floor rounds to the nearest page: position 620 with page 400 gives
    // 2.05, so page 2.
    return page > 0 ? static_cast<int>(std::floor(windowPosition() / page + 0.5)) : 0;
}

int LinearSwipePane::clampPage(int index) const {
    if (index < 0) index = 0;
    // With no pages at all the index becomes 0, not -1.
    if (index >= _numPage) index = std::max(0, _numPage - 1);
    return index;
}

void LinearSwipePane::setPosition(double p) {
    setWindowPosition(std::clamp(p, 0.0, std::max(0.0, maxDragPosition)));
    applyWindow(true);
}

void LinearSwipePane::setPageIndex(int index) {
    _pageIndex = clampPage(index);
    // Jumps straight to the page, without the tween and the SCROLL event of scrollToPage.
    setWindowPosition(_pageIndex * pageLength());
    applyWindow(true);
}

void LinearSwipePane::onMouseDown(rt::MouseEvent& e) {
    SwipePane::onMouseDown(e);
    startPosition = coordinate(e);
    // Holds pointer plus window position, so that onMouseMove gets the new position by subtracting
    // the pointer's coordinate.
    dragPosition = startPosition + windowPosition();
}

void LinearSwipePane::onMouseMove(rt::MouseEvent& e) {
    double p = dragPosition - coordinate(e);
    // Beyond the limits the window follows at an eighth of the distance: 40 past the end shows as
    // 5, and -20 becomes -3 because of the rounding down.
    if (p < 0)
        p = eighth(p);
    else if (p > maxDragPosition)
        p = maxDragPosition + eighth(p - maxDragPosition);
    setWindowPosition(p);
    applyWindow(true);
    raiseScroll(p);
}

void LinearSwipePane::onMouseUp(rt::MouseEvent* e) {
    SwipePane::onMouseUp(e);
    if (e) {
        const double at = coordinate(*e);
        const double travel = std::abs(at - startPosition);
        // Distance alone decides whether this was a drag; the holding time matters only for the
        // flick below.
        _isDrag = travel > GameConst::FAST_DRAG_DISTANCE;
        const int held = rt::Application::instance().getTimer() - touchTime;
        if (held < GameConst::FAST_DRAG_TIME && travel > GameConst::FAST_DRAG_DISTANCE) {
            // A locked flick turns one page from _pageIndex, not from the page nearest to the
            // window. An unlocked one runs on by three times the travel: window at 200 and pointer
            // from 300 to 250 aims at 350.
            if (_lockToPage)
                scrollToPage(at > startPosition ? _pageIndex - 1 : _pageIndex + 1);
            else
                scrollTo(windowPosition() + 3 * (startPosition - at));
            return;
        }
    }
    // Reached by slow or short releases and by those without an event. Unlocked, scrolling to the
    // current position still matters, because scrollTo clamps an over-dragged window back into
    // range.
    if (_lockToPage)
        scrollToPage(nearestPage());
    else
        scrollTo(windowPosition());
}

void LinearSwipePane::scrollToPage(int index) {
    _pageIndex = clampPage(index);
    tweenTo(_pageIndex * pageLength());
    dispatchEvent(rt::Event(SCROLL));
}

void LinearSwipePane::scrollTo(double target, rt::Callback onEnd, rt::Args params) {
    SwipePane::scrollTo(target, onEnd, params);
    target = std::clamp(target, 0.0, std::max(0.0, maxDragPosition));
    // No tween is started when the window is already at the target, so the callback is called
    // here.
    if (windowPosition() == target) {
        if (onEnd) onEnd(params);
        return;
    }
    tweenTo(target);
}

}  // namespace view::utils
