#pragma once
// The component library's dialog: a message with an OK button, a Cancel button or both, on the
// editor-drawn face "StandardTipWinSkin" (children txContent, pbOK, pbCancel).
//
// The dialog never closes itself. A click hands the result flag first and the stored argument
// list after it to the callback: callback({RESULT_YES, params...}).
#include <memory>
#include <optional>
#include <string>

#include "platform/Callback.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace com::mirastel::window {

class StandardTipWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "StandardTipWinSkin";

    static constexpr int TYPE_YESNO = 1;
    static constexpr int TYPE_OK = 2;
    static constexpr int TYPE_CANCEL = 3;
    // Bit values: a receiver tests the RESULT_YES bit.
    static constexpr int RESULT_YES = 1;
    static constexpr int RESULT_NO = 2;

    explicit StandardTipWin(int type = TYPE_YESNO, const std::string& content = "", rt::Callback callback = {},
                            std::optional<rt::Args> params = std::nullopt);
    ~StandardTipWin() override;

    int type() const { return type_; }

    // Set: HTML text shown in txContent. Get: the field's plain text, without markup.
    std::string content() const;
    void setContent(const std::string& html);

    const rt::Callback& callback() const { return callback_; }
    void setCallback(rt::Callback cb) { callback_ = std::move(cb); }
    const std::optional<rt::Args>& params() const { return params_; }
    void setParams(std::optional<rt::Args> p) { params_ = std::move(p); }

    // The face's children; a button taken out by the dialog's type is still named here.
    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txContent;
    std::shared_ptr<rt::MovieClip> pbOK;
    std::shared_ptr<rt::MovieClip> pbCancel;

private:
    void initView();
    void onClick(rt::Event& e);

    int type_;
    rt::Callback callback_;
    std::optional<rt::Args> params_;
};

using StandardTipWinPtr = std::shared_ptr<StandardTipWin>;

}  // namespace com::mirastel::window
