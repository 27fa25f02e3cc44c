/*
 * Runs three dialogs that are built once and reused: showing one replaces its text and its
 * parameters, and the answer comes back as the result code followed by those parameters. The
 * handler takes the dialog down before it runs the stored action. One backdrop is shared by the
 * windows, so removing a window works out anew whether it is still needed. Changes to the
 * confirmation or the disconnect window also have the stage rearrange its overlays. Floating tips
 * run apart from this, as a queue moved by tweens and delayed calls.
 */
#include "view/layers/TipLayer.h"

#include "managers/StageManager.h"

#include "managers/ConfigDataCache.h"

#include "model/global/GameConst.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tweener.h"
#include "utils/BitmapTextPainter.h"
#include "utils/GameResource.h"

namespace view::layers {
namespace {

using model::global::GameConst;

// The "x<count>" label of a reward icon.
std::shared_ptr<rt::Bitmap> countLabel(int32_t count) {
    rt::TextFormat format(GameConst::DEFAULT_FONT, 20, 0x00FF00);
    rt::FilterList filters{GameConst::TEXT_STROKE};
    return std::make_shared<rt::Bitmap>(::utils::BitmapTextPainter::paintText("x" + std::to_string(count), &format, &filters));
}

// Does nothing for a null child or one that sits under another parent, so callers need not check
// first.
void removeFrom(rt::DisplayObjectContainer& parent, const rt::DisplayObjectPtr& child) {
    if (child && child->parent() == &parent) parent.removeChild(child.get());
}

}  // namespace

const rt::GlowFilter TipLayer::FLOAT_TIP_FILTER = [] {
    rt::GlowFilter glow;
    glow.color = 0x000000;
    glow.alpha = 1;
    glow.blurX = 4;
    glow.blurY = 4;
    glow.strength = 3;
    return glow;
}();

TipLayer::TipLayer() {
    setMouseEnabled(false);

    _modelBackground = std::make_shared<rt::Sprite>();
    _modelBackground->setName("modelBackground");
    _modelBackground->graphics().beginFill(0x000000, 0.8);
    _modelBackground->graphics().drawRect(0, 0, GameConst::SCREEN_WIDTH, GameConst::SCREEN_HEIGHT);
    _modelBackground->graphics().endFill();

    _confirmWin = std::make_shared<StandardTipWin>(
        StandardTipWin::TYPE_YESNO, "", rt::Callback::of(this, "onConfirmResult", [this](const rt::Args& a) { onConfirmResult(a); }));
    _tipWin = std::make_shared<StandardTipWin>(
        StandardTipWin::TYPE_OK, "", rt::Callback::of(this, "onTipResult", [this](const rt::Args& a) { onTipResult(a); }));
    _cancelWin = std::make_shared<StandardTipWin>(
        StandardTipWin::TYPE_CANCEL, "", rt::Callback::of(this, "onCancelResult", [this](const rt::Args& a) { onCancelResult(a); }));
    // The dialogs are centred once, at the size they have here; showing them later with other text
    // does not move them.
    for (auto* win : {_confirmWin.get(), _tipWin.get(), _cancelWin.get()}) centre(*win);
}

TipLayer::~TipLayer() {
    // Stops the pending fade calls and the tweens of tips still queued. Tips already fading have
    // left the queue, so their tweens may still finish; their completion callback checks that the
    // layer is alive.
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "fadeTip"});
    for (const auto& tip : _floatTips) rt::Tweener::killTweensOf(tip);
}

void TipLayer::centre(rt::DisplayObject& win) const {
    // Halving in integers keeps the window on whole pixels: 301 px wide on a 960 px screen gives
    // 659 >> 1 = 329.
    win.setX((GameConst::SCREEN_WIDTH - static_cast<int>(win.width())) >> 1);
    win.setY((GameConst::SCREEN_HEIGHT - static_cast<int>(win.height())) >> 1);
}

void TipLayer::addOnTop(const rt::DisplayObjectPtr& obj) {
    if (isChild(obj)) {
        setChildIndex(obj.get(), numChildren() - 1);
    } else {
        addChild(obj);
    }
}

void TipLayer::askAboveGuide() {
    // Call this after showConfirmWin, which clears the flag; with no confirmation shown the
    // request is dropped.
    if (!isChild(_confirmWin)) return;
    confirmAboveGuide_ = true;
    answersChanged();
}

bool TipLayer::asksAboveGuide() const { return isChild(_disconnectWin) || (isChild(_confirmWin) && confirmAboveGuide_); }

void TipLayer::answersChanged() { managers::StageManager::arrangeOverlays(); }

void TipLayer::setModelBackground(bool show) {
    if (show && !isChild(_modelBackground)) {
        // Index 0 keeps the backdrop beneath the layer's other children, so dialogs stay visible
        // and clickable above it.
        addChildAt(_modelBackground, 0);
    } else if (!show && isChild(_modelBackground)) {
        removeChild(_modelBackground.get());
    }
}

// --- dialogs ----------------------------------------------------------------------------------

void TipLayer::showConfirmWin(const std::string& text, rt::Callback yes, rt::Callback no,
                              std::optional<rt::Args> yesArgs, std::optional<rt::Args> noArgs, bool modal) {
    confirmAboveGuide_ = false;
    _confirmWin->setContent(text);
    // The order is a contract with onConfirmResult, which finds these at positions 1 to 4 because
    // the result code comes first.
    _confirmWin->setParams(rt::Args{std::move(yes), std::move(no), std::move(yesArgs), std::move(noArgs)});
    setModelBackground(modal);
    addOnTop(_confirmWin);
    // Comes last, since asksAboveGuide reads both the flag and whether the dialog is on the layer.
    answersChanged();
}

void TipLayer::showTipWin(const std::string& text, rt::Callback action, std::optional<rt::Args> args, bool modal,
                          bool withOK) {
    dropIcons(*_tipWin, tipIcons_);
    _tipWin->setContent(text);
    _tipWin->setParams(rt::Args{std::move(action), std::move(args)});
    // The dialog is reused, so an earlier call may have left the button on or off; both cases are
    // brought to what this call wants.
    if (withOK && _tipWin->pbOK->parent() == nullptr) {
        _tipWin->skin->addChild(_tipWin->pbOK);
    } else if (!withOK && _tipWin->pbOK->parent() != nullptr) {
        _tipWin->pbOK->parent()->removeChild(_tipWin->pbOK.get());
    }
    setModelBackground(modal);
    addOnTop(_tipWin);
}

void TipLayer::showCancelWin(const std::string& text) {
    dropIcons(*_cancelWin, cancelIcons_);
    _cancelWin->setContent(text);
    // The empty action replaces whatever an earlier reward tip stored, so its clean-up is not run
    // by this dialog's answer.
    _cancelWin->setParams(rt::Args{rt::Callback{}, std::optional<rt::Args>{}});
    addOnTop(_cancelWin);
}

// Takes the question down without running either action; the backdrop stays if the tip dialog is
// still up.
void TipLayer::removeConfirmWin() {
    confirmAboveGuide_ = false;
    setModelBackground(isChild(_tipWin));
    removeFrom(*this, _confirmWin);
    answersChanged();
}

// The overlay order does not depend on the tip dialog, so no rearranging is needed here.
void TipLayer::removeTipWin() {
    setModelBackground(isChild(_confirmWin));
    removeFrom(*this, _tipWin);
}

void TipLayer::onConfirmResult(const rt::Args& args) {
    // The dialog goes first because the action may show it again; removing it afterwards would
    // take down the new question.
    if (isChild(_confirmWin)) {
        removeFrom(*this, _confirmWin);
        confirmAboveGuide_ = false;
        setModelBackground(isChild(_tipWin));
        answersChanged();
    }
    const int result = rt::arg<int>(args, 0);
    // The result is a bit mask, and anything without the yes bit counts as no. Yes takes the
    // action at 1 and its arguments at 3, no those at 2 and 4; a missing action is skipped.
    const bool yes = (result & StandardTipWin::RESULT_YES) != 0;
    const rt::Callback action = rt::arg<rt::Callback>(args, yes ? 1 : 2);
    const auto actionArgs = rt::arg<std::optional<rt::Args>>(args, yes ? 3 : 4);
    if (action) action(actionArgs.value_or(rt::Args{}));
}

void TipLayer::onTipResult(const rt::Args& args) {
    if (isChild(_tipWin)) {
        removeFrom(*this, _tipWin);
        setModelBackground(isChild(_confirmWin));
    }
    // The result code at position 0 is not looked at: whichever way the dialog is answered, the
    // action runs.
    const rt::Callback action = rt::arg<rt::Callback>(args, 1);
    const auto actionArgs = rt::arg<std::optional<rt::Args>>(args, 2);
    if (action) action(actionArgs.value_or(rt::Args{}));
}

void TipLayer::onCancelResult(const rt::Args& args) {
    if (isChild(_cancelWin)) {
        removeFrom(*this, _cancelWin);
        setModelBackground(isChild(_confirmWin));
    }
    // For a reward tip this action is the icon clean-up that showTipWinWithIcons stored.
    const rt::Callback action = rt::arg<rt::Callback>(args, 1);
    const auto actionArgs = rt::arg<std::optional<rt::Args>>(args, 2);
    if (action) action(actionArgs.value_or(rt::Args{}));
}

// --- reward tips ------------------------------------------------------------------------------

rt::BitmapDataPtr TipLayer::getResourceIcon(int32_t type) {
    if (type < 1 || type > 6) return nullptr;
    return ::utils::GameResource::getResourceByID(RESOURCE_ICON_CLASS, type);
}

void TipLayer::showTipWinWithIcons(const std::string& text, const IconCounts& equips, const IconCounts& resources,
                                   bool onTipWin) {
    StandardTipWin& win = onTipWin ? *_tipWin : *_cancelWin;
    RewardIcons& icons = onTipWin ? tipIcons_ : cancelIcons_;
    dropIcons(win, icons);

    win.setContent(text);
    setModelBackground(true);
    // An earlier showTipWin without OK may have taken the button off.
    if (onTipWin && _tipWin->pbOK->parent() == nullptr) _tipWin->skin->addChild(_tipWin->pbOK);
    addOnTop(onTipWin ? _tipWin : _cancelWin);

    const int r = static_cast<int>(resources.size());
    for (int i = 0; i < r; ++i) {
        auto icon = std::make_shared<rt::Bitmap>(getResourceIcon(resources[static_cast<size_t>(i)].first));
        icon->setX(50 + 130 * i);
        icon->setY(65);
        auto label = countLabel(resources[static_cast<size_t>(i)].second);
        label->setX(100 + 130 * i);
        label->setY(80);
        win.addChild(icon);
        win.addChild(label);
        icons.resList.push_back(icon);
        icons.textList.push_back(label);
    }
    // Rows of five, below the resource row when there is one; every fifth icon starts a new row.
    const int firstRow = r > 0 ? 1 : 0;
    const int e = static_cast<int>(equips.size());
    for (int j = 0; j < e; ++j) {
        // With 2 resources, item 7 lands in row 1 + 7 / 5 = 2 and column 2, so its icon is at x
        // 210, y 195.
        const int row = firstRow + j / 5;
        auto icon = std::make_shared<item::EquipIcon>();
        icon->setEquip(managers::ConfigDataCache::getInstance()->getEquipByID(equips[static_cast<size_t>(j)].first));
        icon->setBlink(true);
        icon->setX(50 + 80 * (j % 5));
        icon->setY(65 + 65 * row);
        auto label = countLabel(equips[static_cast<size_t>(j)].second);
        label->setX(100 + 80 * (j % 5));
        label->setY(90 + 65 * row);
        win.addChild(icon);
        win.addChild(label);
        icons.equipList.push_back(icon);
        // Equipment labels follow the resource labels in the same list; cleanIcons relies on that
        // order.
        icons.textList.push_back(label);
    }

    const char* name = onTipWin ? "cleanTipIcons" : "cleanCancelIcons";
    rt::Callback clean = rt::Callback::of(this, name, [this, onTipWin](const rt::Args& a) {
        const int rr = rt::arg<int>(a, 0), ee = rt::arg<int>(a, 1);
        if (onTipWin) {
            cleanTipIcons(rr, ee);
        } else {
            cleanCancelIcons(rr, ee);
        }
    });
    // The counts travel with the callback, so answering the dialog calls the clean-up with them.
    win.setParams(rt::Args{clean, std::optional<rt::Args>(rt::Args{r, e})});
}

void TipLayer::cleanIcons(StandardTipWin& win, RewardIcons& icons, int r, int e) {
    // One index runs over resources, then equipment, and matches the label list throughout. With r
    // 2 and e 3, k 0 and 1 are resources, k 2 to 4 are equipment 0 to 2, and labels are 0 to 4.
    // The size checks cover counts that no longer fit the lists.
    const int total = r + e;
    for (int k = 0; k < total; ++k) {
        if (k < r) {
            if (static_cast<size_t>(k) < icons.resList.size()) removeFrom(win, icons.resList[static_cast<size_t>(k)]);
        } else if (static_cast<size_t>(k - r) < icons.equipList.size()) {
            auto& equip = icons.equipList[static_cast<size_t>(k - r)];
            equip->setBlink(false);
            removeFrom(win, equip);
        }
        if (static_cast<size_t>(k) < icons.textList.size()) removeFrom(win, icons.textList[static_cast<size_t>(k)]);
    }
    icons = RewardIcons{};
}

void TipLayer::dropIcons(StandardTipWin& win, RewardIcons& icons) {
    // Takes the counts from the lists themselves, so with nothing left over it changes nothing on
    // the dialog.
    cleanIcons(win, icons, static_cast<int>(icons.resList.size()), static_cast<int>(icons.equipList.size()));
}

// --- hosted window and disconnect window ------------------------------------------------------

void TipLayer::showWin(const rt::DisplayObjectPtr& win) {
    // At most one window is hosted, so the previous one leaves first; passing null therefore just
    // removes it.
    removeWin();
    if (!win) return;
    if (GameConst::isIphone4Series()) win->setX(-88);
    addChild(win);
    _otherTipWin = win;
}

void TipLayer::removeWin() {
    removeFrom(*this, _otherTipWin);
    _otherTipWin.reset();
}

const std::shared_ptr<login::DisconnectWin>& TipLayer::disconnectWin() {
    // Until the first use the pointer is null, which isChild and removeFrom both accept.
    if (!_disconnectWin) {
        _disconnectWin = std::make_shared<login::DisconnectWin>();
        centre(*_disconnectWin);
    }
    return _disconnectWin;
}

void TipLayer::showDisconnectWin() {
    ++disconnectShows_;
    addOnTop(disconnectWin());
    setModelBackground(true);
    answersChanged();
}

void TipLayer::removeDisconnectWin() {
    removeFrom(*this, _disconnectWin);
    // Asked after the removal: the backdrop stays while the tip or the confirmation is still up.
    setModelBackground(isChild(_tipWin) || isChild(_confirmWin));
    answersChanged();
}

// --- tutorial ---------------------------------------------------------------------------------

rt::DisplayObjectPtr TipLayer::getControlsByID(int32_t id) {
    if (id == CONFIRMWIN_OK_BUTTON) return _confirmWin->pbOK;
    if (id == TIP_OK_BUTTON) return _tipWin->pbOK;
    return nullptr;
}

// Nothing scrolls on this layer; disabling instead makes the confirmation's cancel button ignore
// the pointer.
void TipLayer::setScrollEnabled(bool enabled) { _confirmWin->pbCancel->setMouseEnabled(enabled); }

// --- floating tips ----------------------------------------------------------------------------

std::shared_ptr<utils::BitmapLabel> TipLayer::generateFloatText(const std::string& text, uint32_t color) const {
    auto label = std::make_shared<utils::BitmapLabel>(FLOAT_TIP_SIZE, color);
    label->setFilters({FLOAT_TIP_FILTER});
    label->setText(text);
    // Needs the text set first, as the width is measured from it. The tip starts one step below
    // the middle and slides up from there.
    label->setX((GameConst::SCREEN_WIDTH >> 1) - (label->textWidth() >> 1));
    label->setY((GameConst::SCREEN_HEIGHT >> 1) + FLOAT_TIP_SPACE);
    return label;
}

rt::Callback TipLayer::fadeTipCall() {
    // The layer must be owned by a shared_ptr, or the weak pointer is empty and the tips do not
    // fade. The "fadeTip" key is what the destructor uses to cancel pending calls.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    return rt::Callback::of(this, "fadeTip", [self, this] {
        if (self.lock()) fadeTip();
    });
}

void TipLayer::addFloatTip(const std::string& text, uint32_t color) {
    if (text.empty()) return;
    // The previous tip may still be sliding in; its tween would overwrite the position set below.
    if (lastFloatTween) {
        lastFloatTween->kill();
        lastFloatTween.reset();
    }
    const int mid = GameConst::SCREEN_HEIGHT >> 1;
    const int n = static_cast<int>(_floatTips.size());
    // Stacks the older tips above the middle, oldest on top. With the middle at 320 and two tips
    // waiting, they go to 160 and 240, while the new one slides from 400 to 320.
    for (int k = 0; k < n; ++k) _floatTips[static_cast<size_t>(k)]->setY(mid + (k - n) * FLOAT_TIP_SPACE);

    auto tip = generateFloatText(text, color);
    addChild(tip);
    _floatTips.push_back(tip);

    // A fourth tip pushes the oldest out at once and schedules no call of its own: the call of the
    // one pushed out is still pending, so calls and waiting tips stay equal in number.
    if (static_cast<int>(_floatTips.size()) > MAX_TIP_COUNT) {
        fadeTip();
    } else {
        rt::Tweener::delayedCall(2.5, fadeTipCall());
    }
    lastFloatTween = rt::Tweener::to(tip, 0.5, rt::TweenOptions().set("y", mid).set("alpha", 1));
}

void TipLayer::fadeTip() {
    if (_floatTips.empty()) return;
    auto tip = _floatTips.front();
    // Leaves the queue before fading, so addFloatTip no longer moves it and the next call takes
    // the next tip.
    _floatTips.erase(_floatTips.begin());
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    std::weak_ptr<rt::DisplayObject> weakTip = tip;
    rt::Tweener::to(tip, 0.5,
                    rt::TweenOptions()
                        .set("alpha", 0)
                        .set("y", tip->y() - FLOAT_TIP_SPACE)
                        .onComplete(rt::Callback::anonymous([self, weakTip, this] {
                            // Half a second later the tip or the layer may be gone, or the tip may
                            // have been removed already; each is checked before the child is taken
                            // off.
                            auto t = weakTip.lock();
                            if (t && self.lock() && t->parent() == this) removeChild(t.get());
                        })));
}

}  // namespace view::layers
