#pragma once
// The port's alliance form: found an alliance (create mode) or, as a senator or the leader,
// change the emblem, the description and (leader only) the join type of the own one (modify
// mode). It only collects the inputs; AllianceController checks them and sends the requests.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/build/BaseBuildingDetailInfo.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class BitmapButton;
}

namespace view::alliance {

class AllianceIcon;

class PortDetailInfo : public view::build::BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "PortDetailSkin";
    using Button = std::shared_ptr<com::mirastel::components::button::PushButton>;

    PortDetailInfo();
    ~PortDetailInfo() override;

    bool isModify() const { return _isModify; }
    // Switches the mode and fills (modify) or clears (create) the inputs.
    void setIsModify(bool v);
    // Shows emblem `id`; the emblem picker calls it.
    void setIcon(int id);

    int selectedJoinType() const { return selectedJoinType_; }
    const std::shared_ptr<AllianceIcon>& icon() const { return _icon; }
    const std::shared_ptr<rt::TextField>& txName() const { return txName_; }
    const std::shared_ptr<rt::TextField>& txDescription() const { return txDescription_; }
    const std::shared_ptr<rt::TextField>& txCondition() const { return txCondition_; }
    const Button& tabCreate() const { return tabCreate_; }
    const Button& tabAlliance() const { return tabAlliance_; }
    const Button& pbLeft() const { return pbLeft_; }
    const Button& pbRight() const { return pbRight_; }
    const std::shared_ptr<utils::BitmapButton>& pbEdit() const { return pbEdit_; }
    const std::shared_ptr<utils::BitmapButton>& pbOK() const { return pbOK_; }

private:
    void onClick(rt::Event& e);
    void onAdded();
    void showJoinType();
    void setNameEditable(bool editable);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txName_, txDescription_, txCondition_;
    Button tabCreate_, tabAlliance_, pbLeft_, pbRight_;
    std::shared_ptr<utils::BitmapButton> pbEdit_, pbOK_;
    std::shared_ptr<AllianceIcon> _icon;
    int selectedJoinType_ = 1;
    bool _isModify = false;
};

}  // namespace view::alliance
