/*
 * Turns a drag or a tween into one scroll offset and shows it with a small set of reused rows.
 * Presses, moves and tween steps all end in setPosition(), which splits the offset into a first
 * entry and a shift of the clip window, and calls updateView() when the first entry changes. Page
 * size, spacing and data feed updateSize() and updateItems(), which decide how many rows exist and
 * how far a drag may go. The tween reaches the offset by the property name "position", through the
 * two overrides at the end.
 */
#include "view/utils/VScrollPane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "com/mirastel/components/events/ScrollEvent.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/tween/Tweener.h"

namespace view::utils {

using com::mirastel::components::events::ScrollEvent;
using model::global::GameConst;

namespace {
// Damps a pull past an end to an eighth. The shift rounds downwards, so 20 gives 2 but -20 gives
// -3.
double eighth(double over) { return static_cast<double>(static_cast<long long>(std::trunc(over)) >> 3); }
}  // namespace

VScrollPane::VScrollPane(Renderer r) : renderer(std::move(r)) {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onMouseDown",
                     [this](rt::Event& e) { onMouseDown(static_cast<rt::MouseEvent&>(e)); });
}

VScrollPane::~VScrollPane() {
    if (tween_) tween_->kill();
}

void VScrollPane::setSpace(int s) {
    _space = s;
    updateSize();
}

void VScrollPane::setPageSize(const rt::Point& size) {
    _pageSize = size;
    updateSize();
}

// A page of 305 with a space of 80 gives itemPerPage 4, so 3 entries need 3 rows and 20 need 5.
// The extra row fills the gap when the window starts part of the way down the first one.
int VScrollPane::rowCountFor(size_t entries) const {
    return entries <= static_cast<size_t>(itemPerPage) ? static_cast<int>(entries) : itemPerPage + 1;
}

void VScrollPane::updateSize() {
    if (_pageSize && _space > 0) {
        for (auto& row : itemList) row->remove();
        maskRect.width = _pageSize->x;
        maskRect.height = _pageSize->y;
        setScrollRect(maskRect);
        graphics().clear();
        graphics().beginFill(0x000000, 0);
        // The invisible fill gives the gaps between rows a surface for the mouse.
        graphics().drawRect(0, 0, _pageSize->x, _pageSize->y);
        graphics().endFill();
        itemPerPage = std::max(0, static_cast<int>(std::ceil(_pageSize->y / _space)));
        if (_dataProvider) {
            _maxDragPosition = std::max(0.0, static_cast<double>(_dataProvider->size()) * _space - _pageSize->y);
            updateItems(rowCountFor(_dataProvider->size()));
        }
        return;
    }
    itemPerPage = 0;
    itemList.clear();
    removeChildren();
}

void VScrollPane::updateItems(int count) {
    while (static_cast<int>(itemList.size()) > count) {
        itemList.back()->remove();
        itemList.pop_back();
    }
    // resize() adds null pointers, which the loop fills from the factory; existing rows are kept
    // and only placed again.
    itemList.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& row = itemList[static_cast<size_t>(i)];
        if (!row) row = renderer ? renderer() : nullptr;
        if (!row) throw std::logic_error("VScrollPane: the row factory made no row");
        row->setY(static_cast<double>(i) * _space);
        row->show(this);
    }
}

void VScrollPane::updateView() {
    const size_t entries = _dataProvider ? _dataProvider->size() : 0;
    for (size_t i = 0; i < itemList.size(); ++i) {
        const size_t index = static_cast<size_t>(_startIndex) + i;
        // Rows past the last entry get an empty value, so they do not keep the data of an earlier
        // entry.
        itemList[i]->setData(index < entries ? (*_dataProvider)[index] : std::any{});
    }
}

void VScrollPane::setDataProvider(DataListPtr data) {
    _dataProvider = std::move(data);
    if (!_dataProvider) {
        // The rows stay in itemList while off display; updateItems() shows them again for the next
        // list.
        for (auto& row : itemList) {
            row->setData(std::any{});
            row->remove();
        }
        return;
    }
    const size_t entries = _dataProvider->size();
    if (_pageSize) {
        _maxDragPosition = std::max(0.0, static_cast<double>(entries) * _space - _pageSize->y);
        if (_space > 0) updateItems(rowCountFor(entries));
    }
    if (static_cast<size_t>(_startIndex) >= entries)
        setStartIndex(static_cast<int>(entries) - static_cast<int>(itemList.size()));
    // Every row shows an entry of the new array, also when the position did not move.
    updateView();
}

void VScrollPane::setStartIndex(int index) {
    if (!_dataProvider) return;
    const int entries = static_cast<int>(_dataProvider->size());
    const int rows = static_cast<int>(itemList.size());
    if (index < 0) index = 0;
    // Near the end the index is pulled back to keep the page filled: with 20 entries, itemPerPage
    // 4 and 5 rows, 18 becomes 16. A list that fits on one page starts at 0.
    if (index >= entries - rows) index = entries > itemPerPage ? entries - itemPerPage : 0;
    setPosition(static_cast<double>(index) * _space);
}

void VScrollPane::setPosition(double p) {
    if (!_dataProvider || p == _position) return;
    _position = p;
    if (p < 0) {
        maskRect.y = eighth(p);
    } else if (p > _maxDragPosition) {
        maskRect.y = (_space > 0 ? std::fmod(_maxDragPosition, _space) : 0) + eighth(p - _maxDragPosition);
    } else {
        // With a space of 80, position 250 gives a window shift of 10 and first entry 3. Rows are
        // bound again only when that entry changes, so small moves cost no more than a new scroll
        // rectangle.
        maskRect.y = _space > 0 ? std::fmod(p, _space) : 0;
        const int first = _space > 0 ? static_cast<int>(std::trunc(p / _space)) : 0;
        if (first != _startIndex) {
            _startIndex = first;
            updateView();
            ScrollEvent e(ScrollEvent::ITEM_SCROLL, _startIndex, 0, static_cast<double>(_dataProvider->size()));
            dispatchEvent(e);
        }
    }
    setScrollRect(maskRect);
}

void VScrollPane::onMouseDown(rt::MouseEvent& e) {
    if (tween_) {
        tween_->kill();
        tween_.reset();
        setMouseEnabled(true);
    }
    touchTime = rt::Application::instance().getTimer();
    startDragPosition = e.stageY;
    // The sum stays fixed during the drag, so position is this value minus the pointer's y and the
    // content follows the pointer.
    dragPosition = _position + e.stageY;
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_MOVE, this, "onMouseMove",
                           [this](rt::Event& ev) { onMouseMove(static_cast<rt::MouseEvent&>(ev)); });
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_UP, this, "onMouseUp",
                           [this](rt::Event& ev) { onMouseUp(static_cast<rt::MouseEvent&>(ev)); });
}

void VScrollPane::onMouseMove(rt::MouseEvent& e) { setPosition(dragPosition - e.stageY); }

void VScrollPane::onMouseUp(rt::MouseEvent& e) {
    stageListeners_.clear();
    if (_position < 0) {
        tweenTo(0);
    } else if (_position > _maxDragPosition) {
        tweenTo(_maxDragPosition);
    } else {
        const int held = rt::Application::instance().getTimer() - touchTime;
        const double travel = startDragPosition - e.stageY;
        // A short, long enough drag carries on by three times its travel: 100 up scrolls 300
        // further, within the limits. Slower drags stay where they were released.
        if (held < GameConst::FAST_DRAG_TIME && std::abs(travel) > GameConst::FAST_DRAG_DISTANCE)
            tweenTo(std::clamp(_position + 3 * travel, 0.0, _maxDragPosition));
    }
}

void VScrollPane::tweenTo(double target) {
    if (tween_) tween_->kill();
    // The mouse is off until the tween ends; onMouseDown() turns it on again when it kills the
    // tween. The pane must already be owned by a shared_ptr here, as shared_from_this() needs one.
    setMouseEnabled(false);
    tween_ = rt::Tweener::to(shared_from_this(), SCROLL_SECONDS,
                             rt::TweenOptions().set("position", target).onComplete(rt::Callback::of(this, "onTweenEnd", [this] {
                                 tween_.reset();
                                 setMouseEnabled(true);
                             })));
}

std::optional<double> VScrollPane::getTweenProperty(const std::string& name) const {
    if (name == "position") return _position;
    return rt::Sprite::getTweenProperty(name);
}

bool VScrollPane::setTweenProperty(const std::string& name, double value) {
    if (name == "position") {
        setPosition(value);
        return true;
    }
    return rt::Sprite::setTweenProperty(name, value);
}

}  // namespace view::utils
