// The hero card's layers, mirroring, side icons, grey overlay, badge, progress bar and snapshot,
// and the detail pop-up's values and faded picture, read from small bitmaps.
#include "view/hero/HeroCard.h"

#include <gtest/gtest.h>

#include "enum/InternalLanguageEnum.h"
#include "support/HeroViewFixture.h"
#include "view/hero/HeroDetailWin.h"

namespace {

using view::hero::HeroCard;
using view::hero::HeroDetailWin;

// Puts hero cards on a test stage and reads their child order, positions and single pixels, then
// does the same for the detail pop-up's labels and faded picture. A card is built from separate
// layers over a 104 x 130 area, with the progress bar below it. Caching the card swaps the layers
// for one snapshot bitmap, and releasing it brings them back with the hero and side set last. The
// fade tests need no stage and call the static fadeCopy on plain bitmaps.
class HeroCardTest : public testsupport::HeroViewTest {
protected:
    std::shared_ptr<HeroCard> card() {
        auto c = std::make_shared<HeroCard>();
        stage->addChild(c);
        return c;
    }
    // Row 7 drawn with the sample portrait hero1 and race 1.
    std::shared_ptr<model::config::hero::HeroTypeVo> row() {
        // A copy of the config row, so the portrait and race set here do not reach the row that
        // the config holds.
        auto r = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
        r->headResource = "hero1";
        r->race = 1;
        return r;
    }
    static bool grey(uint32_t argb) {
        const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        // A difference of 1 between neighbouring channels is allowed for rounding. Alpha is
        // ignored, so an empty pixel of value 0 counts as grey too.
        return std::abs(int(r) - int(g)) <= 1 && std::abs(int(g) - int(b)) <= 1;
    }
};

TEST_F(HeroCardTest, PortraitIsCentredAndMirroredInTheSameBox) {
    auto c = card();
    c->setIsMirror(true);  // before the first hero
    c->setHero(row());
    const auto& p = *c->portrait();
    ASSERT_TRUE(p.bitmapData());
    const int w = p.bitmapData()->width(), h = p.bitmapData()->height();
    EXPECT_EQ(p.scaleX(), -1);
    // At scale -1 the picture is drawn to the left of its x, so x moves right by the full width. A
    // portrait 100 wide gets x = 2 + 100 = 102 and covers 2 to 102, the same box as unmirrored.
    EXPECT_DOUBLE_EQ(p.x(), (104 - w) / 2 + w);
    EXPECT_DOUBLE_EQ(p.y(), (130 - h) / 2);
    const rt::Rect box = p.getBounds(c.get());
    c->setIsMirror(false);
    EXPECT_EQ(p.getBounds(c.get()), box);
    EXPECT_DOUBLE_EQ(c->raceBorder()->x(), 0);  // the 104 x 130 border fills the card

    EXPECT_FALSE(c->sideIcon()->bitmapData());  // no side until one is set
    c->setIsMyHero(false);
    EXPECT_EQ(c->sideIcon()->bitmapData(), HeroCard::redSideIcon());
    c->setIsMyHero(true);
    EXPECT_EQ(c->sideIcon()->bitmapData(), HeroCard::blueSideIcon());
    // 52 is half the card's width of 104, so the icon is centred across the card.
    EXPECT_DOUBLE_EQ(c->sideIcon()->x(), 52 - HeroCard::blueSideIcon()->width() / 2.0);
    EXPECT_DOUBLE_EQ(c->sideIcon()->y(), 98);
    // A new card answers false although no side was set, so the value alone does not tell an
    // enemy's card from an undecided one. The missing side icon does.
    EXPECT_EQ(card()->isMyHero(), false);
}

TEST_F(HeroCardTest, GreyOverlayLeavesTheBadgeAndTheBarInColour) {
    auto c = card();
    c->setHero(row());
    c->setTavernStatus(enums::InternalLanguageEnum::UNRECRUIT);
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(c->grayOverlay());  // a new card reports false without being grey
    c->setProgressBar(40);
    // enabled() was already false, so the setter must not return early on an unchanged value, or
    // the overlay would not be drawn.
    c->setEnabled(false);
    ASSERT_TRUE(c->grayOverlay() && c->grayOverlay()->bitmapData());
    const auto& overlay = *c->grayOverlay()->bitmapData();
    // Sampling every seventh pixel in both directions keeps the check quick while still covering
    // the whole overlay.
    for (int y = 0; y < overlay.height(); y += 7)
        for (int x = 0; x < overlay.width(); x += 7) ASSERT_TRUE(grey(overlay.getPixel32(x, y))) << x << "," << y;
    // The overlay sits directly under the badge, and the bar lies above the badge, so neither of
    // them is turned grey.
    EXPECT_EQ(c->getChildIndex(c->grayOverlay().get()) + 1, c->getChildIndex(c->badge().get()));
    EXPECT_GT(c->getChildIndex(c->progressBar().get()), c->getChildIndex(c->badge().get()));
    c->setEnabled(false);  // drawn again, still one overlay
    int overlays = 0;
    // Counting children catches an old overlay left behind when the new one is drawn.
    for (int i = 0; i < c->numChildren(); ++i) overlays += c->getChildAt(i) == c->grayOverlay() ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    c->setEnabled(true);
    EXPECT_FALSE(c->grayOverlay());
}

TEST_F(HeroCardTest, BadgesAndTheProgressBar) {
    auto c = card();
    EXPECT_FALSE(c->badge()->visible());
    c->setTavernStatus(enums::InternalLanguageEnum::HAS_RECRUIT);
    EXPECT_TRUE(c->badge()->visible());
    EXPECT_TRUE(c->badge()->bitmapData());
    // An unknown status still makes the badge visible, but without a picture.
    c->setTavernStatus(999);
    EXPECT_TRUE(c->badge()->visible());
    EXPECT_FALSE(c->badge()->bitmapData());

    c->setProgressBar(40);
    auto bar = c->progressBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->max(), 100);
    EXPECT_DOUBLE_EQ(bar->y(), 130);
    // The bar takes time to reach its value, so the stage has to run before 40 can be read.
    runFor(1100);
    EXPECT_EQ(bar->current(), 40);
    c->setProgressBar(100);
    EXPECT_FALSE(c->progressBar());
    EXPECT_EQ(bar->parent(), nullptr);
    // The child count is compared as well, since a bar added without being kept in progressBar()
    // would escape the check on the getter. Once 100 has removed the bar, a lower value does not
    // bring it back.
    const int children = c->numChildren();
    c->setProgressBar(60);
    EXPECT_FALSE(c->progressBar());
    EXPECT_EQ(c->numChildren(), children);
}

TEST_F(HeroCardTest, SnapshotCutsOffTheBarAndKeepsTheSide) {
    auto c = card();
    c->setHero(row());
    c->setIsMyHero(true);
    c->setProgressBar(40);
    c->setCacheAsBitmap(true);
    ASSERT_TRUE(c->snapshot() && c->snapshot()->bitmapData());
    EXPECT_EQ(c->snapshot()->bitmapData()->width(), 104);
    // The bar starts at y 130, so a height of exactly 130 shows that it was left out of the
    // snapshot.
    EXPECT_EQ(c->snapshot()->bitmapData()->height(), 130);
    // While the card is cached the layers are gone and portrait() is null, so code reading it has
    // to check first.
    EXPECT_FALSE(c->portrait());
    EXPECT_TRUE(c->progressBar());  // the bar stays, below the card
    const auto blue = HeroCard::blueSideIcon();
    // The two halves of the width cancel out, so sx is 52, and sy is half the icon's height below
    // 98. That point is the icon's centre, where its pixel must show in the snapshot.
    const int sx = 52 - blue->width() / 2 + blue->width() / 2, sy = 98 + blue->height() / 2;
    EXPECT_EQ(c->snapshot()->bitmapData()->getPixel32(sx, sy), blue->getPixel32(blue->width() / 2, blue->height() / 2));

    // No hero empties the snapshot; a hero set meanwhile shows once it is released.
    c->setHero(nullptr);
    EXPECT_FALSE(c->snapshot()->bitmapData());
    c->setHero(row());
    c->setCacheAsBitmap(false);
    EXPECT_FALSE(c->snapshot());
    ASSERT_TRUE(c->portrait());
    EXPECT_TRUE(c->portrait()->bitmapData());
    EXPECT_EQ(c->sideIcon()->bitmapData(), blue);
    c->setCacheAsBitmap(true);
    // Caching a second time must include the side icon again, although the side was set before the
    // first snapshot.
    EXPECT_EQ(c->snapshot()->bitmapData()->getPixel32(sx, sy), blue->getPixel32(blue->width() / 2, blue->height() / 2));
}

TEST_F(HeroCardTest, SelectionBorderPlaysBelowAndStopsTaps) {
    auto c = card();
    c->setHero(row());
    c->setSelected(true);
    ASSERT_TRUE(c->border());
    EXPECT_EQ(c->getChildIndex(c->border().get()), 0);
    EXPECT_DOUBLE_EQ(c->border()->x(), 12);
    EXPECT_FALSE(c->mouseEnabled());
    c->setSelected(false);
    // The border object is kept after deselecting and merely taken off the card, so border() can
    // still be read here.
    EXPECT_EQ(c->border()->parent(), nullptr);
    EXPECT_TRUE(c->mouseEnabled());
}

// The faded copy: a frame of one colour, every alpha 90 (0.7 x 90 in floating point would be 62).
TEST(HeroDetailFade, LowerRightPartFadesOverTenColumns) {
    // 0x5A is 90. The faded part of this frame starts at row 400 - 242 = 158 and column 210. The
    // three widths in this test all fit a start at width / 2 + 60: 300 gives 210, 200 gives 160,
    // and 120 gives 120, which is its right edge.
    rt::BitmapData frame(300, 400, true, 0x5A336699);
    auto copy = HeroDetailWin::fadeCopy(frame);
    ASSERT_NE(copy.get(), &frame);
    EXPECT_EQ(frame.getPixel32(250, 300), 0x5A336699u);  // the frame itself is untouched
    for (int x : {0, 150, 209, 210, 299})
        EXPECT_EQ(copy->getPixel32(x, 157), 0x5A336699u) << x;  // rows 0-157 untouched
    // Alpha falls by a tenth per column in whole numbers: column 210 keeps 90 and column 213 gets
    // 90 * 7 / 10 = 63. The colour bits stay as they are.
    for (int c = 0; c < 10; ++c) EXPECT_EQ(copy->getPixel32(210 + c, 158), (uint32_t(90 * (10 - c) / 10) << 24) | 0x336699u);
    EXPECT_EQ(copy->getPixel32(213, 399) >> 24, 63u);
    // Past the ten columns alpha is 0, but the colour is still stored, so the pixel is 0x00336699
    // and not 0.
    for (int x : {220, 250, 299}) EXPECT_EQ(copy->getPixel32(x, 399), 0x00336699u) << x;
    EXPECT_EQ(copy->getPixel32(209, 399), 0x5A336699u);

    rt::BitmapData narrow(120, 200, true, 0x5A336699);  // short too: the rectangle would start at row 0
    auto same = HeroDetailWin::fadeCopy(narrow);
    for (int y = 0; y < 200; y += 9)
        for (int x = 0; x < 120; x += 7) ASSERT_EQ(same->getPixel32(x, y), 0x5A336699u);

    rt::BitmapData low(200, 100, true, 0xFF000000);  // shorter than 242: all rows fade
    auto faded = HeroDetailWin::fadeCopy(low);
    EXPECT_EQ(faded->getPixel32(160, 0) >> 24, 255u);
    // One column into the fade gives 255 * 9 / 10 = 229.5, cut to 229.
    EXPECT_EQ(faded->getPixel32(161, 0) >> 24, 229u);
    EXPECT_EQ(faded->getPixel32(199, 99) >> 24, 0u);
}

TEST_F(HeroCardTest, DetailPopUpShowsBaseValuesAndLevelOneLeadership) {
    // The local variable hides the method of the same name even in its own initialiser, so this->
    // is needed.
    auto row = this->row();
    row->basePhysicalAttack = 30;
    row->baseMagicAttack = 12;
    row->baseInfantryLeadership = 100;
    row->infantryLeadershipGrowth = 5;
    row->skill1 = 1;
    auto skill = std::make_shared<model::config::hero::SkillVo>(*config->getSkillByID(1));
    skill->description = "{physicalDamage}+{physicalDamage}/{magicDamage}/{attrValue1}";
    skill->attrValue1 = 7;
    // The changed copy has to be in the config before setHero, which looks the skill up through
    // skill1.
    config->skillData.put("1", skill);
    HeroDetailWin win;
    win.setHero(row);
    EXPECT_EQ(win.txPhysicalDamage->text(), "30");
    // Level one already counts one step of growth: 100 + 5 = 105.
    EXPECT_EQ(win.txInfantryLeadership->text(), "105");
    EXPECT_EQ(win.txJob->text(), row->nickname);
    // {physicalDamage} stands twice in the text, so each occurrence has to be replaced and not
    // just the first.
    EXPECT_EQ(win.txSkillDesc->text(), "30+30/12/7");
    // A null hero must clear the labels and hide the picture, so that nothing of the previous hero
    // remains.
    win.setHero(nullptr);
    EXPECT_EQ(win.txPhysicalDamage->text(), "");
    EXPECT_EQ(win.txSkillDesc->text(), "");
    EXPECT_FALSE(win.picture->visible());
}

}  // namespace
