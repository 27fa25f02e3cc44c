// The reinforcement window and its parts through the stage's hit test: one row per ally with
// three tiles a row, rows that shrink with the list, send-back at once, the close buttons, and
// a tile's soldier and busy texts by hero status.
#include "view/army/ReinforceWin.h"

#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/social/FriendDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/alliance/PortArmyMessage.h"
#include "protocol/social/PlayerMessage.h"
#include "com/mirastel/components/button/PushButton.h"
#include "support/AllianceRecords.h"
#include "support/CityFixture.h"
#include "view/army/ExpeditionHeroItem.h"
#include "view/army/ReinforceItem.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/BitmapLabel.h"

using enums::HeroStatusEnum;
using testsupport::Bytes;

namespace {

using testsupport::knowPlayer;
using testsupport::stationHeroes;

// Fixture for the tests below: the city stands on the stage, so windows opened through the layer
// take clicks as a player's would, and two allies have names before any hero is stationed. A row
// identifies its ally by player id and shows the name known for that id.
class ReinforceWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The player's own id differs from both allies' ids, so no stationed hero below belongs to
        // the player.
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        layer = showCity();
        knowPlayer(4001, "Ann");
        knowPlayer(4002, "Ben");
    }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(ReinforceWinTest, OneRowPerAllyThreeTilesARowAndSendBackAtOnce) {
    // Ben's hero comes between Ann's, so two rows with four tiles for Ann result only if the
    // heroes are grouped by player and not by runs of neighbours.
    stationHeroes({4001, 4002, 4001, 4001, 4001});
    auto win = layer->reinforceWin();
    layer->open(win, false);
    ASSERT_TRUE(win->stage());
    auto rows = win->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->txPlayerName()->text(), "Ann");
    EXPECT_EQ(rows[1]->txPlayerName()->text(), "Ben");
    EXPECT_EQ(rows[1]->y() - rows[0]->y(), 240);
    const auto& tiles = rows[0]->heroItems();
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<std::pair<double, double>> places;
    // Places are taken relative to the first tile, which leaves the row's own margin out. Tile i
    // lies at (i % 3 * 230, i / 3 * 90), so the fourth tile, i = 3, starts the second line at (0,
    // 90).
    for (const auto& t : tiles) places.emplace_back(t->x() - tiles[0]->x(), t->y() - tiles[0]->y());
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{{0, 0}, {230, 0}, {460, 0}, {0, 90}}));

    // The list changes while the window is open, and the rows must follow without a reopening.
    // They are fetched again because the local vector is a copy of the earlier list.
    stationHeroes({4001, 4001, 4002});
    rows = win->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->heroItems().size(), 2u);
    // Two tiles plus the row's two other children. Had the third and fourth tile stayed attached,
    // the count would be 6.
    EXPECT_EQ(rows[0]->numChildren(), 2 + 2) << "the extra tiles leave the row";

    // Reading the sent messages also empties the list, so this call drops what went out earlier
    // and the check below sees the click's messages alone.
    sent();
    click(rows[1]->pbReturn());
    // Keeps the bodies of command 91 only, so other traffic caused by a click does not disturb the
    // comparison. Each call consumes the messages it looks at.
    auto kicks = [&] {
        std::vector<Bytes> out;
        for (auto& s : sent())
            if (s.command == 91) out.push_back(s.body);
        return out;
    };
    // The body is the player id as four bytes, lowest first: 4002 is 0x0FA2, hence A2 0F 00 00.
    EXPECT_EQ(kicks(), std::vector<Bytes>{Bytes({0xA2, 0x0F, 0x00, 0x00})}) << "Ben's id, without asking";
    // An empty hero list must also reset the id and the name. An id left at 4002 would let the
    // next click send Ben's heroes back again.
    rows[1]->setHeros({});
    EXPECT_EQ(rows[1]->playerID(), 0);
    EXPECT_EQ(rows[1]->txPlayerName()->text(), "");
    click(rows[1]->pbReturn());
    EXPECT_TRUE(kicks().empty()) << "an empty row sends nothing";

    click(win->pbClose());
    EXPECT_FALSE(win->stage());
    // The list shrinks to one ally while the window is off the stage, and the next opening must
    // not bring back the two rows shown before.
    stationHeroes({4002});
    layer->open(win, false);
    EXPECT_EQ(win->rows().size(), 1u) << "redrawn on showing";
    click(win->pbOK());
    EXPECT_FALSE(win->stage());
}

// An ally with seven heroes needs a third row of tiles: that row's picture grows to hold them and the
// next ally's row moves down so that it covers none of them. Rows of up to six heroes keep their
// picture and their distance.
TEST_F(ReinforceWinTest, ATallRowHoldsAllItsTilesAndPushesTheNextRowDown) {
    // Seven tiles at three to a line need three lines, the last holding one tile. Ben's single
    // hero supplies the row that has to move down.
    stationHeroes({4001, 4001, 4001, 4001, 4001, 4001, 4001, 4002});
    auto win = layer->reinforceWin();
    layer->open(win, false);
    auto rows = win->rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0]->heroItems().size(), 7u);
    // The picture is looked up by name inside the row's first child. Either step can yield null,
    // which is why both rows are checked before the bounds are read.
    auto background = [](const std::shared_ptr<view::army::ReinforceItem>& row) {
        auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(row->getChildAt(0));
        return skin ? skin->getChildByName("background") : nullptr;
    };
    ASSERT_TRUE(background(rows[0]) && background(rows[1]));
    // All bounds are taken against the same target, so the picture, the tiles and the next row can
    // be compared in one coordinate space.
    const rt::Rect tall = background(rows[0])->getBounds(nullptr), next = rows[1]->getBounds(nullptr);
    for (const auto& tile : rows[0]->heroItems()) {
        const rt::Rect t = tile->getBounds(nullptr);
        // The intersection equals the tile's own rectangle only when the tile lies wholly inside
        // the picture.
        EXPECT_TRUE(t.intersection(tall) == t) << "a tile outside its row's picture at y " << t.y;
        EXPECT_TRUE(t.intersection(next).isEmpty()) << "the next row covers a tile at y " << t.y;
    }
    EXPECT_DOUBLE_EQ(background(rows[1])->scaleY(), 1) << "a row of one hero keeps its picture";

    // Six heroes fill exactly two lines, the largest list that keeps the usual layout. Coming
    // straight after seven, it also shows that nothing of the taller layout stays behind.
    stationHeroes({4001, 4001, 4001, 4001, 4001, 4001, 4002});
    rows = win->rows();
    EXPECT_EQ(rows[1]->y() - rows[0]->y(), 240) << "six heroes fit the usual distance";
    EXPECT_DOUBLE_EQ(background(rows[0])->scaleY(), 1);
}

TEST_F(ReinforceWinTest, ATileShowsSoldiersAndWhyTheHeroIsAway) {
    // The arena flag matters for the arena status alone: the same hero status gives the waiting
    // text while the arena is closed and the fighting text while it is open.
    struct Case {
        int32_t status;
        bool arenaOpen;
        int32_t busy;  // language id of the busy text; 0: no mask
    };
    using L = enums::InternalLanguageEnum;
    auto text = [](int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); };
    // One tile serves all cases, so each hero has to replace the state of the one before. The last
    // case has no busy text and would fail if a mask or text were left on the tile.
    view::army::ExpeditionHeroItem tile;
    for (const Case& c : {Case{HeroStatusEnum::IN_COPYSCENE, false, L::HERO_IN_COPYSCENE},
                          Case{HeroStatusEnum::IN_ARENA, false, L::HERO_IN_ARENA_WAITING}, Case{HeroStatusEnum::IN_ARENA, true, L::HERO_IN_ARENA_FIGHTING},
                          Case{HeroStatusEnum::WORLD_EXPEDITION_GOING, false, L::HERO_EXPEDITION_GOING},
                          Case{HeroStatusEnum::WORLD_EXPEDITION_RETURNING, false, L::HERO_EXPEDITION_RETURNING}, Case{HeroStatusEnum::IN_ARMY, false, 0}}) {
        model::cardBattle::CardBattleDataCache::getInstance()->setIsArenaTime(c.arenaOpen);
        protocol::hero::HeroDetailMessage m;
        m.id = 1;
        m.level = 12;
        m.status = c.status;
        auto hero = std::make_shared<model::hero::HeroVo>();
        hero->changeFromHeroDetailMessage(&m);
        tile.setHero(hero);
        // The mask and the status text are shown by being children of the tile and hidden by being
        // taken off it, so the parent is what tells.
        const bool masked = tile.expeditionMask()->parent() == &tile;
        EXPECT_EQ(masked, c.busy != 0) << c.status;
        EXPECT_EQ(tile.txStatus()->parent() == &tile, c.busy != 0) << c.status;
        if (c.busy) {
            // A march's target is not in the hero record: its name and position stay empty.
            EXPECT_EQ(tile.txStatus()->text(), managers::LanguageManager::fill(text(c.busy), {{"name", ""}, {"position", ""}}));
            EXPECT_EQ(tile.txStatus()->text().find('{'), std::string::npos);
            EXPECT_EQ(tile.getChildIndex(tile.txStatus().get()), tile.numChildren() - 1) << "the text lies on top";
        }
        // The message carries no unit, so the tile must say so in place of a unit name and keep
        // the soldier count off the display.
        EXPECT_EQ(tile.txUnitName()->text(), text(L::HERO_HAS_NO_UNIT));
        EXPECT_FALSE(tile.txUnitCount()->parent());
        EXPECT_TRUE(tile.headImg()->parent() && tile.txLevel()->bitmapData());
    }
    tile.setSelected(true);
    EXPECT_EQ(tile.selectedTick()->parent(), &tile);
    // A null hero is valid input and empties the tile. The tick belongs to the selection, not to
    // the hero, so it is still switched off separately afterwards.
    tile.setHero(nullptr);
    EXPECT_EQ(tile.txUnitName()->text(), "");
    EXPECT_FALSE(tile.headImg()->parent() || tile.expeditionMask()->parent() || tile.txStatus()->parent());
    tile.setSelected(false);
    EXPECT_FALSE(tile.selectedTick()->parent());
}

}  // namespace
