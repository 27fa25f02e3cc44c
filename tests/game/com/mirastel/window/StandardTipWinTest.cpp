#include "com/mirastel/window/StandardTipWin.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/skin/SkinLibrary.h"
#include "support/TestEnv.h"

namespace {

using com::mirastel::window::StandardTipWin;

class StandardTipWinTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        stage = rt::Stage::create(1136, 640);
        input = std::make_unique<rt::InputManager>(stage);
    }
    std::shared_ptr<StandardTipWin> show(int type, rt::Callback cb = {}, std::optional<rt::Args> params = std::nullopt) {
        auto win = std::make_shared<StandardTipWin>(type, "内容", std::move(cb), std::move(params));
        win->setX(100);
        win->setY(100);
        stage->addChild(win);
        for (const auto& e : rt::SkinLibrary::errors()) ADD_FAILURE() << e;
        return win;
    }
    void click(const rt::DisplayObjectPtr& obj) {
        rt::Rect b = obj->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    rt::Callback recorder() {
        return rt::Callback::of(this, "answer", [this](const rt::Args& a) { calls.push_back(a); });
    }
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::vector<rt::Args> calls;
};

TEST_F(StandardTipWinTest, ClickWithoutCallbackDoesNothing) {
    auto win = show(StandardTipWin::TYPE_YESNO);
    click(win->pbOK);
    click(win->pbCancel);
    EXPECT_EQ(win->parent(), stage.get());  // the dialog never closes itself
}

TEST_F(StandardTipWinTest, CallbackWithoutListGetsTheFlagAlone) {
    auto win = show(StandardTipWin::TYPE_YESNO, recorder());
    click(win->pbOK);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 1u);
    EXPECT_EQ(std::any_cast<int>(calls[0][0]), StandardTipWin::RESULT_YES);
}

TEST_F(StandardTipWinTest, FlagComesInFrontOfTheStoredArguments) {
    rt::Callback yes = rt::Callback::of(this, "yes", [] {}), no = rt::Callback::of(this, "no", [] {});
    auto win = show(StandardTipWin::TYPE_YESNO, recorder(),
                    rt::Args{yes, no, std::optional<rt::Args>(rt::Args{1}), std::optional<rt::Args>()});
    click(win->pbCancel);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 5u);
    EXPECT_EQ(std::any_cast<int>(calls[0][0]), StandardTipWin::RESULT_NO);
    EXPECT_TRUE(std::any_cast<rt::Callback>(calls[0][1]).sameAs(yes));
    EXPECT_TRUE(std::any_cast<rt::Callback>(calls[0][2]).sameAs(no));

    win->setParams(rt::Args{std::string("new list")});  // the owner stores a fresh list per showing
    click(win->pbOK);
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[1].size(), 2u);
    EXPECT_EQ(std::any_cast<int>(calls[1][0]) & StandardTipWin::RESULT_YES, StandardTipWin::RESULT_YES);
    EXPECT_EQ(std::any_cast<std::string>(calls[1][1]), "new list");
}

TEST_F(StandardTipWinTest, SingleButtonTypesTakeTheOtherButtonOutAndCentreTheirOwn) {
    struct Case {
        int type;
        bool okStays;
    };
    for (Case c : {Case{StandardTipWin::TYPE_OK, true}, Case{StandardTipWin::TYPE_CANCEL, false}}) {
        SCOPED_TRACE(c.type);
        auto win = show(c.type, recorder());
        auto kept = c.okStays ? win->pbOK : win->pbCancel;
        auto gone = c.okStays ? win->pbCancel : win->pbOK;
        ASSERT_TRUE(gone);  // still named
        EXPECT_EQ(gone->parent(), nullptr);
        EXPECT_FALSE(win->contains(gone.get()));
        EXPECT_DOUBLE_EQ(kept->x(), (win->width() - kept->width()) * 0.5);
        click(kept);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(std::any_cast<int>(calls.back()[0]), c.okStays ? StandardTipWin::RESULT_YES : StandardTipWin::RESULT_NO);
    }
}

TEST_F(StandardTipWinTest, ContentIsShownAsHtmlAndReadBackPlain) {
    auto win = show(StandardTipWin::TYPE_YESNO);
    win->setContent("<b>拆除</b>城墙？");
    EXPECT_EQ(win->content(), "拆除城墙？");
    EXPECT_TRUE(win->txContent->getTextFormat(0).bold.value_or(false));
    EXPECT_FALSE(win->txContent->getTextFormat(3).bold.value_or(false));
    EXPECT_FALSE(win->txContent->mouseEnabled());
}

TEST_F(StandardTipWinTest, ClickOnTheMessageAnswersNothing) {
    auto win = show(StandardTipWin::TYPE_YESNO, recorder());
    click(win->txContent);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
