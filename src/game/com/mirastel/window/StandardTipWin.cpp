/*
 * Builds the dialog from its skin and turns a click on either button into one callback call. The
 * constructor sets up the children before it sets the content, because setContent writes into the
 * text field that initView finds. Both buttons share onClick, which tells them apart by the
 * event's target.
 */
#include "com/mirastel/window/StandardTipWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"

namespace com::mirastel::window {

StandardTipWin::StandardTipWin(int type, const std::string& content, rt::Callback callback,
                               std::optional<rt::Args> params)
    : type_(type), callback_(std::move(callback)), params_(std::move(params)) {
    initView();
    setContent(content);
}

StandardTipWin::~StandardTipWin() {
    // A button may outlive the dialog (the tutorial keeps the OK button it pointed at).
    if (pbOK) pbOK->removeEventListener(rt::MouseEvent::CLICK, this, "onClick");
    if (pbCancel) pbCancel->removeEventListener(rt::MouseEvent::CLICK, this, "onClick");
}

void StandardTipWin::initView() {
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txContent = rt::SkinLibrary::child<rt::TextField>(*skin, "txContent");
    pbOK = button("pbOK");
    pbCancel = button("pbCancel");
    // Both buttons are registered before one may be taken off the face, so the destructor can
    // remove the same owner and "onClick" key from each, whatever the type.
    for (const auto& b : {pbOK, pbCancel}) {
        b->addEventListener(rt::MouseEvent::CLICK, this, "onClick", [this](rt::Event& e) { onClick(e); });
    }

    using components::button::PushButton;
    // `drop` leaves its parent before width() is read. In a dialog 400 wide, a kept button of 100
    // lands at x = 150.
    auto centre = [this](const std::shared_ptr<PushButton>& keep, const std::shared_ptr<PushButton>& drop) {
        if (auto* parent = drop->parent()) parent->removeChild(drop.get());
        keep->setX((width() - keep->width()) * 0.5);
    };
    if (type_ == TYPE_OK) {
        centre(pbOK, pbCancel);
    } else if (type_ == TYPE_CANCEL) {
        centre(pbCancel, pbOK);
    }
    txContent->setMouseEnabled(false);
}

std::shared_ptr<components::button::PushButton> StandardTipWin::button(const std::string& name) {
    return components::button::pushButtonFromSkin(*skin, name);
}

std::string StandardTipWin::content() const { return txContent->text(); }

void StandardTipWin::setContent(const std::string& html) { txContent->setHtmlText(html); }

void StandardTipWin::onClick(rt::Event& e) {
    // The cast compares both pointers as the same base type; a target other than pbOK counts as
    // RESULT_NO.
    const int flag = e.target() == static_cast<rt::EventDispatcher*>(pbOK.get()) ? RESULT_YES : RESULT_NO;
    if (!callback_) return;
    rt::Args args;
    args.reserve(1 + (params_ ? params_->size() : 0));
    args.emplace_back(flag);
    if (params_) args.insert(args.end(), params_->begin(), params_->end());
    // Copied: the callback may store a new callback or list on this dialog.
    const rt::Callback cb = callback_;
    cb(args);
}

}  // namespace com::mirastel::window
