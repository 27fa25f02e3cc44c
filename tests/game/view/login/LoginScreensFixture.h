#pragma once
// The start-up chain up to the server window with the login server connected, and taps through
// the stage's hit test that check the control is what a player's finger would reach.
#include <gtest/gtest.h>

#include "managers/StageManager.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/StartupFixture.h"

namespace testsupport {

class LoginScreensTest : public StartupTest {
protected:
    void reachServerWin() {
        startMain();
        ASSERT_TRUE(runUntilServerWin());
        fake().acceptConnect();
        fake().takeWritten();
    }
    void tap(const rt::DisplayObjectPtr& obj) {
        ASSERT_TRUE(obj);
        ASSERT_TRUE(obj->stage()) << obj->name() << " is not on the stage";
        const rt::Rect r = obj->getBounds(nullptr);
        const auto hit = input->hitTest(r.x + r.width / 2, r.y + r.height / 2);
        bool inside = false;
        for (auto* o = hit.get(); o; o = o->parent()) inside = inside || o == obj.get();
        EXPECT_TRUE(inside) << obj->name() << " is covered by " << (hit ? hit->name() : std::string("nothing"));
        click(obj);
    }
    // Focus by a tap, then typed text.
    void type(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
        tap(field);
        rt::TextField::deliverTextInput(*stage, text);
    }
    void waitMs(int ms) {
        for (int t = 0; t < ms; t += 33) frameAfter(33);
    }
    rt::services::AnalyticsStandIn& analytics() {
        return static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    }
};

}  // namespace testsupport
