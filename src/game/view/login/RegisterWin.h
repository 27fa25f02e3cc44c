#pragma once
// The role creation window: a name typed or rolled from two "Gender" texts, a gender tab and one
// of three portraits of that gender, and Enter, which sends the role creation request. The chosen
// portrait's head id lives in LoginDataCache::headID; each showing writes the shown portrait's id
// there again, since a logout resets it to 0.
#include <functional>
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/utils/FullScreenWin.h"

namespace view::login {

class RegisterWin : public view::utils::FullScreenWin {
public:
    using PushButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    static constexpr const char* SKIN = "RegisterWinSkin";
    static constexpr const char* NAME_FILE = "Gender";
    static constexpr int NAME_COUNT = 650;
    static constexpr uint32_t ENTER_COOLDOWN = 3000;
    static constexpr int MAX_NAME_CHARS = 63;

    RegisterWin();

    // A uniform number in [0, 1) for the name roll; tests give a seeded one.
    std::function<double()> random;

    bool isMale() const { return male_; }
    // The head id of a portrait control (boy1 5, boy2 3, boy3 1, girl1 4, girl2 2, girl3 6).
    static int headIdOf(const std::string& portrait);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txName;
    PushButtonPtr pbRollName, tbBoy, tbGirl, boy1, boy2, boy3, girl1, girl2, girl3, pbEnter;

private:
    void showBoys();
    void showGirls();
    void pick(const PushButtonPtr& portrait);
    void rollName();
    void onEnter();
    // An entry number from 1 to NAME_COUNT.
    int drawEntry();

    bool male_ = true;
};

}  // namespace view::login
