#pragma once
// The tutorial overlay. Placeholder until the tutorial is built: a full-screen window with its name
// that keeps the talk it was handed and the action to run when the talk ends.
#include <memory>
#include <optional>

#include "platform/Callback.h"
#include "view/utils/FullScreenWin.h"

namespace model::config::guide {
class GuideVo;
}

namespace view::story {

class GuideTalkWin : public view::utils::FullScreenWin {
public:
    GuideTalkWin() : FullScreenWin("GuideTalkWin") {}

    rt::Callback onComplete;
    std::optional<rt::Args> onCompleteParams;

    const std::shared_ptr<model::config::guide::GuideVo>& guideVo() const { return guideVo_; }
    void setGuideVo(std::shared_ptr<model::config::guide::GuideVo> guide) { guideVo_ = std::move(guide); }

private:
    std::shared_ptr<model::config::guide::GuideVo> guideVo_;
};

}  // namespace view::story
