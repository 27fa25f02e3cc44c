/*
 * Checks how a class name becomes a placeholder style. infer() works from the words of the name
 * alone, and PlaceholderTable finds an entry by exact name or star pattern. resolve() joins the
 * two: a valid entry in the style table replaces what the words suggest, and the icon table adds
 * an icon name. The tables are filled inside the tests, so no asset files are needed.
 */
#include "platform/assets/PlaceholderStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::PlaceholderColor;
using rt::PlaceholderKind;
using rt::PlaceholderState;
using rt::PlaceholderStyles;
using rt::PlaceholderTable;

// Each row gives a name and the full style expected from it. Without a telling word the result is
// a panel with no colour, in the Up state and without a trough.
TEST(PlaceholderStyleTest, NamesOutsideTheTableGetAKindFromTheirWords) {
    struct Case {
        const char* name;
        PlaceholderKind kind;
        PlaceholderColor color;
        PlaceholderState state;
        bool trough;
    };
    // Several rows settle which word wins. EmptyGround1 is a tile although its package is
    // buildingView, so the class name goes before the package. In icon.1001 and head2.12 the last
    // part is only a number, and the kind comes from the part before it. Gold counts as yellow. Of
    // the bars, the Back and Track names are troughs, while LifeProgress is not.
    const Case cases[] = {
        {"com.mirastel.ui.common.CommonGreenButtonDown", PlaceholderKind::Button, PlaceholderColor::Green,
         PlaceholderState::Down, false},
        {"com.mirastel.ui.common.ButtonOver", PlaceholderKind::Button, PlaceholderColor::None, PlaceholderState::Over, false},
        {"com.mirastel.ui.common.TabDisabled", PlaceholderKind::Button, PlaceholderColor::None,
         PlaceholderState::Disabled, false},
        {"com.mirastel.ui.login.ServerItemSelected", PlaceholderKind::Item, PlaceholderColor::None,
         PlaceholderState::Selected, false},
        {"com.mirastel.ui.cardBattle.RedSlot", PlaceholderKind::Item, PlaceholderColor::Red, PlaceholderState::Up, false},
        {"com.mirastel.ui.resource.ResourceIcon3", PlaceholderKind::Icon, PlaceholderColor::None, PlaceholderState::Up, false},
        {"com.mirastel.ui.equip.icon.1001", PlaceholderKind::Icon, PlaceholderColor::None, PlaceholderState::Up, false},
        {"com.mirastel.ui.EquipIconPurple", PlaceholderKind::Icon, PlaceholderColor::Purple, PlaceholderState::Up, false},
        {"com.mirastel.ui.hero.head2.12", PlaceholderKind::Portrait, PlaceholderColor::None, PlaceholderState::Up, false},
        {"com.mirastel.ui.chat.PlayerHead3", PlaceholderKind::Portrait, PlaceholderColor::None, PlaceholderState::Up, false},
        {"com.mirastel.ui.build.BuildingLandscape7", PlaceholderKind::Building, PlaceholderColor::None,
         PlaceholderState::Up, false},
        {"com.mirastel.buildingView.BarrackView_2", PlaceholderKind::Building, PlaceholderColor::None,
         PlaceholderState::Up, false},
        {"com.mirastel.buildingView.EmptyGround1", PlaceholderKind::Tile, PlaceholderColor::None, PlaceholderState::Up, false},
        {"com.mirastel.ui.city.GoldNumberSkin", PlaceholderKind::Panel, PlaceholderColor::Yellow, PlaceholderState::Up, false},
        {"com.mirastel.map.MapAsset1_2", PlaceholderKind::Tile, PlaceholderColor::None, PlaceholderState::Up, false},
        {"LoadingBarBack", PlaceholderKind::Bar, PlaceholderColor::None, PlaceholderState::Up, true},
        {"com.mirastel.ui.slider.SliderTrack", PlaceholderKind::Bar, PlaceholderColor::None, PlaceholderState::Up, true},
        {"com.mirastel.battle.LifeProgress", PlaceholderKind::Bar, PlaceholderColor::None, PlaceholderState::Up, false},
        {"com.mirastel.ui.font.GoldNumer3", PlaceholderKind::Digit, PlaceholderColor::Yellow, PlaceholderState::Up, false},
        {"com.mirastel.ui.login.ServerWinBackground", PlaceholderKind::Panel, PlaceholderColor::None,
         PlaceholderState::Up, false},
        {"com.mirastel.ui.hero.RaceBorder", PlaceholderKind::Panel, PlaceholderColor::None, PlaceholderState::Up, false},
        // A word is only a colour or a state as a whole word: "Download" is not "down", "Reddish" not "red".
        {"DownloadUpdata", PlaceholderKind::Panel, PlaceholderColor::None, PlaceholderState::Up, false},
        {"ReddishBackground", PlaceholderKind::Panel, PlaceholderColor::None, PlaceholderState::Up, false},
        {"", PlaceholderKind::Panel, PlaceholderColor::None, PlaceholderState::Up, false},
    };
    for (const Case& c : cases) {
        auto s = PlaceholderStyles::infer(c.name);
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_EQ(s.color, c.color) << c.name;
        EXPECT_EQ(s.state, c.state) << c.name;
        EXPECT_EQ(s.trough, c.trough) << c.name;
        // Words never give an icon name, not even for the Icon kind; that comes only from the icon
        // table.
        EXPECT_TRUE(s.icon.empty()) << c.name;
    }
}

// A pattern must cover the whole name, so "a.b.C" does not match "a.b.CD". A star stands for any
// run of characters, also an empty one, which is why "a.b.*" matches "a.b." and "**x" matches "x".
// Case counts, and a question mark is an ordinary character.
TEST(PlaceholderStyleTest, PatternsMatchWithStarsOnly) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"a.b.C", "a.b.C", true},      {"a.b.C", "a.b.CD", false},     {"a.b.*", "a.b.", true},
        {"a.b.*", "a.b.Icon1", true},  {"a.b.*", "a.c.Icon1", false},  {"*Gem*", "com.GemRed", true},
        {"*Gem*", "Gem", true},        {"*Gem*", "com.gem", false},    {"*", "", true},
        {"a*b*c", "axxbyyc", true},    {"a*b*c", "axxbyy", false},     {"a?c", "abc", false},
        {"**x", "x", true},
        // Backtracking stays linear: a long run of stars against a long name that does not match.
        {"*a*a*a*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
    };
    // The pattern comes first and the name second; swapped, a star in the pattern would be taken
    // as part of the name.
    for (const Case& c : cases) EXPECT_EQ(PlaceholderTable::matches(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

TEST(PlaceholderStyleTest, AnExactNameWinsOverPatternsAndTheMostSpecificPatternOverOthers) {
    PlaceholderTable t;
    // "com.ui.*" stands after "com.ui.*Icon*" on purpose: the winner must not depend on the order
    // in the file.
    ASSERT_TRUE(t.parse(R"({"*": "any", "com.*": "com", "com.ui.*Icon*": "icon", "com.ui.StarIcon": "star",
                            "com.ui.*": "ui", "bad": 7})"));
    EXPECT_EQ(t.find("com.ui.StarIcon"), "star");
    // Four patterns match this name. The winner has the most fixed characters: 11 in
    // "com.ui.*Icon*" against 7 in "com.ui.*", 4 in "com.*" and none in "*".
    EXPECT_EQ(t.find("com.ui.MoonIcon"), "icon");
    EXPECT_EQ(t.find("com.ui.Panel"), "ui");
    EXPECT_EQ(t.find("com.map.X"), "com");
    EXPECT_EQ(t.find("other"), "any");
    EXPECT_EQ(t.find("bad"), "any");  // a value that is not a string is no entry
    // Besides broken JSON, valid JSON that is not an object is refused too.
    for (const char* broken : {"", "[1, 2]", "\"text\"", "{\"a\": ", "{\"a\": \"b\",}"}) {
        EXPECT_FALSE(t.parse(broken)) << broken;
        // The table still held the entries parsed above when the loop began, so a failed parse
        // must also drop the old content.
        EXPECT_TRUE(t.empty()) << broken;
    }
}

TEST(PlaceholderStyleTest, TheTablesOverrideWhatTheWordsSuggest) {
    PlaceholderTable styles, icons;
    styles.set("com.ui.ConfirmButton", "button green");
    styles.set("com.ui.Waiting", "icon yellow");
    styles.set("com.ui.Track*", "bar back");
    styles.set("com.ui.OddButton", "spaceship red");  // no such kind: the entry is ignored
    icons.set("com.ui.Waiting", "hourglass");
    icons.set("com.ui.res.*", "wheat");

    // The word Button already gives the kind; the green can only come from the table.
    auto confirm = PlaceholderStyles::resolve("com.ui.ConfirmButton", styles, icons);
    EXPECT_EQ(confirm.kind, PlaceholderKind::Button);
    EXPECT_EQ(confirm.color, PlaceholderColor::Green);
    // Kind and colour come from the style table and the icon name from the other table, both under
    // the same class name.
    auto waiting = PlaceholderStyles::resolve("com.ui.Waiting", styles, icons);
    EXPECT_EQ(waiting.kind, PlaceholderKind::Icon);
    EXPECT_EQ(waiting.color, PlaceholderColor::Yellow);
    EXPECT_EQ(waiting.icon, "hourglass");
    // Found through the pattern "com.ui.Track*". The word "back" in a bar entry is what sets the
    // trough.
    auto track = PlaceholderStyles::resolve("com.ui.TrackLong", styles, icons);
    EXPECT_EQ(track.kind, PlaceholderKind::Bar);
    EXPECT_TRUE(track.trough);
    auto odd = PlaceholderStyles::resolve("com.ui.OddButton", styles, icons);
    EXPECT_EQ(odd.kind, PlaceholderKind::Button);
    // An entry with an unknown kind is dropped whole. Its "red" is a valid colour but is not used
    // either, so the style is the one the words of OddButton give.
    EXPECT_EQ(odd.color, PlaceholderColor::None);
    // The icon table alone gives an icon; the kind stays the inferred one.
    auto food = PlaceholderStyles::resolve("com.ui.res.ResourceIcon2", styles, icons);
    // No style entry matches this name, so the kind comes from the word Icon in it.
    EXPECT_EQ(food.kind, PlaceholderKind::Icon);
    EXPECT_EQ(food.icon, "wheat");
}

}  // namespace
