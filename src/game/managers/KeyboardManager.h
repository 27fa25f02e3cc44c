#pragma once
// The keys that concern the whole application: Back (and Escape on a desktop) leaves the game the
// way the build's channel asks for; Home is reported to the analytics.
#include "platform/Event.h"

namespace managers {

class KeyboardManager {
public:
    // Subscribes to the key-down events of the whole application.
    static void init();
    static void onKeyDown(rt::Event& e);
    // The player confirmed leaving.
    static void onExitConfirm();
    static void resetForTests();

private:
    static inline bool isInit_ = false;
};

}  // namespace managers
