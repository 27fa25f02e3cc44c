/*
 * Turns a picture name into a PlaceholderStyle. The name is cut into lower-case words that suggest
 * a kind, colour, state and trough; a style table entry then overrides the parts it gives, and the
 * icon table adds an icon. styleOf feeds this from two tables kept in one static object and reread
 * when the app root changes, while resolve and infer depend only on their arguments.
 */
#include "platform/assets/PlaceholderStyle.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"

namespace rt {
namespace {

// The words of a name, lower-cased: split at dots, underscores, dashes and digits, and where a
// capital starts a new word ("CommonGreenButtonDown" -> common green button down, "ANZHILogo" ->
// anzhi logo).
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // Any non-letter ends the word and is dropped, so "Item12Icon" gives item, icon, and a
        // trailing number never becomes the last word.
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        bool upper = std::isupper(c);
        // A capital opens a new word after a small letter, or before one. In "ANZHILogo" the N
        // follows a capital and precedes one, so the run goes on; the L precedes "o", so "anzhi"
        // is flushed first. A non-empty cur means the previous character was a letter, which keeps
        // name[i - 1] in range.
        if (upper && !cur.empty()) {
            unsigned char prev = static_cast<unsigned char>(name[i - 1]);
            bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
            if (std::islower(prev) || nextLower) flush();
        }
        cur += static_cast<char>(std::tolower(c));
    }
    flush();
    return words;
}

std::optional<PlaceholderState> stateFromWord(std::string_view w) {
    if (w == "up") return PlaceholderState::Up;
    if (w == "over") return PlaceholderState::Over;
    if (w == "down" || w == "pressed") return PlaceholderState::Down;
    if (w == "disabled") return PlaceholderState::Disabled;
    if (w == "selected" || w == "select") return PlaceholderState::Selected;
    return std::nullopt;
}

// Compared with whole words, so "BarBack" has a trough word but "Background", which stays one
// word, has none.
bool isTroughWord(std::string_view w) { return w == "back" || w == "track" || w == "trough"; }

// The strict vocabulary for the first word of a style table entry. The looser synonyms of
// kindFromWord, such as "btn" or "window", are not accepted here.
std::optional<PlaceholderKind> kindName(std::string_view w) {
    static const std::map<std::string_view, PlaceholderKind> names = {
        {"panel", PlaceholderKind::Panel},       {"button", PlaceholderKind::Button}, {"item", PlaceholderKind::Item},
        {"icon", PlaceholderKind::Icon},         {"portrait", PlaceholderKind::Portrait},
        {"building", PlaceholderKind::Building}, {"tile", PlaceholderKind::Tile},     {"bar", PlaceholderKind::Bar},
        {"digit", PlaceholderKind::Digit}};
    auto it = names.find(w);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// The two tables together with the app root they were read under; styleOf compares that root to
// notice a change of package.
struct Tables {
    PlaceholderTable styles, icons;
    bool loaded = false;
    std::string root;
};

Tables& tables() {
    static Tables t;
    return t;
}

// Empties the table first, so nothing from an earlier root survives when the file is absent or
// malformed. An absent file passes without a log line; only text that is not a JSON object is
// reported.
void loadTable(PlaceholderTable& table, const char* url) {
    table = {};
    auto text = Application::instance().storage().readText(url);
    if (text && !table.parse(*text)) log::error(std::string("assets: ") + url + " is not a JSON object; ignored");
}

}  // namespace

bool PlaceholderTable::parse(std::string_view json) {
    entries_.clear();
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so takes the same exit as a valid array or number.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return false;
    for (auto& [k, v] : j.items())
        if (v.is_string()) entries_[k] = v.get<std::string>();
    return true;
}

bool PlaceholderTable::matches(std::string_view pattern, std::string_view name) {
    // Glob with '*' only; iterative with one backtrack point, so no pattern can make it slow.
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p, ++n;
        } else if (star != std::string_view::npos) {
            // Mismatch after a star: let that star swallow one more character and retry from
            // there. For "*Bar" against "BarBar", the first "Bar" uses up the pattern with n at 3,
            // so the star grows from 0 to 3 characters and the second "Bar" then ends both
            // together. Only the latest star needs retrying, since mark only moves forward.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars may match nothing, so "Icon*" accepts "Icon", while "Icon*Big" still has
    // fixed characters left and fails.
    return p == pattern.size();
}

// Tries the name as a key first, then scans every pattern. For "ShopGreenButton", "*Button" (6
// fixed characters) beats "Shop*" (4).
std::optional<std::string> PlaceholderTable::find(std::string_view name) const {
    auto exact = entries_.find(std::string(name));
    if (exact != entries_.end()) return exact->second;
    const std::string* best = nullptr;
    size_t bestFixed = 0;
    for (auto& [pattern, value] : entries_) {
        // Keys without a star are plain names, already covered by the exact lookup.
        if (pattern.find('*') == std::string::npos || !matches(pattern, name)) continue;
        size_t fixed = pattern.size() - static_cast<size_t>(std::count(pattern.begin(), pattern.end(), '*'));
        // Ties go to the first pattern in key order, so the choice never depends on the file's order.
        if (!best || fixed > bestFixed) best = &value, bestFixed = fixed;
    }
    if (!best) return std::nullopt;
    return *best;
}

// Expects one lower-case word as wordsOf produces it and compares it whole, so "buttons" gives no
// kind. "back" is left out on purpose of the lookup: "LoadingBarBack" keeps the bar kind found
// before it.
std::optional<PlaceholderKind> PlaceholderStyles::kindFromWord(std::string_view w) {
    static const std::map<std::string_view, PlaceholderKind> words = {
        {"button", PlaceholderKind::Button},     {"btn", PlaceholderKind::Button},
        {"tab", PlaceholderKind::Button},        {"pointer", PlaceholderKind::Button},
        {"knob", PlaceholderKind::Button},       {"item", PlaceholderKind::Item},
        {"row", PlaceholderKind::Item},          {"slot", PlaceholderKind::Item},
        {"cell", PlaceholderKind::Item},         {"icon", PlaceholderKind::Icon},
        {"head", PlaceholderKind::Portrait},     {"portrait", PlaceholderKind::Portrait},
        {"avatar", PlaceholderKind::Portrait},   {"npc", PlaceholderKind::Portrait},
        {"building", PlaceholderKind::Building}, {"build", PlaceholderKind::Building},
        {"landscape", PlaceholderKind::Building}, {"tile", PlaceholderKind::Tile},
        {"terrain", PlaceholderKind::Tile},      {"map", PlaceholderKind::Tile},
        {"ground", PlaceholderKind::Tile},       {"skin", PlaceholderKind::Panel},
        {"bar", PlaceholderKind::Bar},           {"progress", PlaceholderKind::Bar},
        {"slider", PlaceholderKind::Bar},        {"track", PlaceholderKind::Bar},
        {"fill", PlaceholderKind::Bar},          {"filler", PlaceholderKind::Bar},
        {"numer", PlaceholderKind::Digit},       {"digit", PlaceholderKind::Digit},
        {"number", PlaceholderKind::Digit},      {"background", PlaceholderKind::Panel},
        {"bg", PlaceholderKind::Panel},          {"win", PlaceholderKind::Panel},
        {"window", PlaceholderKind::Panel},      {"panel", PlaceholderKind::Panel},
        {"frame", PlaceholderKind::Panel}};
    auto it = words.find(w);
    if (it == words.end()) return std::nullopt;
    return it->second;
}

std::optional<PlaceholderColor> PlaceholderStyles::colorFromWord(std::string_view w) {
    static const std::map<std::string_view, PlaceholderColor> words = {
        {"blue", PlaceholderColor::Blue},     {"green", PlaceholderColor::Green},   {"gray", PlaceholderColor::Gray},
        {"grey", PlaceholderColor::Gray},     {"red", PlaceholderColor::Red},       {"yellow", PlaceholderColor::Yellow},
        {"gold", PlaceholderColor::Yellow},   {"purple", PlaceholderColor::Purple}, {"orange", PlaceholderColor::Orange},
        {"white", PlaceholderColor::White}};
    auto it = words.find(w);
    if (it == words.end()) return std::nullopt;
    return it->second;
}

// Starts from the defaults (panel, no colour, up) and changes only what a word names.
// "CommonGreenButtonDown" becomes a green button in the down state.
PlaceholderStyle PlaceholderStyles::infer(std::string_view name) {
    PlaceholderStyle s;
    auto words = wordsOf(name);
    // The last word that names a kind decides it ("SliderPointer" is a knob, "LoadingBarBack" a bar).
    for (auto& w : words) {
        if (auto k = kindFromWord(w)) s.kind = *k;
        if (auto c = colorFromWord(w)) s.color = *c;
    }
    // Only the last word can set the state, so "DownArrowButton" stays up; a trough word counts
    // anywhere.
    if (!words.empty())
        if (auto st = stateFromWord(words.back())) s.state = *st;
    for (auto& w : words)
        if (isTroughWord(w)) s.trough = true;
    return s;
}

// Layers the table entry over the inferred style, so parts the entry omits keep their inferred
// values: "GreenButtonDown" with the entry "panel" is a panel that is still green and down. An
// entry can set the trough flag but not clear it.
PlaceholderStyle PlaceholderStyles::resolve(std::string_view name, const PlaceholderTable& styles,
                                            const PlaceholderTable& icons) {
    PlaceholderStyle s = infer(name);
    if (auto value = styles.find(name)) {
        auto words = wordsOf(*value);
        std::optional<PlaceholderKind> kind = words.empty() ? std::nullopt : kindName(words.front());
        // An entry whose first word is not a kind is ignored whole, including any colour or state
        // after it.
        if (kind) {
            s.kind = *kind;
            // The remaining words may come in any order, and a later colour or state replaces an
            // earlier one. "bar green back" gives a green bar with the trough flag.
            for (size_t i = 1; i < words.size(); ++i) {
                if (auto c = colorFromWord(words[i])) s.color = *c;
                if (auto st = stateFromWord(words[i])) s.state = *st;
                if (isTroughWord(words[i])) s.trough = true;
            }
        }
    }
    // Independent of the style entry: an icon applies even when the kind was only inferred.
    if (auto icon = icons.find(name)) s.icon = *icon;
    return s;
}

PlaceholderStyle PlaceholderStyles::styleOf(const std::string& name) {
    auto& t = tables();
    std::string root = Application::instance().storage().appRoot().string();
    // The loaded flag is set even when a file was absent, so missing tables are not looked for
    // again on every name, only after the root changes.
    if (!t.loaded || t.root != root) {
        loadTable(t.styles, "app:/bitmaps/styles.json");
        loadTable(t.icons, "app:/bitmaps/icons.json");
        t.loaded = true;
        t.root = root;
    }
    return resolve(name, t.styles, t.icons);
}

void PlaceholderStyles::resetForTests() {
    tables() = {};
}

}  // namespace rt
