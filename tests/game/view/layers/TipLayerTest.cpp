/*
 * Drives the tip layer with direct calls, simulated clicks and a hand-stepped clock, then checks
 * what is displayed and which callbacks ran. Floating tips sit in a list while they rise or rest;
 * one that begins to fade leaves the list at once but remains a child of the layer until the fade
 * ends. The confirmation, tip and cancel dialogs are reused windows, so text, arguments and reward
 * icons belong to the latest showing. The backdrop is shared and has to be worked out again
 * whenever a dialog comes or goes. Clicks that get past the layer are counted in gameClicks, which
 * tells a blocked click from one let through.
 */
#include "view/layers/TipLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "managers/ConfigDataCache.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "support/TipLayerFixture.h"

namespace {

using com::mirastel::window::StandardTipWin;
using testsupport::TipLayerTest;
using view::layers::TipLayer;

// Half of the 640 px screen height, where a floating tip comes to rest. Tips start 80 px below it,
// and older ones are stacked above it in steps of 80.
constexpr int MID = 320;

// --- floating tips ------------------------------------------------------------------------------

TEST_F(TipLayerTest, FloatTipRisesFromBelowTheMiddleToItInHalfASecond) {
    layer->addFloatTip("建造成功", 0x00FF00);
    ASSERT_EQ(layer->floatTips().size(), 1u);
    auto tip = layer->floatTips()[0];
    EXPECT_EQ(tip->size(), 45);
    EXPECT_EQ(tip->color(), 0x00FF00u);
    EXPECT_EQ(tip->filters(), rt::FilterList{TipLayer::FLOAT_TIP_FILTER});
    // Centred horizontally with integer halves: 568 minus half the text width.
    EXPECT_EQ(tip->x(), (1136 >> 1) - (tip->textWidth() >> 1));
    EXPECT_EQ(tip->y(), MID + 80);
    EXPECT_TRUE(isChildOfLayer(tip));

    frameAfter(250);  // quadratic ease-out: 3/4 of the way
    // Halfway through the time the ease gives 1 - 0.5 * 0.5 = 0.75, so 60 of the 80 px are done
    // and 20 remain.
    EXPECT_NEAR(tip->y(), MID + 20, 0.5);
    frameAfter(250);
    EXPECT_DOUBLE_EQ(tip->y(), MID);
    EXPECT_DOUBLE_EQ(tip->alpha(), 1);
}

TEST_F(TipLayerTest, FloatTipDefaultsToRedAndIgnoresAnEmptyText) {
    // An empty text must create no label at all, neither in the list nor on the layer.
    layer->addFloatTip("");
    EXPECT_TRUE(layer->floatTips().empty());
    EXPECT_EQ(layer->numChildren(), 0);
    layer->addFloatTip("资源不足");
    ASSERT_EQ(layer->floatTips().size(), 1u);
    EXPECT_EQ(layer->floatTips()[0]->color(), 0xFF0000u);
}

TEST_F(TipLayerTest, TipAddedWhileThePreviousRisesMovesThatOneUpAndStopsIt) {
    layer->addFloatTip("一");
    frameAfter(100);
    auto first = layer->floatTips()[0];
    // Makes sure the first tip is still rising: after a fifth of the time it has covered 0.36 of
    // 80 px and stands near 371.
    ASSERT_GT(first->y(), MID);
    layer->addFloatTip("二");
    // The older tip jumps to its slot at 240, counted from the middle and not from where its rise
    // had got to. Subtracting 80 from its current height would leave it near 291 and the stack
    // uneven.
    EXPECT_DOUBLE_EQ(first->y(), MID - 80);
    frameAfter(200);
    EXPECT_DOUBLE_EQ(first->y(), MID - 80);  // its rise no longer runs
    EXPECT_LT(layer->floatTips()[1]->y(), MID + 80);
}

TEST_F(TipLayerTest, FourthTipFadesTheOldestAtOnceAndTheDelayedFadesTakeTheRest) {
    const std::vector<std::string> texts{"一", "二", "三", "四"};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) frameAfter(100);
        layer->addFloatTip(texts[i]);
    }
    // Added at 0, 100, 200 and 300 ms.
    ASSERT_EQ(layer->floatTips().size(), 3u);
    // The list runs from oldest to newest, so with the first gone the second is at index 0. No
    // frame has passed since the fourth was added, which is why that one is still at its starting
    // height.
    auto second = layer->floatTips()[0], third = layer->floatTips()[1], fourth = layer->floatTips()[2];
    EXPECT_EQ(second->text(), "二");
    EXPECT_DOUBLE_EQ(second->y(), MID - 160);
    EXPECT_DOUBLE_EQ(third->y(), MID - 80);
    EXPECT_DOUBLE_EQ(fourth->y(), MID + 80);

    // The first stood at mid - 240 when it began to fade: 80 px up, to alpha 0, then gone.
    std::shared_ptr<rt::DisplayObject> first;
    // The first tip is no longer in the list, so it has to be found by its text among the layer's
    // children.
    for (const auto& c : layer->children())
        if (auto l = std::dynamic_pointer_cast<view::utils::BitmapLabel>(c); l && l->text() == "一") first = l;
    ASSERT_TRUE(first);
    // Ends two motions together, as the first tip's fade and the fourth's rise both began at 300
    // ms and last 500 ms.
    frameAfter(500);  // 800 ms
    EXPECT_DOUBLE_EQ(first->y(), MID - 320);
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    EXPECT_FALSE(isChildOfLayer(first));
    EXPECT_DOUBLE_EQ(fourth->y(), MID);

    // Delayed fades 2.5 s after the first three additions, each taking the oldest then.
    frameAfter(1699);  // 2499 ms
    EXPECT_EQ(layer->floatTips().size(), 3u);
    frameAfter(1);  // 2500
    // A delayed fade is not tied to the tip that set it off. The first tip is already gone, so its
    // timer takes the second, the next timer takes the third, and the one at 2700 ms takes the
    // fourth, only 2.4 s after that tip was added.
    ASSERT_EQ(layer->floatTips().size(), 2u);
    EXPECT_EQ(layer->floatTips()[0], third);
    // Read as the second tip's fade begins, to show further down that it climbs from its slot at
    // 160 above the middle to 240.
    const double secondY = second->y();
    frameAfter(100);  // 2600
    ASSERT_EQ(layer->floatTips().size(), 1u);
    EXPECT_EQ(layer->floatTips()[0], fourth);
    frameAfter(100);  // 2700
    EXPECT_TRUE(layer->floatTips().empty());
    // Lets the last fade, begun at 2700 ms, finish, after which no label may be left on the layer.
    frameAfter(500);
    EXPECT_DOUBLE_EQ(secondY, MID - 160);
    EXPECT_DOUBLE_EQ(second->y(), MID - 240);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(TipLayerTest, FadingTipsAreNotMovedByLaterTips) {
    layer->addFloatTip("一");
    frameAfter(2600);  // fading since 2500
    ASSERT_TRUE(layer->floatTips().empty());
    // 100 ms into a 500 ms fade the label is out of the list but still on the layer, as its one
    // child.
    auto fading = std::dynamic_pointer_cast<rt::DisplayObject>(layer->getChildAt(0));
    const double y = fading->y();
    layer->addFloatTip("二");
    // Adding a tip shifts the listed ones only. A shift here would fight with the fade's own
    // upward motion. No frame runs between the two readings, so the fade itself cannot change the
    // value.
    EXPECT_DOUBLE_EQ(fading->y(), y);
}

TEST_F(TipLayerTest, FloatTipsLetClicksThroughToTheGame) {
    layer->addFloatTip("点击穿过提示");
    // Lets the rise finish so that the click is aimed at a label at rest.
    frameAfter(500);
    click(layer->floatTips()[0]);
    EXPECT_EQ(gameClicks, 1);
}

// --- dialogs and answers ------------------------------------------------------------------------

TEST_F(TipLayerTest, ConfirmationIsRemovedBeforeItsActionRunsWithItsArguments) {
    std::vector<std::any> got;
    // Both flags are taken inside the action. After the click the dialog and backdrop are gone in
    // either order, so a later look could not prove that they went first.
    bool dialogGoneFirst = false, backdropGoneFirst = false;
    auto yes = rt::Callback::of(this, "yes", [&](const rt::Args& a) {
        got = a;
        dialogGoneFirst = layer->confirmWin()->parent() == nullptr;
        backdropGoneFirst = !backdropShown();
    });
    auto no = rt::Callback::of(this, "no", [&] { ADD_FAILURE() << "no action on OK"; });
    // The first list goes with the yes action and the second with the no action, so the 1 must not
    // turn up in what OK delivers.
    layer->showConfirmWin("确定拆除？", yes, no, rt::Args{7, std::string("gold")}, rt::Args{1});
    EXPECT_TRUE(isChildOfLayer(layer->confirmWin()));
    EXPECT_TRUE(backdropShown());
    // The backdrop lies at the bottom of the layer, so it covers the game but not the dialog.
    EXPECT_EQ(layer->getChildIndex(layer->modelBackground().get()), 0);

    click(layer->confirmWin()->pbOK);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(got[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(got[1]), "gold");
    EXPECT_TRUE(dialogGoneFirst);
    EXPECT_TRUE(backdropGoneFirst);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(TipLayerTest, ConfirmationCancelCallsTheNoActionAndNoneIsAllowed) {
    // Starting at -1 tells an action that was not called from one called with no arguments, which
    // gives 0.
    int noArgs = -1;
    layer->showConfirmWin("确定？", {}, rt::Callback::of(this, "no", [&](const rt::Args& a) {
        noArgs = static_cast<int>(a.size());
    }));
    click(layer->confirmWin()->pbCancel);
    EXPECT_EQ(noArgs, 0);
    EXPECT_FALSE(isChildOfLayer(layer->confirmWin()));

    layer->showConfirmWin("确定？", {});  // neither action: the answer only closes
    click(layer->confirmWin()->pbOK);
    EXPECT_FALSE(isChildOfLayer(layer->confirmWin()));
}

TEST_F(TipLayerTest, ActionThatOpensAnotherConfirmationShowsItNormally) {
    // The action reopens the very window being answered. Were the window removed after the action
    // instead of before it, the second question would vanish as soon as it appeared.
    auto again = rt::Callback::of(this, "again", [&] { layer->showConfirmWin("第二步？", {}); });
    layer->showConfirmWin("第一步？", again);
    click(layer->confirmWin()->pbOK);
    EXPECT_TRUE(isChildOfLayer(layer->confirmWin()));
    EXPECT_EQ(layer->confirmWin()->content(), "第二步？");
    EXPECT_TRUE(backdropShown());
}

TEST_F(TipLayerTest, ShowingAShownDialogAgainReplacesItsTextAndArgumentsAndRaisesIt) {
    // Counts departures from the stage. Raising a shown dialog has to reorder it without taking it
    // off and adding it again, so the count stays 0 until the answer.
    int removedFromStage = 0;
    layer->confirmWin()->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "gone",
                                          [&](rt::Event&) { ++removedFromStage; });
    std::vector<int> answers;
    auto record = rt::Callback::of(this, "r", [&](const rt::Args& a) { answers.push_back(rt::arg<int>(a, 0)); });
    layer->showConfirmWin("一", record, {}, rt::Args{1});
    // Puts another dialog on top, as otherwise the confirmation would already be the last child
    // and its raising could not be seen.
    layer->showTipWin("提示");
    layer->showConfirmWin("二", record, {}, rt::Args{2});
    EXPECT_EQ(removedFromStage, 0);
    EXPECT_EQ(layer->getChildIndex(layer->confirmWin().get()), layer->numChildren() - 1);
    EXPECT_EQ(layer->confirmWin()->content(), "二");
    click(layer->confirmWin()->pbOK);
    // One answer with the newer argument: the 1 from the first showing was replaced, not queued.
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(removedFromStage, 1);
}

TEST_F(TipLayerTest, TipAnswerCallsItsActionWhateverTheResult) {
    // Adds up the argument received, so 5 stands for one call carrying the 5; two calls would give
    // 10.
    int calls = 0;
    layer->showTipWin("领取成功", rt::Callback::of(this, "ok", [&](const rt::Args& a) { calls += rt::arg<int>(a, 0); }),
                      rt::Args{5});
    click(layer->tipWin()->pbOK);
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(isChildOfLayer(layer->tipWin()));
    EXPECT_FALSE(backdropShown());
}

// Which dialogs stay and whether the backdrop stays after an answer or a removal.
TEST_F(TipLayerTest, BackdropFollowsTheDialogsLeftOnTheLayer) {
    {
        SCOPED_TRACE("confirmation answered over a modal tip");
        // Both dialogs are modal by default. Answering the upper one must leave the backdrop,
        // because the tip below still needs it. These blocks share one layer, so each of them ends
        // with its dialogs removed.
        layer->showTipWin("提示");
        layer->showConfirmWin("确定？", {});
        click(layer->confirmWin()->pbOK);
        EXPECT_TRUE(backdropShown());
        EXPECT_TRUE(isChildOfLayer(layer->tipWin()));
        layer->removeTipWin();
        EXPECT_FALSE(backdropShown());
    }
    {
        SCOPED_TRACE("tip answered while only the disconnect window stays");
        layer->showDisconnectWin();
        layer->showTipWin("提示");
        click(layer->tipWin()->pbOK);
        // The disconnect window does not hold the backdrop by itself: once the tip is answered the
        // backdrop goes, although that window is still displayed.
        EXPECT_FALSE(backdropShown());
        EXPECT_TRUE(layer->disconnectWinShown());
        layer->removeDisconnectWin();
    }
    {
        SCOPED_TRACE("a confirmation that is not modal takes the backdrop of a modal tip away");
        layer->showTipWin("提示");
        // The closing false makes the confirmation non-modal. The latest showing decides about the
        // backdrop, and removing that dialog decides again from what is left, which brings it back
        // for the tip.
        layer->showConfirmWin("确定？", {}, {}, std::nullopt, std::nullopt, false);
        EXPECT_FALSE(backdropShown());
        layer->removeConfirmWin();
        EXPECT_TRUE(backdropShown());  // the tip dialog is still shown
        layer->removeTipWin();
        EXPECT_FALSE(backdropShown());
    }
    {
        SCOPED_TRACE("removing the disconnect window keeps the backdrop of a shown confirmation");
        layer->showConfirmWin("确定？", {});
        layer->showDisconnectWin();
        layer->removeDisconnectWin();
        // Taking the disconnect window away must not simply hide the backdrop, since the
        // confirmation is still waiting for its answer.
        EXPECT_TRUE(backdropShown());
        layer->removeConfirmWin();
        EXPECT_FALSE(backdropShown());
    }
}

TEST_F(TipLayerTest, ModalBackdropSwallowsClicksButACancelDialogAloneDoesNot) {
    layer->showConfirmWin("确定？", {});
    // A point near the corner, away from the centred dialog, so what stops the click is the
    // backdrop and not the window.
    clickAt(5, 5);
    EXPECT_EQ(gameClicks, 0);
    layer->removeConfirmWin();

    layer->showCancelWin("说明");
    EXPECT_FALSE(backdropShown());
    clickAt(5, 5);
    EXPECT_EQ(gameClicks, 1);
    click(layer->cancelWin()->pbCancel);
    EXPECT_FALSE(isChildOfLayer(layer->cancelWin()));
    // Still 1: the click that closed the dialog was used up by its button and did not reach the
    // game as well.
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(TipLayerTest, TipWithoutOkClosesOnlyByRemovalAndTheNextTipHasItsButtonBack) {
    // The last false leaves out the OK button, so the player has no way to answer and the caller
    // has to remove the dialog.
    layer->showTipWin("连接中", {}, std::nullopt, true, false);
    EXPECT_EQ(layer->tipWin()->pbOK->parent(), nullptr);
    // A click on the window's body must not count as an answer.
    click(layer->tipWin());
    EXPECT_TRUE(isChildOfLayer(layer->tipWin()));
    layer->removeTipWin();
    EXPECT_FALSE(isChildOfLayer(layer->tipWin()));

    layer->showTipWin("完成");
    // The window is reused, so each showing has to set the button afresh. Otherwise one tip
    // without OK would leave later ones impossible to close.
    EXPECT_NE(layer->tipWin()->pbOK->parent(), nullptr);
    click(layer->tipWin()->pbOK);
    EXPECT_FALSE(isChildOfLayer(layer->tipWin()));
}

TEST_F(TipLayerTest, DialogsAreCentredOnTheScreen) {
    // None of the three has been shown yet, so their places are already set before the first
    // showing. Width and height are cut to whole numbers before halving, as the expected values
    // repeat.
    for (const auto& win : {layer->confirmWin(), layer->tipWin(), layer->cancelWin()}) {
        EXPECT_EQ(win->x(), (1136 - static_cast<int>(win->width())) >> 1);
        EXPECT_EQ(win->y(), (640 - static_cast<int>(win->height())) >> 1);
    }
}

// --- reward tips --------------------------------------------------------------------------------

struct Placed {
    double x, y;
};
// Takes a list of pointers to whatever has x() and y(), so icons and count labels can share the
// same checks. The list's order is kept, and the layout tests rely on that.
std::vector<Placed> positions(const auto& list) {
    std::vector<Placed> out;
    for (const auto& o : list) out.push_back({o->x(), o->y()});
    return out;
}
// Compares exactly, which suits these layouts because their coordinates are whole numbers.
MATCHER_P2(At, x, y, "") { return arg.x == x && arg.y == y; }

TEST_F(TipLayerTest, RewardTipWithEmptyMapsShowsItsTextOnly) {
    // The final true picks the tip dialog with its OK button; without it the reward is shown in
    // the cancel dialog, as the next test does.
    layer->showTipWinWithIcons("恭喜获得", {}, {}, true);
    EXPECT_TRUE(isChildOfLayer(layer->tipWin()));
    EXPECT_TRUE(backdropShown());
    EXPECT_TRUE(layer->tipIcons().textList.empty());
    click(layer->tipWin()->pbOK);
    EXPECT_FALSE(isChildOfLayer(layer->tipWin()));
}

TEST_F(TipLayerTest, SevenEquipmentKindsWithoutResourcesFillARowOfFiveThenTwo) {
    // Registers a table row for 1001 alone, so the ids 1002 to 1007 test the case of equipment
    // without a row.
    auto row = std::make_shared<model::config::item::EquipTypeVo>();
    row->id = 1001;
    row->type = 5;
    row->icon = "1001";
    managers::ConfigDataCache::getInstance()->equipData.put("1001", row);
    TipLayer::IconCounts equips;
    for (int id = 1; id <= 7; ++id) equips.push_back({1000 + id, id});
    layer->showTipWinWithIcons("恭喜获得", equips);
    const auto& icons = layer->cancelIcons();
    ASSERT_EQ(icons.equipList.size(), 7u);
    using ::testing::ElementsAre;
    // Five to a row, 80 px apart, with rows 65 px apart: x = 50 + 80 * (i % 5), y = 65 + 65 * (i /
    // 5). The seventh, i = 6, lands at 130, 130.
    EXPECT_THAT(positions(icons.equipList), ElementsAre(At(50, 65), At(130, 65), At(210, 65), At(290, 65), At(370, 65),
                                                        At(50, 130), At(130, 130)));
    // Each count stands 50 px right of and 25 px below its icon's position, so 50, 65 gives 100,
    // 90.
    EXPECT_THAT(positions(icons.textList), ElementsAre(At(100, 90), At(180, 90), At(260, 90), At(340, 90), At(420, 90),
                                                       At(100, 155), At(180, 155)));
    for (const auto& e : icons.equipList) {
        EXPECT_TRUE(e->blink());
        EXPECT_EQ(e->parent(), layer->cancelWin().get());
    }
    ASSERT_TRUE(icons.equipList[0]->equip());
    EXPECT_EQ(icons.equipList[0]->equip()->id, 1001);
    EXPECT_FALSE(icons.equipList[1]->equip()) << "an id without a row shows an empty icon";
}

TEST_F(TipLayerTest, ResourceRowComesFirstAndEquipmentBeyondFiveWrapsToAThirdRow) {
    TipLayer::IconCounts equips;
    for (int id = 1; id <= 6; ++id) equips.push_back({1000 + id, 1});
    layer->showTipWinWithIcons("恭喜获得", equips, {{4, 500}, {9, 2}}, true);
    const auto& icons = layer->tipIcons();
    using ::testing::ElementsAre;
    // Resources are set 130 px apart, wider than equipment, and their counts sit only 15 px lower
    // than the icon: 180, 65 gives 230, 80.
    EXPECT_THAT(positions(icons.resList), ElementsAre(At(50, 65), At(180, 65)));
    EXPECT_NE(icons.resList[0]->bitmapData(), nullptr);
    EXPECT_EQ(icons.resList[1]->bitmapData(), nullptr);  // no icon for kind 9; its count still shows
    // Two resource counts come first in the list, then six for equipment.
    ASSERT_EQ(icons.textList.size(), 8u);
    EXPECT_THAT(positions(icons.textList)[0], At(100, 80));
    EXPECT_THAT(positions(icons.textList)[1], At(230, 80));
    EXPECT_NE(icons.textList[1]->bitmapData(), nullptr);
    // With a resource row present, equipment begins one row lower, at 130, and the sixth piece
    // wraps to 195.
    EXPECT_THAT(positions(icons.equipList), ElementsAre(At(50, 130), At(130, 130), At(210, 130), At(290, 130),
                                                        At(370, 130), At(50, 195)));
    // Index 7 is two resources plus the sixth piece of equipment: 50 + 50 and 195 + 25.
    EXPECT_THAT(positions(icons.textList)[7], At(100, 220));
}

TEST_F(TipLayerTest, AnsweringARewardTipRemovesTheDialogThenClearsItsIcons) {
    layer->showTipWinWithIcons("恭喜获得", {{1001, 1}, {1002, 3}}, {{2, 100}});
    auto win = layer->cancelWin();
    const int withIcons = win->numChildren();
    // Keeps one icon alive past the clean-up, to check that its blinking was stopped and not just
    // hidden with the dialog.
    auto equip = layer->cancelIcons().equipList[0];
    click(win->pbCancel);
    EXPECT_FALSE(isChildOfLayer(win));
    EXPECT_FALSE(backdropShown());
    // Two pieces of equipment and one resource, each an icon and a count, make 6 children to take
    // off the window.
    EXPECT_EQ(win->numChildren(), withIcons - 6);
    EXPECT_FALSE(equip->blink());
    EXPECT_TRUE(layer->cancelIcons().textList.empty());
}

// A dialog shown again before the player answered it must not keep the icons of the reward tip
// it showed before: their clean-up went with the replaced argument list.
TEST_F(TipLayerTest, ShowingTheDialogAgainClearsTheIconsOfAnUnansweredRewardTip) {
    layer->showTipWinWithIcons("一", {{1001, 1}, {1002, 1}}, {}, true);
    // Two pieces of equipment add 4 children, so the rest is the plain window. The second reward
    // has one piece, which must leave exactly 2 on top of that.
    const int bare = layer->tipWin()->numChildren() - 4;
    layer->showTipWinWithIcons("二", {{1003, 2}}, {}, true);
    EXPECT_EQ(layer->tipWin()->numChildren(), bare + 2);
    // A plain tip uses the same window, so it too has to clear the icons of an unanswered reward.
    layer->showTipWin("普通提示");
    EXPECT_EQ(layer->tipWin()->numChildren(), bare);
    EXPECT_TRUE(layer->tipIcons().equipList.empty());
}

// --- hosted window ------------------------------------------------------------------------------

TEST_F(TipLayerTest, ShowWinHostsOneWindowAtATime) {
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    // Brings up the backdrop beforehand, so the check below can show that changing the hosted
    // window leaves it alone.
    layer->showConfirmWin("确定？", {});
    layer->showWin(a);
    EXPECT_EQ(layer->otherTipWin(), a);
    layer->showWin(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(isChildOfLayer(b));
    EXPECT_EQ(b->x(), 0);
    EXPECT_TRUE(backdropShown());  // unchanged by hosted windows
    layer->removeWin();
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(layer->otherTipWin(), nullptr);
    // Removing with nothing hosted must be accepted.
    layer->removeWin();
}

TEST_F(TipLayerTest, HostedWindowMovesLeftOnThe960Layout) {
    // The layout is a static setting, so it has to be in place before showWin positions the
    // window.
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE4S;
    auto w = std::make_shared<rt::Sprite>();
    layer->showWin(w);
    // Half the difference between the two widths: (960 - 1136) / 2 = -88.
    EXPECT_EQ(w->x(), -88);
}

// --- tutorial -----------------------------------------------------------------------------------

TEST_F(TipLayerTest, GuideControlsAreTheOkButtonsShownOrNot) {
    // No dialog is on the layer here, so the lookup depends on the id and not on what is
    // displayed. Other ids, 0 among them, give null.
    EXPECT_EQ(layer->getControlsByID(6002), layer->tipWin()->pbOK);
    EXPECT_EQ(layer->getControlsByID(6001), layer->confirmWin()->pbOK);
    EXPECT_EQ(layer->getControlsByID(6003), nullptr);
    EXPECT_EQ(layer->getControlsByID(0), nullptr);
}

TEST_F(TipLayerTest, LockedConfirmationAnswersOnlyThroughOk) {
    int yes = 0, no = 0;
    layer->showConfirmWin("确定？", rt::Callback::of(this, "y", [&] { ++yes; }), rt::Callback::of(this, "n", [&] { ++no; }));
    // While locked, the cancel click is dropped and not saved up: the dialog stays, and after
    // unlocking a new click brings the count to 1, not 2.
    layer->setScrollEnabled(false);
    click(layer->confirmWin()->pbCancel);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(isChildOfLayer(layer->confirmWin()));
    layer->setScrollEnabled(true);
    click(layer->confirmWin()->pbCancel);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

// --- disconnect window --------------------------------------------------------------------------

TEST_F(TipLayerTest, DisconnectWindowIsOneCentredWindowOverTheBackdrop) {
    layer->showConfirmWin("确定？", {});
    layer->showDisconnectWin();
    auto win = layer->disconnectWin();
    EXPECT_TRUE(layer->disconnectWinShown());
    EXPECT_TRUE(backdropShown());
    // Opened over a confirmation, it must be the last child and so lie above that dialog as well
    // as the backdrop.
    EXPECT_EQ(layer->getChildIndex(win.get()), layer->numChildren() - 1);
    EXPECT_EQ(win->x(), (1136 - static_cast<int>(win->width())) >> 1);
    EXPECT_EQ(win->y(), (640 - static_cast<int>(win->height())) >> 1);
    layer->showDisconnectWin();  // the watchdog asks again every 5 s
    EXPECT_EQ(layer->disconnectWin(), win);
    // Counts requests, not windows: the repeated call raised it to 2 while the window stayed the
    // same object.
    EXPECT_EQ(layer->disconnectWinShowCount(), 2);
    layer->removeDisconnectWin();
    EXPECT_FALSE(layer->disconnectWinShown());
    // A second removal finds nothing shown and must be accepted.
    layer->removeDisconnectWin();
}

}  // namespace
