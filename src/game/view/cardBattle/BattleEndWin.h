#pragma once
// The battle end window, a stand-in until the battle scene is built: the result of a battle end as
// text (result, experience, resources, drops, losses) and OK. OK on a copy end takes every drop
// and goes back to the city once the drops are taken; on any other end it goes back at once.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace protocol::cardBattle {
class BattleEndMessage;
}

namespace view::cardBattle {

class BattleEndWin : public rt::Sprite {
public:
    BattleEndWin();

    const std::shared_ptr<const protocol::cardBattle::BattleEndMessage>& battleResult() const { return result_; }
    void setBattleResult(std::shared_ptr<const protocol::cardBattle::BattleEndMessage> result);

    std::string text() const { return txResult_->text(); }
    const std::shared_ptr<com::mirastel::components::button::PushButton>& okButton() const { return btnOK_; }

private:
    void onOK();

    std::shared_ptr<const protocol::cardBattle::BattleEndMessage> result_;
    std::shared_ptr<rt::TextField> txResult_;
    std::shared_ptr<com::mirastel::components::button::PushButton> btnOK_;
};

}  // namespace view::cardBattle
