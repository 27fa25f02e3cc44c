/*
 * updateItems and updateSpace lay the items out in a strip and finish in
 * drawBackgroundAndUpdateSize, which sets the drag limits and page count and calls
 * scrollToPage(0). While the strip is dragged, onMouseMove writes dragRect.x, and applyWindow
 * derives the selected index from it and places the items again. On release onMouseUp chooses an
 * index and scrollToPage tweens towards it. No layout takes place until a selection rectangle is
 * set.
 */
#include "view/utils/HSelectionPane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/global/GameConst.h"
#include "platform/Application.h"

namespace view::utils {

using model::global::GameConst;

namespace {
// A whole number towards zero; 0 for what is not a finite number (a zero spacing).
int whole(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }
// One thirty-second of an over-drag, rounded down.
double thirtySecond(double over) { return static_cast<double>(static_cast<long long>(std::trunc(over)) >> 5); }
}  // namespace

void HSelectionPane::setSelectionRect(const std::optional<rt::Rect>& r) {
    _selectionRect = r;
    updateSpace();
}

void HSelectionPane::setSelectionSpace(double s) {
    _selectionSpace = s;
    updateSpace();
}

rt::DisplayObjectPtr HSelectionPane::selectedItem() const {
    if (_selectedIndex < 0 || _selectedIndex >= numChildren()) return nullptr;
    return getChildAt(_selectedIndex);
}

// Dereferences _selectionRect, so callers check it first. The scale returns to 1 before anything
// else so that an item which was selected earlier loses its stretched size.
void HSelectionPane::place(rt::DisplayObject& item, int i) const {
    const rt::Rect& r = *_selectionRect;
    item.setScaleX(1);
    item.setScaleY(1);
    if (i == _selectedIndex) {
        item.setX(_padding + _space * i);
        item.setY(r.y);
        item.setWidth(r.width);
        item.setHeight(r.height);
    } else if (i < _selectedIndex) {
        item.setX(_padding + _space * i);
        item.setY(_leading);
    } else {
        // The selected item's slot is replaced by the rectangle's width plus the extra space. With
        // padding 10, spacing 100, width 160, extra space 20 and item 1 selected, item 1 is at 110
        // and item 2 at 10 + 100 + 160 + 20 = 290.
        item.setX(_padding + _space * (i - 1) + r.width + _selectionSpace);
        item.setY(_leading);
    }
}

int HSelectionPane::indexUnderMark(double x) const {
    // Adding half a slot makes the truncation pick the nearest item: with spacing 100 and the mark
    // at 200, x = 130 gives 3.8, so 3, and x = 160 gives 4.1, so 4. The result is not limited to
    // the number of children; selectedItem returns null outside it.
    const double half = static_cast<double>(whole(_space) >> 1);
    return _space != 0 ? whole((x + half + _selectionRect->x) / _space) : 0;
}

int HSelectionPane::firstSelected() const { return _space != 0 ? whole(_selectionRect->x / _space) : 0; }

void HSelectionPane::updateItems() {
    if (!_selectionRect) return;
    _selectedIndex = firstSelected();
    int i = 0;
    double extent = 0;
    for (const auto& item : *_itemList) {
        // Null entries take no index, so they leave no gap in the strip.
        if (!item) continue;
        place(*item, i);
        addChild(item);
        extent = item->x() + item->width();
        ++i;
    }
    drawBackgroundAndUpdateSize(extent);
}

void HSelectionPane::updateSpace() {
    if (numChildren() == 0 || !_selectionRect) return;
    graphics().clear();
    _selectedIndex = firstSelected();
    for (int i = 0; i < numChildren(); ++i) place(*getChildAt(i), i);
    auto last = getChildAt(numChildren() - 1);
    drawBackgroundAndUpdateSize(last->x() + last->width());
}

void HSelectionPane::drawBackgroundAndUpdateSize(double extent) {
    _fullWidth = extent;
    if (!_pageSize || !_selectionRect) return;
    const rt::Rect& r = *_selectionRect;
    if (_selectedIndex < numChildren()) {
        minDragPosition = -r.x;
        // With extent 900, page 500 and a rectangle at 200 that is 160 wide, the limit is 900 +
        // 500 - 360 = 1040. A strip shorter than the page stops at extent - r.width.
        maxDragPosition = extent < _pageSize->x ? extent - r.width : extent + _pageSize->x - (r.x + r.width);
    }
    applyWindow(false);
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, extent + _padding, _pageSize->y);
    graphics().endFill();
    dragRect.x = 0;
    applyWindow(true);
    // One page per item. This has to precede scrollToPage, which clamps its index against
    // _numPage.
    _numPage = numChildren();
    scrollToPage(0);
    raiseScroll(dragRect.x);
}

void HSelectionPane::applyWindow(bool on) {
    if (on && _selectionRect) {
        const int index = indexUnderMark(dragRect.x);
        if (index != _selectedIndex) {
            _selectedIndex = index;
            // Listeners run when the new index is stored but the items still have their old places
            // and sizes.
            dispatchEvent(rt::Event(rt::Event::CHANGE));
        }
        for (int i = 0; i < numChildren(); ++i) place(*getChildAt(i), i);
    }
    SwipePane::applyWindow(on);
}

void HSelectionPane::setPosition(double p) {
    dragRect.x = std::clamp(p, 0.0, std::max(0.0, maxDragPosition));
    applyWindow(true);
}

void HSelectionPane::scrollTo(double target, rt::Callback onEnd, rt::Args params) {
    SwipePane::scrollTo(target, onEnd, params);
    target = std::clamp(target, minDragPosition, std::max(minDragPosition, maxDragPosition));
    if (dragRect.x == target) {
        // The strip is already there and no tween is started, so the callback is called directly.
        if (onEnd) onEnd(params);
        return;
    }
    tweenTo(target);
}

void HSelectionPane::onMouseDown(rt::MouseEvent& e) {
    SwipePane::onMouseDown(e);
    startPosition = e.stageX;
    // The sum of pointer and strip position stays fixed during a drag. A press at 300 with the
    // strip at 40 gives 340, so moving the pointer to 250 puts the strip at 90.
    dragPosition = startPosition + dragRect.x;
}

void HSelectionPane::onMouseMove(rt::MouseEvent& e) {
    double p = dragPosition - e.stageX;
    // Past either limit the strip follows at a thirty-second of the distance: 64 too far shows as
    // 2.
    if (p < minDragPosition)
        p = minDragPosition - thirtySecond(minDragPosition - p);
    else if (p > maxDragPosition)
        p = maxDragPosition + thirtySecond(p - maxDragPosition);
    dragRect.x = p;
    applyWindow(true);
    raiseScroll(p);
}

void HSelectionPane::onMouseUp(rt::MouseEvent* e) {
    SwipePane::onMouseUp(e);
    if (e) {
        const double travel = std::abs(e->stageX - startPosition);
        _isDrag = travel > 10;
        const int held = rt::Application::instance().getTimer() - touchTime;
        if (held < GameConst::FAST_DRAG_TIME && travel > GameConst::FAST_DRAG_DISTANCE) {
            // A quick flick travels three times the pointer's distance, counted from the last page
            // scrolled to. From page 4 with spacing 100, a move of -80 gives 4 + 2.4, so page 6;
            // scrollToPage clamps the result.
            scrollToPage(_space != 0 ? whole(_pageIndex - 3 * (e->stageX - startPosition) / _space) : _pageIndex);
            return;
        }
    }
    // A slow release, or one without an event, settles on the item selected at that moment.
    scrollToPage(_selectedIndex);
}

void HSelectionPane::scrollToPage(int index) {
    index = std::clamp(index, 0, std::max(0, _numPage - 1));
    _pageIndex = _selectedIndex = index;
    tweenTo(_padding + _space * index);
    dispatchEvent(rt::Event(SCROLL));
}

}  // namespace view::utils
