#pragma once
// The chat. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::social {

class ChatWin : public view::utils::FullScreenWin {
public:
    ChatWin() : FullScreenWin("ChatWin") {}
};

}  // namespace view::social
