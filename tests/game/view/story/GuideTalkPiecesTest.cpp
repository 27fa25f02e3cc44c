// The overlay's talk pieces on the fake clock: speakers sliding in and out, the bubbles, the
// sounds, the pointer, the picture of steps 26 and 27.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/GuideArrowEffect.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingBackend.h"
#include "support/GuideTalkFixture.h"
#include "view/story/BlackTalkBanner.h"
#include "view/story/SpeakBubble.h"

using model::global::GameConst;
using testsupport::button;
using testsupport::makeGuide;
using view::story::GuideTalkWin;

namespace {

// Adds one question to the shared fixture, which brings the overlay, the stage, the clock and the
// helpers that start a guide and tap: whether a given bubble is up.
class GuideTalkPiecesTest : public testsupport::GuideTalkTest {
protected:
    // A bubble speaks while the overlay itself is its parent. A bubble that hangs on nothing
    // counts as silent, though its content and position can still be read.
    bool speaking(const std::shared_ptr<view::story::SpeakBubble>& b) const { return b->parent() == win.get(); }
};

// The false passed to start leaves the slide at its very beginning, so the first position can be
// checked. Tests that omit it find the speaker already in place and its bubble up.
TEST_F(GuideTalkPiecesTest, NpcSlidesInFromItsEdgeInHalfASecondThenSpeaks) {
    start(makeGuide({{.content = "left", .npc = 1, .name = "Irene", .left = true, .complete = 4},
                     {.content = "right", .npc = 2, .name = "Bram", .left = false, .complete = 4}}),
          false);
    // A picture of width 0 would make the start of the slide, -w, the same as its end, 0, and the
    // checks of the movement would prove nothing.
    const double w = win->npcLeft->width();
    ASSERT_GT(w, 0);
    EXPECT_DOUBLE_EQ(win->npcLeft->x(), -w);
    EXPECT_EQ(win->npcNameLeft->text(), "Irene");
    EXPECT_TRUE(win->isTweening());
    EXPECT_FALSE(speaking(win->leftSpeakBubble));
    // Two frames of 250 ms make up the whole slide. Halfway the test asks just for a place between
    // -w and 0, so it does not depend on the easing curve.
    frameAfter(250);
    EXPECT_GT(win->npcLeft->x(), -w);
    EXPECT_LT(win->npcLeft->x(), 0);
    frameAfter(250);
    EXPECT_DOUBLE_EQ(win->npcLeft->x(), 0);
    EXPECT_DOUBLE_EQ(win->nameBgLeft->y(), 640 - win->nameBgLeft->height());
    EXPECT_DOUBLE_EQ(win->npcLeft->y(), 640 - win->npcLeft->height()) << "stands on the bottom edge";
    EXPECT_TRUE(speaking(win->leftSpeakBubble));
    EXPECT_EQ(win->leftSpeakBubble->content(), "left");
    EXPECT_EQ(win->currentLeftNpc(), 1);

    runFor(100);
    click(500, 100);  // the right side was empty: its speaker comes in, then speaks
    // With its negative scaleX the right speaker extends to the left of its x. At 1136 it
    // therefore ends on the stage's right edge, and at 1136 plus its width it is wholly outside.
    EXPECT_DOUBLE_EQ(win->npcRight->x(), 1136 + win->npcRight->width());
    EXPECT_TRUE(speaking(win->leftSpeakBubble)) << "the old bubble stays until the new speaker is in";
    runFor(500);
    EXPECT_DOUBLE_EQ(win->npcRight->x(), 1136);
    EXPECT_LT(win->npcRight->scaleX(), 0) << "mirrored";
    EXPECT_FALSE(speaking(win->leftSpeakBubble));
    EXPECT_TRUE(speaking(win->rightSpeakBubble));
    EXPECT_EQ(win->rightSpeakBubble->content(), "right");
}

// Speaker 999 stands for the player, whose figure and name come from the login data and not from
// the step. The case on the left expects x 350, the one on the right 1136 - 350 = 786.
TEST_F(GuideTalkPiecesTest, PlayerStopsThreeHundredFiftyFromItsEdgeMirroredOnTheLeft) {
    // The name plate is expected to read "Ann": the underscore and the number after it belong to
    // the stored role name but are not displayed.
    model::login::LoginDataCache::getInstance()->updateRoleName("Ann_1001");
    struct Case {
        bool left;
        double x;
        bool mirrored;
    };
    for (const Case c : {Case{true, 350, true}, Case{false, 1136 - 350, false}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        start(makeGuide({{.content = "me", .npc = 999, .left = c.left, .complete = 0}}));
        ASSERT_EQ(win->player->parent(), win.get());
        EXPECT_DOUBLE_EQ(win->player->x(), c.x);
        // The sign of scaleX tells the mirroring and its absolute value the size, so the two are
        // checked apart; on the left the scale is -1.5, on the right 1.5.
        EXPECT_EQ(win->player->scaleX() < 0, c.mirrored);
        EXPECT_DOUBLE_EQ(std::abs(win->player->scaleX()), 1.5);
        EXPECT_EQ((c.left ? win->npcNameLeft : win->npcNameRight)->text(), "Ann");
        // A lower child index is drawn earlier and so lies beneath. The NPC's picture sits in a
        // holder, which is why its parent is compared and not the picture itself.
        EXPECT_LT(win->getChildIndex(win->player.get()), win->getChildIndex(win->npcLeft->parent())) << "below the NPCs";
        managers::StageManager::hideLayer(win);
        EXPECT_EQ(win->player->parent(), nullptr);
    }
}

// The sound count tells the two paths apart. A step whose speaker is already there plays once,
// from 2 to 3; a step that has to bring its speaker in plays at its start and again on arrival,
// from 3 to 5.
TEST_F(GuideTalkPiecesTest, SameSpeakerAgainChangesTheTextAtOnceAndANewOneSlidesOutAndIn) {
    // The recording backend has to be in place before the guide starts, or the first step's two
    // plays would be missing from the counts.
    auto backend = rt::audio::Audio::useRecording();
    start(makeGuide({{.content = "one", .npc = 1, .sound = "click", .complete = 4},
                     {.content = "two", .npc = 1, .sound = "click", .complete = 4},
                     {.content = "three", .npc = 3, .sound = "click", .complete = 4}}));
    EXPECT_EQ(backend->effectPlays().size(), 2u) << "at the step's start and when the speaker has arrived";
    click(500, 100);
    EXPECT_FALSE(win->isTweening());
    EXPECT_EQ(win->leftSpeakBubble->content(), "two");
    EXPECT_EQ(backend->effectPlays().size(), 3u);

    click(500, 100);
    EXPECT_TRUE(win->isTweening());
    // The change of speaker takes two slides of 500 ms. The checks fall at 250 ms, on the way out,
    // at 550 ms, when the new speaker has just set off, and at 1050 ms, when it has arrived.
    runFor(250);
    EXPECT_LT(win->npcLeft->x(), 0) << "the old speaker slides out";
    EXPECT_EQ(win->leftSpeakBubble->content(), "two");
    runFor(300);
    EXPECT_EQ(win->currentLeftNpc(), 3);
    EXPECT_LT(win->npcLeft->x(), 0) << "the new one slides in";
    runFor(500);
    EXPECT_DOUBLE_EQ(win->npcLeft->x(), 0);
    EXPECT_EQ(win->leftSpeakBubble->content(), "three");
    EXPECT_EQ(backend->effectPlays().size(), 5u);
}

// The step has content and a sound and is marked npcTalk, but names no speaker. Nothing is said or
// played then, and the pointer and the hole over the target are there at once instead of waiting
// for a talk.
TEST_F(GuideTalkPiecesTest, NpcTalkGuideWithoutSpeakersGoesStraightToItsGuidance) {
    auto backend = rt::audio::Audio::useRecording();
    stage->addChild(window);
    auto go = button(500, 300);
    show(go, 14004);
    start(makeGuide({{.content = "unsaid", .window = 14, .target = 14004, .guideType = 1, .sound = "click",
                      .complete = 1, .npcTalk = true}}));
    EXPECT_TRUE(backend->effectPlays().empty());
    EXPECT_FALSE(speaking(win->leftSpeakBubble));
    EXPECT_FALSE(speaking(win->rightSpeakBubble));
    EXPECT_EQ(win->guideArrow->parent(), win.get());
    EXPECT_EQ(hit(505, 305), go);
}

TEST_F(GuideTalkPiecesTest, SliderPointerRunsUnrotatedAlongTheTopEdgeAndStandsStillAtWidthZero) {
    stage->addChild(window);
    show(button(300, 200, 80, 40), 14001);
    show(button(400, 300, 200, 20), 14002);
    // The drawn rectangle keeps its height of 20, so the track has a place on the stage but no
    // length for the pointer to run along.
    auto flat = std::make_shared<rt::Sprite>();  // a slider track of width 0
    flat->graphics().beginFill(0);
    flat->graphics().drawRect(0, 0, 0, 20);
    flat->graphics().endFill();
    flat->setX(700);
    flat->setY(300);
    show(flat, 14003);
    start(makeGuide({{.window = 14, .target = 14001, .guideType = 4, .complete = 1},
                     {.window = 14, .target = 14002, .guideType = 5, .complete = 4},
                     {.window = 14, .target = 14003, .guideType = 5, .complete = 4}}));
    // A rotation of -90 and one of 270 look the same. Adding 360 and taking the remainder brings
    // both to 270, so the check holds for either way of storing the angle.
    EXPECT_DOUBLE_EQ(std::fmod(win->guideArrow->rotation() + 360, 360), 270);
    EXPECT_FALSE(win->guideArrow->isSlider());
    click(305, 205);
    runFor(100);
    // The reference is used again after the next step has begun, which relies on the overlay
    // keeping one pointer object for all three steps here.
    auto& arrow = *win->guideArrow;
    EXPECT_DOUBLE_EQ(arrow.rotation(), 0);
    ASSERT_TRUE(arrow.isSlider());
    EXPECT_DOUBLE_EQ(arrow.x(), 400);
    EXPECT_DOUBLE_EQ(arrow.y(), 300);
    const double start = -arrow.arrow->width();  // its bottom-right corner at the left end
    EXPECT_GE(arrow.arrow->x(), start);
    EXPECT_LT(arrow.arrow->x(), start + 20) << "just set off";
    // The track is 200 px long. About 1100 ms after the step began the pointer has to be more than
    // 100 px along, and a second later less than 50 px, which can only happen if the run starts
    // over.
    runFor(1000);
    EXPECT_GT(arrow.arrow->x(), start + 100);
    runFor(1000);
    EXPECT_LT(arrow.arrow->x(), start + 50) << "jumped back to the left end";

    // The second step completes on a tap anywhere, so a tap far from the track moves on to the
    // track of width 0.
    click(10, 10);
    runFor(1000);
    ASSERT_EQ(win->guideArrow->parent(), win.get());
    EXPECT_DOUBLE_EQ(arrow.sliderWidth, 0);
    EXPECT_DOUBLE_EQ(arrow.arrow->x(), -arrow.arrow->width()) << "nothing to run along";
}

TEST_F(GuideTalkPiecesTest, PictureOfSteps26And27StaysBetweenThemAndGoesWithAnotherSpeakingStep) {
    start(makeGuide({{.id = 26, .content = "a", .npc = 1, .complete = 4},
                     {.id = 27, .content = "b", .npc = 1, .complete = 4},
                     {.id = 30, .complete = 4},
                     {.id = 31, .content = "c", .npc = 1, .complete = 4}}));
    // The holder is what gets added to the overlay and removed from it, so its parent tells
    // whether the picture is shown. Keeping it in a variable lets the test ask again after the
    // removal.
    auto holder = win->holderOf(win->xiangKe);
    ASSERT_EQ(holder->parent(), win.get());
    // The shift halves whole pixels: a picture 401 wide would stand at (1136 - 401) >> 1 = 367,
    // not at 367.5.
    EXPECT_DOUBLE_EQ(win->xiangKe->x(), double((1136 - int(win->xiangKe->width())) >> 1));
    EXPECT_DOUBLE_EQ(win->xiangKe->y(), 0);
    click(500, 100);
    EXPECT_EQ(holder->parent(), win.get());
    click(500, 100);
    runFor(100);
    EXPECT_EQ(holder->parent(), win.get()) << "a step without talk leaves it";
    click(500, 100);
    runFor(600);
    EXPECT_EQ(holder->parent(), nullptr);
}

// The shift of 88 px is half the difference between the two stage widths, (1136 - 960) / 2. The
// device type is set before each start, because the place is checked as soon as the step shows.
TEST_F(GuideTalkPiecesTest, BubbleStandsEightyEightPixelsFurtherLeftOnThe960Layout) {
    for (const char* device : {GameConst::IPHONE5_A1429, GameConst::IPHONE4S}) {
        SCOPED_TRACE(device);
        GameConst::deviceType = device;
        start(makeGuide({{.content = "hi", .npc = 1, .complete = 0}}));
        ASSERT_TRUE(speaking(win->leftSpeakBubble));
        EXPECT_DOUBLE_EQ(win->leftSpeakBubble->x(), std::string(device) == GameConst::IPHONE4S ? -88 : 0);
        EXPECT_DOUBLE_EQ(win->leftSpeakBubble->y(), 380);
        EXPECT_DOUBLE_EQ(win->leftSpeakBubble->txContinue->x(), 488);
        managers::StageManager::hideLayer(win);
    }
    EXPECT_DOUBLE_EQ(win->rightSpeakBubble->txContinue->x(), 508);
}

// The bubble keeps its place unless it would lie over the step's target (or second target); then it
// moves to the top edge, or, when that is taken too, to a side edge, with its text; of the side
// edges it takes one where the speaker standing in front of it leaves its words readable.
TEST_F(GuideTalkPiecesTest, BubbleMovesOffATargetBeneathItAndKeepsItsPlaceElsewhere) {
    stage->addChild(window);
    std::string longText;
    // Twelve copies of 27 characters give 324, enough lines for the bubble to reach down to the
    // speaker; the guard in the loop makes sure of it.
    for (int i = 0; i < 12; ++i) longText += "tap the tile in the middle ";
    struct Case {
        const char* what;
        rt::Rect target, target2;
        std::string text;
        bool left;          // the speaker's side
        const char* place;  // "home", "top", "left" or "right"
    };
    // The column covers x 450 to 650 over the full height, so it blocks both the usual place and
    // the top edge and leaves the side edges. The last case differs from the others in its long
    // text, which the speaker on the left would cover.
    const Case cases[] = {
        {"a target at the top left", {40, 100, 100, 40}, {}, "tap it", true, "home"},
        {"a target right of the bubble", {900, 450, 100, 40}, {}, "tap it", false, "home"},
        {"a target at the bottom, under the bubble", {500, 450, 100, 40}, {}, "tap it", true, "top"},
        {"a second target under the bubble", {40, 100, 100, 40}, {500, 450, 100, 40}, "tap it", true, "top"},
        {"a column from top to bottom", {450, 0, 200, 640}, {}, "tap it", false, "left"},
        {"a column and a second target on the left", {450, 0, 200, 640}, {20, 400, 200, 40}, "tap it", true, "right"},
        {"a column, the speaker before the left edge", {450, 0, 200, 640}, {}, longText, true, "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is shared by all cases. Without emptying both the table of controls and the
        // children, a button of an earlier case would still lie there and could be found or hit.
        window->controls.clear();
        window->removeChildren();
        show(button(c.target.x, c.target.y, c.target.width, c.target.height), 14004);
        if (!c.target2.isEmpty()) show(button(c.target2.x, c.target2.y, c.target2.width, c.target2.height), 14005);
        start(makeGuide({{.content = c.text, .window = 14, .target = 14004, .target2 = c.target2.isEmpty() ? 0 : 14005,
                          .guideType = 1, .npc = 1, .left = c.left, .complete = 1}}));
        const auto bubble = c.left ? win->leftSpeakBubble : win->rightSpeakBubble;
        ASSERT_TRUE(speaking(bubble));
        const rt::Rect area = bubble->talkArea();
        const std::string place = c.place;
        if (c.text == longText) {
            ASSERT_GT(380 + area.bottom(), win->npcLeft->getBounds(win.get()).y) << "reaches the speaker";
        }
        // The talk area is given in the bubble's own coordinates, so its offset is subtracted to
        // bring the area, not the bubble's origin, to the margin. At the usual place and at the
        // top edge x is -88, as on the 960 layout.
        const double x = place == "left"    ? GuideTalkWin::TALK_MARGIN - area.x
                         : place == "right" ? 1136 - GuideTalkWin::TALK_MARGIN - area.right()
                                            : -88;
        EXPECT_DOUBLE_EQ(bubble->x(), x);
        EXPECT_DOUBLE_EQ(bubble->y(), place == "top" ? GuideTalkWin::TALK_MARGIN - area.y : 380);
        const rt::Rect shown{bubble->x() + area.x, bubble->y() + area.y, area.width, area.height};
        EXPECT_TRUE(shown.intersection(c.target).isEmpty());
        EXPECT_TRUE(shown.intersection(c.target2).isEmpty());
        EXPECT_TRUE(bubble->txContent->getBounds(win.get()).intersection(c.target).isEmpty()) << "the text moves along";
        managers::StageManager::hideLayer(win);
    }
}

// The bubble is placed by the target's bounds when the target shows: a window that opens after the
// talk moves the bubble then, and the next step's talk is back at its place.
TEST_F(GuideTalkPiecesTest, BubbleMovesWhenTheTargetsWindowOpensAndComesBackForTheNextStep) {
    show(button(500, 460), 14004);
    start(makeGuide({{.id = 1, .content = "open it", .window = 14, .target = 14004, .guideType = 1, .npc = 1,
                      .left = true, .complete = 1},
                     {.id = 2, .content = "well done", .npc = 1, .left = true, .complete = 4}}));
    const auto bubble = win->leftSpeakBubble;
    ASSERT_TRUE(speaking(bubble));
    EXPECT_DOUBLE_EQ(bubble->y(), 380) << "nothing to keep clear yet";
    // No frame passes between the opening and the next check: the bubble has to move as soon as
    // the window is on the stage. The target at y 460 lies under its usual place at 380.
    stage->addChild(window);
    EXPECT_DOUBLE_EQ(bubble->y(), GuideTalkWin::TALK_MARGIN - bubble->talkArea().y);
    EXPECT_EQ(hit(550, 480), window->controls[14004]) << "the target takes the tap";
    click(550, 480);
    runFor(100);
    ASSERT_EQ(win->currentStep()->id, 2);
    ASSERT_TRUE(speaking(bubble));
    EXPECT_DOUBLE_EQ(bubble->x(), -88);
    EXPECT_DOUBLE_EQ(bubble->y(), 380);
}

// The red "tap anywhere" line shows on the steps a tap anywhere completes (a tap-anywhere step, a
// tap step that names no window), not on one that waits for its target.
TEST_F(GuideTalkPiecesTest, TheContinueLineShowsOnlyWhereATapAnywhereGoesOn) {
    show(button(700, 100), 14004);
    start(makeGuide({{.id = 1, .content = "anywhere", .npc = 1, .left = true, .complete = 4},
                     {.id = 2, .content = "no window", .npc = 1, .left = true, .complete = 1},
                     {.id = 3, .content = "the plot", .window = 14, .target = 14004, .guideType = 9, .npc = 1,
                      .left = true, .complete = 1}}));
    // Both conditions are needed, since the line's own flag can be true while the bubble is not on
    // the overlay.
    auto continueShown = [this] {
        return speaking(win->leftSpeakBubble) && win->leftSpeakBubble->txContinue->visible();
    };
    ASSERT_EQ(win->currentStep()->id, 1);
    EXPECT_TRUE(continueShown());
    click(500, 300);
    runFor(200);
    ASSERT_EQ(win->currentStep()->id, 2);
    EXPECT_TRUE(continueShown());
    click(500, 300);
    runFor(200);
    ASSERT_EQ(win->currentStep()->id, 3);
    // Checked first, so that the missing line below is known to belong to a bubble that is up.
    ASSERT_TRUE(speaking(win->leftSpeakBubble));
    EXPECT_FALSE(win->leftSpeakBubble->txContinue->visible()) << "only the plot goes on";
}

TEST_F(GuideTalkPiecesTest, TalkPiecesLetTouchesThroughToTheMaskBeneath) {
    start(makeGuide({{.content = "hi", .npc = 1, .complete = 0}}));
    // The middle of the left speaker's picture. A tap there has to reach the mask, or a
    // tap-anywhere step would not go on when the player touches the speaker.
    const double x = win->npcLeft->width() / 2, y = 640 - win->npcLeft->height() / 2;
    EXPECT_EQ(hit(x, y), win->backgroundContainer);
    EXPECT_EQ(hit(600, 500), win->backgroundContainer) << "the bubble";
}

TEST_F(GuideTalkPiecesTest, BannerPlacesItsTextBesideAnImageOrAloneAndIsOnlyEverTakenAway) {
    view::story::BlackTalkBanner banner;
    banner.setImage(2);
    ASSERT_GT(banner.imageView->height(), 0);
    EXPECT_DOUBLE_EQ(banner.imageView->y(), 230 - banner.imageView->height()) << "its bottom at 230";
    // The text's column depends on the image set before it: 430 and 350 wide beside an image, 140
    // and 640 wide after setImage(0). The height is centred in 210 px, halved to whole pixels.
    banner.setText("第一行");
    EXPECT_DOUBLE_EQ(banner.txLabel->x(), 430);
    EXPECT_DOUBLE_EQ(banner.txLabel->width(), 350);
    EXPECT_DOUBLE_EQ(banner.txLabel->y(), double((210 - banner.txLabel->textHeight()) >> 1));
    banner.setImage(0);
    banner.setText("第二行");
    EXPECT_DOUBLE_EQ(banner.txLabel->x(), 140);
    EXPECT_DOUBLE_EQ(banner.txLabel->width(), 640);

    start(makeGuide({{.content = "hi", .npc = 1, .complete = 4}}));
    // The test puts the banner on the overlay by hand, so what is checked is the removal when the
    // guide ends, and that its y is 250.
    win->addChild(win->blackTalkBanner);
    click(500, 100);  // the step's end, then the overlay's leaving
    EXPECT_EQ(win->blackTalkBanner->parent(), nullptr);
    EXPECT_DOUBLE_EQ(win->blackTalkBanner->y(), 250);
}

}  // namespace
