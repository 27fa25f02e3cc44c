// Troop icon, troop card, training card and research card: level marks, counts, the grey overlay
// drawn from the card itself, clicks through the stage's hit test and the research texts.
#include <gtest/gtest.h>

#include "model/unit/UnitVo.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/HeroViewFixture.h"
#include "view/unit/ResearchCard.h"
#include "view/unit/UnitBaseCard.h"
#include "view/unit/UnitDetailCard.h"
#include "view/unit/UnitIcon.h"

namespace {

using view::unit::ResearchCard;
using view::unit::UnitBaseCard;
using view::unit::UnitIcon;

// Puts unit cards on a real stage and checks them in two ways: by their fields, and by rendering
// the stage and comparing pixels. Tests build a unit with record, place a card with onStage, then
// change its unit, selection or enabling. Grey checks render the stage before and after disabling,
// so they judge what is seen and not merely that an overlay exists. Click checks rely on a counter
// that adds up over the whole test.
class UnitCardsTest : public testsupport::HeroViewTest {
protected:
    // Builds a fresh record from the configuration row, so a test can set its count without
    // touching the shared row.
    std::shared_ptr<model::unit::UnitVo> record(int32_t id, int32_t count) {
        auto u = std::make_shared<model::unit::UnitVo>();
        u->changeFromUnitTypeVo(*config->getUnitByID(id));
        u->animation = 1;
        u->count = count;
        return u;
    }
    template <class Card>
    std::shared_ptr<Card> onStage() {
        // Added to the stage so that clicks can reach the card and its coordinates map to rendered
        // pixels. The offset of 100 keeps parts at small negative coordinates inside the picture.
        auto c = std::make_shared<Card>();
        c->setX(100);
        c->setY(100);
        stage->addChild(c);
        return c;
    }
    // The stage as the player sees it.
    rt::BitmapData frame() {
        // A new renderer for each call, so a later frame is not drawn into an earlier one.
        rt::SoftwareRenderer r;
        r.render(*stage);
        return r.framebuffer();
    }
    // Disables the card and compares the stage before and after: wherever the overlay is opaque, the
    // player sees the card's own pixel in grey (weights 0.3086, 0.6094, 0.082). The copy resamples
    // the scaled inner card and the text edges on its own, so a few edge pixels may differ; enabling
    // gives back the coloured card exactly.
    template <class Card>
    void expectGreyedWhenDisabled(Card& card) {
        // Must be taken while the card is enabled, since it is the reference for both the grey and
        // the restored colours. A failed ASSERT in here ends this helper only; the calling test
        // goes on.
        const rt::BitmapData before = frame();
        card.setEnabled(false);
        ASSERT_TRUE(card.grayOverlay && card.grayOverlay->bitmapData());
        const rt::BitmapData after = frame();
        const auto& grey = *card.grayOverlay->bitmapData();
        int compared = 0, off = 0, coloured = 0;
        for (int y = 0; y < grey.height(); y += 3)
            for (int x = 0; x < grey.width(); x += 3) {
                // Where the overlay is partly transparent, the stage pixel mixes in what lies
                // beneath, so the grey formula would not hold.
                if ((grey.getPixel32(x, y) >> 24) != 0xFF) continue;
                // Aims at the middle of the overlay pixel, so that cutting off the fraction picks
                // the intended stage pixel: an overlay at 100 gives 100.5 and then 100, where an
                // edge value of 99.999 would fall to 99.
                const rt::Point at = card.grayOverlay->localToGlobal({x + 0.5, y + 0.5});
                const uint32_t a = before.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
                const uint32_t b = after.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
                const int r = (a >> 16) & 0xFF, g = (a >> 8) & 0xFF, bl = a & 0xFF;
                // For the colour 0x3060C0 this is 0.3086 * 48 + 0.6094 * 96 + 0.082 * 192, about
                // 89, so a grey from 87 to 92 is accepted.
                const double luminance = 0.3086 * r + 0.6094 * g + 0.082 * bl;
                ASSERT_TRUE(((b >> 16) & 0xFF) == (b & 0xFF) && ((b >> 8) & 0xFF) == (b & 0xFF)) << at.x << "," << at.y;
                ++compared;
                off += std::abs(static_cast<double>(b & 0xFF) - luminance) > 3;
                coloured += std::abs(r - bl) > 8;
            }
        // Keeps the check from passing on a handful of pixels, for example with a mostly
        // transparent overlay.
        EXPECT_GT(compared, 1000);
        // Fewer than one pixel in twenty may miss: of 1200 compared, at most 59.
        EXPECT_LT(off * 20, compared) << off << " of " << compared << " pixels are not the card's grey";
        EXPECT_GT(coloured * 2, compared) << "the card was not grey already";
        card.setEnabled(true);
        EXPECT_FALSE(card.grayOverlay);
        // Samples the whole stage and not just the card, with no tolerance, so anything the
        // overlay left behind shows up.
        const rt::BitmapData again = frame();
        for (int y = 0; y < again.height(); y += 7)
            for (int x = 0; x < again.width(); x += 7) ASSERT_EQ(again.getPixel32(x, y), before.getPixel32(x, y)) << x << "," << y;
    }
    int clicks = 0;
    // Counts the click events the card really receives; a tap the card refuses leaves the number
    // as it was.
    void countClicks(rt::DisplayObject& card) {
        card.addEventListener(rt::MouseEvent::CLICK, this, "count", [this](rt::Event&) { ++clicks; });
    }
};

TEST_F(UnitCardsTest, LevelMarksAreCentredOverThePicture) {
    UnitIcon icon;
    // The pairs fit one mark per five levels plus one for each level left over: 12 is two fives
    // and two ones, so four marks. Going from 4 to 5 also shows that old marks are removed.
    for (auto [level, marks] : {std::pair{1, 1}, {4, 4}, {5, 1}, {10, 2}, {12, 4}}) {
        icon.setLevel(level);
        // Marks are 19 wide over a width of 77, so one starts at 29, two at 19.5 and four at 0.5.
        EXPECT_DOUBLE_EQ(icon.levelIcon->x(), (77 - marks * 19) / 2.0) << level;
        EXPECT_DOUBLE_EQ(icon.levelIcon->y(), -8);
    }
    icon.setIcon(1);
    auto picture = icon.picture->bitmapData();
    ASSERT_TRUE(picture);
    // Setting the same picture again must keep the same bitmap object; 0 then clears it.
    icon.setIcon(1);
    EXPECT_EQ(icon.picture->bitmapData(), picture);
    icon.setIcon(0);
    EXPECT_FALSE(icon.picture->bitmapData());
    EXPECT_FALSE(icon.mouseEnabled());
}

TEST_F(UnitCardsTest, GreyOverlayIsTheCardInGrey) {
    auto card = onStage<UnitBaseCard>();
    card->setUnit(record(21, 7));
    card->setEnabled(false);
    ASSERT_TRUE(card->grayOverlay && card->grayOverlay->bitmapData());
    const auto& grey = *card->grayOverlay->bitmapData();
    const auto& background = *card->background->bitmapData();
    int coloured = 0;
    for (int y = 0; y < grey.height(); y += 5)
        for (int x = 0; x < grey.width(); x += 5) {
            const uint32_t p = grey.getPixel32(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Allows a difference of 2 in total between the channels for rounding.
            ASSERT_LE(std::abs(r - g) + std::abs(g - b), 2) << x << "," << y;
        }
    // The background's own colour, seen through the filter (weights 0.3086, 0.6094, 0.082).
    const uint32_t bg = background.getPixel32(20, 180);
    const double luminance = 0.3086 * ((bg >> 16) & 0xFF) + 0.6094 * ((bg >> 8) & 0xFF) + 0.082 * (bg & 0xFF);
    // Goes through stage coordinates because the overlay's origin need not be the background's;
    // reading the overlay at (20, 180) directly could hit another point.
    const rt::Point at = card->grayOverlay->globalToLocal(card->background->localToGlobal({20, 180}));
    EXPECT_NEAR(grey.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xFF, luminance, 2);
    coloured += ((bg >> 16) & 0xFF) != (bg & 0xFF);
    EXPECT_GT(coloured, 0);  // the source was not grey already
}

TEST_F(UnitCardsTest, ClicksFollowTheLatestSelectionOrEnabling) {
    auto card = onStage<UnitBaseCard>();
    card->setUnit(record(11, 30));
    countClicks(*card);
    click(card);
    EXPECT_EQ(clicks, 1);
    card->setEnabled(false);
    click(card);
    EXPECT_EQ(clicks, 1);
    card->setSelected(false);  // deselecting lets it take clicks although it stays grey
    click(card);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(card->grayOverlay);
    // Selecting blocks clicks, and enabling afterwards allows them again without deselecting: the
    // last call decides.
    card->setSelected(true);
    click(card);
    EXPECT_EQ(clicks, 2);
    ASSERT_TRUE(card->border);
    // Index 0 draws the border behind the card's other children.
    EXPECT_EQ(card->getChildIndex(card->border.get()), 0);
    card->setEnabled(true);
    click(card);
    EXPECT_EQ(clicks, 3);

    // A plain row after a record keeps the record's count.
    auto count = card->count->bitmapData();
    card->setUnit(config->getUnitByID(12));
    EXPECT_EQ(card->count->bitmapData(), count);
    // Unlike a plain row, null clears both the count and the picture.
    card->setUnit(nullptr);
    EXPECT_FALSE(card->count->bitmapData());
    EXPECT_EQ(card->icon->icon(), 0);
}

TEST_F(UnitCardsTest, TrainingAndResearchCardsGreyAsTheyAreSeen) {
    // A backdrop with unequal channels: if it showed through the overlay, red and blue would
    // differ and the grey check would fail.
    stage->setColor(0x3060C0);
    {
        SCOPED_TRACE("training card");
        auto card = onStage<view::unit::UnitDetailCard>();
        card->setUnit(record(11, 30));
        expectGreyedWhenDisabled(*card);
        // The next card goes to the same position, so this one must not stay beneath it.
        stage->removeChild(card.get());
    }
    {
        SCOPED_TRACE("research card");
        auto card = onStage<ResearchCard>();
        card->setUnit(record(12, 5));
        expectGreyedWhenDisabled(*card);
    }
}

TEST_F(UnitCardsTest, TrainingCardTexts) {
    auto card = onStage<view::unit::UnitDetailCard>();
    card->setUnit(record(11, 30));
    EXPECT_EQ(card->txUnitName->text(), "Unit11");
    EXPECT_EQ(card->txCount->text(), "30");
    EXPECT_EQ(card->txGold->text(), "10");
    EXPECT_EQ(card->txFood->text(), "5");
    // The count stands in the text field, so the inner card does not draw it a second time.
    EXPECT_FALSE(card->card->showCount());
    card->setUnit(nullptr);
    EXPECT_EQ(card->txUnitName->text(), "");
    EXPECT_EQ(card->txGold->text(), "");
}

TEST_F(UnitCardsTest, ResearchCardGainsAndRequirement) {
    auto card = onStage<ResearchCard>();
    // The level is not applied afterwards: setting a unit leaves the requirement empty until
    // setScienceLevel is called again.
    card->setScienceLevel(0);  // before any unit: no requirement now or later
    card->setUnit(record(12, 5));  // level 1: needs science level 2
    EXPECT_EQ(card->txRequire->text(), "");
    EXPECT_EQ(card->txHP->text(), "11");
    ASSERT_TRUE(card->nextLevelUnit());
    EXPECT_EQ(card->nextLevelUnit()->id, 13);
    EXPECT_EQ(card->txHPIncrement->text(), "+1");
    // The inner card shows the unit that research leads to, 13, while the HP text is that of the
    // current unit 12.
    EXPECT_EQ(card->card->unit(), card->nextLevelUnit());
    // Level 1 is below the required 2, so the text appears and the card turns grey.
    card->setScienceLevel(1);
    EXPECT_EQ(card->txRequire->text(), "需要科技中心达到2级才能研究。");
    EXPECT_TRUE(card->grayOverlay);
    card->setEnabled(true);  // the requirement stays without the overlay
    EXPECT_EQ(card->txRequire->text(), "需要科技中心达到2级才能研究。");
    EXPECT_FALSE(card->grayOverlay);

    card->setUnit(record(13, 5));  // the top of its line
    EXPECT_FALSE(card->nextLevelUnit());
    EXPECT_EQ(card->txHPIncrement->text(), "");
    // With no next level the inner card falls back to the unit itself.
    EXPECT_EQ(card->card->unit(), card->unit());
}

}  // namespace
