#pragma once
// One row of the port's member or applicant list: name, map position, and the job (members) or
// the agree and decline buttons (applicants). Names are peers' texts and are set as plain text.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/alliance/AllianceMemberMessage.h"

namespace view::utils {
class BitmapButton;
}

namespace view::alliance {

class AllianceMemberItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "AllianceMemberItemSkin";
    static constexpr const char* LIST_BACKGROUND = "listBackground";
    static constexpr double BUTTON_SCALE = 0.8;

    AllianceMemberItem();

    const std::shared_ptr<protocol::alliance::AllianceMemberMessage>& member() const { return _member; }
    // Redraws the row; null empties it.
    void setMember(std::shared_ptr<protocol::alliance::AllianceMemberMessage> value);

    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::TextField>& txName() const { return txName_; }
    const std::shared_ptr<rt::TextField>& txPosition() const { return txPosition_; }
    const std::shared_ptr<rt::TextField>& txJob() const { return txJob_; }
    const std::shared_ptr<utils::BitmapButton>& pbAgree() const { return pbAgree_; }
    const std::shared_ptr<utils::BitmapButton>& pbDecline() const { return pbDecline_; }

private:
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txName_, txPosition_, txJob_;
    std::shared_ptr<utils::BitmapButton> pbAgree_, pbDecline_;
    std::shared_ptr<protocol::alliance::AllianceMemberMessage> _member;
};

}  // namespace view::alliance
