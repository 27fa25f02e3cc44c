/*
 * Turns anchor flags into a position on the screen. place computes it from the object's current
 * bounds, while registerWin, setWinPos and updatePos supply the flags and offsets from their
 * arguments or from the stored record. Records are keyed by raw address, and find checks them
 * against the weak pointer. Off the stage nothing moves, so registerWin leaves a listener that
 * repeats the lookup on arrival.
 */
#include "managers/WinPosManager.h"

#include "model/global/GameConst.h"
#include "platform/display/DisplayObjectContainer.h"

namespace managers {
namespace {
const char* const kAddedListener = "WinPosManager.onAddedToStage";
int listenerOwner;  // the owner part of the listener key
}  // namespace

const vo::WinPosDataVo* WinPosManager::find(const rt::DisplayObject* win) {
    auto it = datas.find(win);
    if (it == datas.end()) return nullptr;
    // The address may belong to a new object after the registered one died.
    if (it->second.win.lock().get() != win) {
        datas.erase(it);
        return nullptr;
    }
    return &it->second;
}

bool WinPosManager::isRegistered(const rt::DisplayObject* win) { return win && find(win) != nullptr; }

void WinPosManager::registerWin(const rt::DisplayObjectPtr& win, int type, int hPixels, int vPixels) {
    if (!win) return;
    // Records of dead objects are dropped here, so the map does not keep growing as windows come
    // and go.
    std::erase_if(datas, [](const auto& entry) { return entry.second.win.expired(); });
    datas[win.get()] = vo::WinPosDataVo{win, type, hPixels, vPixels};
    if (win->stage()) {
        place(*win, type, hPixels, vPixels);
        return;
    }
    // The listener captures a raw pointer because a shared one, held by the object's own listener,
    // would keep the object alive. After unregisterWin the listener may still run, but find
    // returns null and nothing moves.
    rt::DisplayObject* raw = win.get();
    win->addEventListener(rt::Event::ADDED_TO_STAGE, &listenerOwner, kAddedListener,
                          [raw](rt::Event&) { onAddedToStage(raw); });
}

void WinPosManager::onAddedToStage(rt::DisplayObject* win) {
    // The listener lives on `win` itself, so `win` is alive while it runs.
    if (const vo::WinPosDataVo* d = find(win)) place(*win, d->type, d->hPixels, d->vPixels);
}

void WinPosManager::unregisterWin(const rt::DisplayObjectPtr& win) {
    if (win) datas.erase(win.get());
}

void WinPosManager::setWinPos(const rt::DisplayObjectPtr& win, int type, int hPixels, int vPixels) {
    if (win) place(*win, type, hPixels, vPixels);
}

void WinPosManager::updatePos(const rt::DisplayObjectPtr& win) {
    if (!win) return;
    if (const vo::WinPosDataVo* d = find(win.get())) place(*win, d->type, d->hPixels, d->vPixels);
}

void WinPosManager::place(rt::DisplayObject& win, int t, int h, int v) {
    if (!win.stage()) return;
    using model::global::GameConst;
    rt::Point p{win.x(), win.y()};
    rt::Rect b;
    if (win.width() == 0 || win.height() == 0) {
        rt::Point origin = win.localToGlobal({0, 0});
        b = rt::Rect{origin.x, origin.y, 0, 0};
    } else {
        b = win.getBounds(win.parent());
    }
    // Distance from the top-left corner of the bounds to the object's own origin. With x 10 and
    // bounds starting at -40 it is 50, so H_LEFT with h 5 sets x to 0 + 50 + 5 = 55.
    rt::Point d{p.x - b.x, p.y - b.y};

    if (t & H_CENTER) b.x = (GameConst::SCREEN_WIDTH - b.width) * 0.5;
    else if (t & H_LEFT) b.x = 0;
    else if (t & H_RIGHT) b.x = GameConst::SCREEN_WIDTH - b.width;

    if (t & V_CENTER) b.y = (GameConst::SCREEN_HEIGHT - b.height) * 0.5;
    else if (t & V_TOP) b.y = 0;
    else if (t & V_BOTTOM) b.y = GameConst::SCREEN_HEIGHT - b.height;

    if (t & H_MASK) win.setX(b.x + d.x + h);
    if (t & V_MASK) {
        // Only y is held at 0 or above; x may go negative.
        double y = b.y + d.y + v;
        win.setY(y < 0 ? 0 : y);
    }
}

}  // namespace managers
