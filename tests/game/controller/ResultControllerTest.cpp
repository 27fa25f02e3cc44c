/*
 * Checks what happens when a result code arrives: its text, if it has one, appears as a red
 * floating tip, and then the listeners added for that code run. The fixture supplies the texts
 * through a tip source that knows code 15, gives an empty text for 3 and none for other codes.
 * Listeners stay registered from one result to the next until they are removed.
 */
#include "controller/ResultController.h"

#include <gtest/gtest.h>

#include "managers/StageManager.h"
#include "support/TestEnv.h"

using controller::ResultController;

namespace {

class ResultControllerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ResultController::setTipSource([](int32_t code) -> std::optional<std::string> {
            if (code == 15) return std::string("账号或密码错误");
            if (code == 3) return std::string();
            return std::nullopt;
        });
    }
    const std::vector<std::shared_ptr<view::utils::BitmapLabel>>& tips() {
        return managers::StageManager::tipLayer()->floatTips();
    }
    int calls = 0;
    // Each call wraps a new lambda, yet two callbacks with the same owner and name count as the
    // same function. That is what lets a second counter() be ignored on adding and found on
    // removal.
    rt::Callback counter(const char* name = "onAccountError") {
        return rt::Callback::of(this, name, [this] { ++calls; });
    }
};

TEST_F(ResultControllerTest, CodeShowsItsTextInRedThenCallsItsListenerOnce) {
    std::vector<std::string> order;
    ResultController::addResultNotify(15, rt::Callback::of(this, "a", [&] {
        // Reads the number of tips from inside the listener, which shows that the tip is already
        // up when the listener runs.
        order.push_back("listener after " + std::to_string(tips().size()) + " tip");
    }));
    ResultController::receiveResult(15);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text(), "账号或密码错误");
    EXPECT_EQ(tips()[0]->color(), 0xFF0000u);
    EXPECT_EQ(order, std::vector<std::string>{"listener after 1 tip"});
}

TEST_F(ResultControllerTest, SameFunctionAddedTwiceRunsOnce) {
    ResultController::addResultNotify(15, counter());
    ResultController::addResultNotify(15, counter());
    ResultController::receiveResult(15);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResultControllerTest, RemovingAnAbsentOrEmptyFunctionChangesNothing) {
    ResultController::addResultNotify(15, counter());
    ResultController::removeResultNotify(15, counter("neverAdded"));
    ResultController::removeResultNotify(15, rt::Callback());
    // No listener was ever added for 99, so this removal finds nothing and must leave code 15
    // alone.
    ResultController::removeResultNotify(99, counter());
    ResultController::addResultNotify(15, rt::Callback());
    ResultController::receiveResult(15);
    EXPECT_EQ(calls, 1);
    ResultController::removeResultNotify(15, counter());
    ResultController::receiveResult(15);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResultControllerTest, CodesWithoutTextShowNothingButStillCallListeners) {
    for (int code : {200, 3}) {  // no line; an empty line
        ResultController::addResultNotify(code, counter());
        ResultController::receiveResult(code);
    }
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(calls, 2);
}

TEST_F(ResultControllerTest, ListenerMayRemoveItselfWhileRunning) {
    rt::Callback self;
    // The lambda must capture self by reference: it is created before self is assigned, so a copy
    // would hold an empty callback and remove nothing.
    self = rt::Callback::of(this, "self", [&] {
        ++calls;
        ResultController::removeResultNotify(15, self);
    });
    ResultController::addResultNotify(15, self);
    ResultController::addResultNotify(15, counter("other"));
    ResultController::receiveResult(15);
    ResultController::receiveResult(15);
    // The first result runs both listeners, the second only "other": 2 + 1 = 3. Removing an entry
    // during the run must not make the next one be skipped.
    EXPECT_EQ(calls, 3);
}

}  // namespace
