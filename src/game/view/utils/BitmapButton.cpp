/*
 * Pointer events and the selected and enabled flags end in changeStatus, which swaps the
 * background image, keeps it centred on centerPoint and then adjusts the label. The label object
 * is created by the first call that needs it. updateInput folds selection, enabling and cooldown
 * into mouseEnabled, which the roll-out and mouse-up handlers consult. initView has to run before
 * the status changes, since it creates the background that changeStatus writes to.
 */
#include "view/utils/BitmapButton.h"

#include "utils/GameResource.h"

namespace view::utils {

using ::utils::GameResource;

BitmapButton::BitmapButton(std::string upStatus)
    : _upStatus(std::move(upStatus)), cooldown_(*this, [this] { updateInput(); }) {}

void BitmapButton::initView() {
    _currentStatus = _upStatus;
    background = std::make_shared<rt::Bitmap>(GameResource::getBitmapResource(_upStatus));
    const auto& data = background->bitmapData();
    // The centre is measured once, from the up image, and later images are placed around it: a 100
    // x 40 up image gives (50, 20), so a 90 x 36 down image goes to (5, 2).
    centerPoint = data ? rt::Point{data->width() / 2.0, data->height() / 2.0} : rt::Point{};
    addChild(background);
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
    addEventListener(rt::MouseEvent::ROLL_OVER, this, "onRollOver", [this](rt::Event& e) {
        changeStatus(static_cast<rt::MouseEvent&>(e).buttonDown ? _downStatus : _overStatus);
    });
    addEventListener(rt::MouseEvent::ROLL_OUT, this, "onRollOut", [this](rt::Event&) {
        // A selected, disabled or cooling button has mouseEnabled off, and leaving it must not put
        // the up image over the one its state has chosen.
        if (mouseEnabled()) changeStatus(_upStatus);
    });
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onMouseDown", [this](rt::Event&) { changeStatus(_downStatus); });
    addEventListener(rt::MouseEvent::MOUSE_UP, this, "onMouseUp", [this](rt::Event&) {
        if (mouseEnabled()) changeStatus(_upStatus);
    });
}

BitmapLabel& BitmapButton::labelField() {
    if (!_textfield) {
        _textfield = std::make_shared<BitmapLabel>();
        addChild(_textfield);
    }
    return *_textfield;
}

std::optional<std::string> BitmapButton::label() const {
    if (!_textfield) return std::nullopt;
    return _textfield->text();
}

void BitmapButton::setLabel(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        if (_textfield) _textfield->setText("");
        return;
    }
    labelField().setText(*text);
    placeLabel();
}

void BitmapButton::setTextSize(int size) {
    // Checked before labelField(), so a rejected size does not create a label either.
    if (size <= 0) return;
    labelField().setSize(size);
    placeLabel();
}

std::optional<rt::FilterList> BitmapButton::textFilters() const {
    if (!_textfield) return std::nullopt;
    return _textfield->filters();
}

void BitmapButton::setTextFilters(const std::optional<rt::FilterList>& filters) {
    if (!filters) return;
    labelField().setFilters(*filters);
}

void BitmapButton::changeStatus(const std::optional<std::string>& name) {
    if (name != _currentStatus) {
        _currentStatus = name;
        background->setBitmapData(GameResource::getBitmapResource(name));
        const auto& data = background->bitmapData();
        // Without bitmap data the size counts as 0 x 0, which puts the background at the centre
        // point itself.
        const double w = data ? data->width() : 0, h = data ? data->height() : 0;
        background->setX(centerPoint.x - w / 2);
        background->setY(centerPoint.y - h / 2);
    }
    placeLabel();
}

void BitmapButton::placeLabel() {
    if (!_textfield) return;
    double rate;
    // The up test comes first, so a button whose down image equals its up image keeps the label at
    // full size. A status that is neither leaves scale and position as they were. At rate 0.9 a
    // text 60 wide around centre 50 starts at 50 - 27 = 23.
    if (_currentStatus == _upStatus)
        rate = 1;
    else if (_currentStatus && _currentStatus == _downStatus)
        rate = _downScaleRate;
    else
        return;
    _textfield->setScaleX(rate);
    _textfield->setScaleY(rate);
    _textfield->setX(centerPoint.x - _textfield->textWidth() * 0.5 * rate);
    _textfield->setY(centerPoint.y - _textfield->textHeight() * 0.5 * rate);
}

void BitmapButton::setSelected(bool v) {
    if (v == _selected) return;
    _selected = v;
    updateStatus();
}

void BitmapButton::setEnabled(bool v) {
    if (v == _enabled) return;
    _enabled = v;
    updateStatus();
}

// A running cooldown keeps the button closed too; it never opens a selected or disabled button.
void BitmapButton::updateInput() { setMouseEnabled(!_selected && _enabled && !cooldown_.cooling()); }

void BitmapButton::updateStatus() {
    updateInput();
    using com::mirastel::components::button::ButtonCooldown;
    if (_enabled) ButtonCooldown::dropGray(*this, filterBmp);
    // The down or up image is set even for a disabled button. The disabled image then replaces it
    // or, where none is set, bakeGray runs last, with image and label already in place.
    if (_selected)
        changeStatus(_downStatus);
    else
        changeStatus(_upStatus);
    if (_enabled) return;
    if (_disableStatus)
        changeStatus(_disableStatus);
    else
        ButtonCooldown::bakeGray(*this, filterBmp);
}

}  // namespace view::utils
