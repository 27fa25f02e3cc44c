#pragma once
// What a placeholder picture shows: its kind (a framed panel, a bevelled button, an item row, a
// round icon, a portrait, a building, a map tile, a bar or a digit), its colour word and state, and
// the game icon it carries. The style table app:/bitmaps/styles.json gives a kind to a name or to a
// name pattern ("<kind> [colour] [state] [back]", '*' matching any run of characters); the icon table
// app:/bitmaps/icons.json gives an icon name. An exact name wins over a pattern, and a pattern with
// more fixed characters over one with fewer. A name the table does not cover gets a kind inferred
// from its words (...Button is a button, ...Icon an icon, ...Background a panel), so that pictures
// listed later look right without an entry.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class PlaceholderKind { Panel, Button, Item, Icon, Portrait, Building, Tile, Bar, Digit };
enum class PlaceholderColor { None, Blue, Green, Gray, Red, Yellow, Purple, Orange, White };
enum class PlaceholderState { Up, Over, Down, Disabled, Selected };

struct PlaceholderStyle {
    PlaceholderKind kind = PlaceholderKind::Panel;
    PlaceholderColor color = PlaceholderColor::None;
    PlaceholderState state = PlaceholderState::Up;
    bool trough = false;  // a bar's empty track ("...Back", "...Track") rather than its fill
    std::string icon;  // a game icon name; empty for none
};

// One table of names and patterns to values, with the lookup rule above.
class PlaceholderTable {
public:
    // Reads a JSON object of strings; entries that are not strings are skipped. False when the text is
    // not a JSON object (the table is then empty).
    bool parse(std::string_view json);
    void set(const std::string& pattern, const std::string& value) { entries_[pattern] = value; }
    std::optional<std::string> find(std::string_view name) const;
    static bool matches(std::string_view pattern, std::string_view name);
    bool empty() const { return entries_.empty(); }

private:
    std::map<std::string, std::string> entries_;
};

class PlaceholderStyles {
public:
    // The style of a picture name from the packaged tables (read once per packaged folder).
    static PlaceholderStyle styleOf(const std::string& name);
    // The style from the given tables.
    static PlaceholderStyle resolve(std::string_view name, const PlaceholderTable& styles, const PlaceholderTable& icons);
    // The kind, colour and state the words of a name suggest.
    static PlaceholderStyle infer(std::string_view name);
    static std::optional<PlaceholderKind> kindFromWord(std::string_view word);
    static std::optional<PlaceholderColor> colorFromWord(std::string_view word);

    // Test-only: forgets the tables read.
    static void resetForTests();
};

}  // namespace rt
