/*
 * Turns a text script of taps, drags, key presses and typed text into SDL events, each tied to the
 * frame it is due on. Parsing goes line by line and the first bad line ends it with a message, so
 * a script is taken whole or not at all. The events are then sorted by frame, which the lookup by
 * frame relies on. Playing them is left to the caller: eventsAt only copies out the events of one
 * frame.
 */
#include "InputScript.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace launcher {
namespace {

constexpr uint64_t kMaxFrame = 100000000;  // about five weeks at 30 frames a second
constexpr int kMaxDragFrames = 100000;
constexpr double kMaxCoordinate = 100000;

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Takes digits only: from_chars accepts no sign or leading blank for an unsigned type, and the end
// check refuses a tail as in "5x". Twelve digits always fit in 64 bits. On failure `out` may
// already have been written, so callers must not use it.
bool wholeNumber(std::string_view w, uint64_t max, uint64_t& out) {
    if (w.empty() || w.size() > 12) return false;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc{} && end == w.data() + w.size() && out <= max;
}

// The minus sign is split off because wholeNumber refuses it. A lone "-" leaves an empty word and
// fails, and so does "--5".
bool coordinate(std::string_view w, int& out) {
    uint64_t v = 0;
    bool negative = !w.empty() && w[0] == '-';
    if (!wholeNumber(negative ? w.substr(1) : w, static_cast<uint64_t>(kMaxCoordinate), v)) return false;
    out = negative ? -static_cast<int>(v) : static_cast<int>(v);
    return true;
}

bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the character's length, and 0 marks a byte that cannot start one. C3
        // A9 passes as one character of two bytes; a lone A9 fails, and so does C3 at the end of
        // the text.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e;
    // SDL_Event is a union, so clearing all of it gives the fields not set below, such as the
    // window and the timestamp, a defined value.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    // Reports the left button as held, so the motion reads as part of a drag.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    return e;
}

// The key names of the script: SDL's own, plus the names the game speaks of.
std::string sdlKeyName(std::string_view name) {
    std::string lower(name);
    // The lower-case copy serves only to compare the two extra names; any other name goes to SDL
    // as written. The unsigned char matters, since tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "enter") return "Return";
    if (lower == "back") return "AC Back";
    return std::string(name);
}

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
    InputScript script;
    size_t lineNo = 0;
    size_t pos = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    // `<=` lets the last line be read without a newline after it; pos then becomes size + 1 and
    // ends the loop. An empty text is one blank line and gives an empty script.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> w = words(line);
        // words() yields no empty word, so w[0][0] exists. A '#' starts a comment only at the
        // beginning of the first word.
        if (w.empty() || w[0][0] == '#') continue;

        uint64_t frame = 0;
        if (!wholeNumber(w[0], kMaxFrame, frame) || frame < 1)
            return fail("the frame must be a whole number from 1 to " + std::to_string(kMaxFrame) + ", not \"" +
                        std::string(w[0]) + "\"");
        if (w.size() < 2) return fail("an action (tap, drag, key or text) must follow the frame");
        const std::string_view action = w[1];
        auto add = [&](uint64_t f, const SDL_Event& e) { script.events_.push_back({f, e}); };

        if (action == "tap") {
            int x = 0, y = 0;
            if (w.size() != 4 || !coordinate(w[2], x) || !coordinate(w[3], y))
                return fail("tap takes two whole numbers: <frame> tap <x> <y>");
            add(frame, mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
            add(frame, mouseButton(SDL_MOUSEBUTTONUP, x, y));
        } else if (action == "drag") {
            int c[4] = {};
            uint64_t frames = 0;
            bool ok = w.size() == 7;
            // A wrong word count stops the loop before it indexes a missing word, and `ok` also
            // guards w[6] below.
            for (int i = 0; ok && i < 4; ++i) ok = coordinate(w[2 + i], c[i]);
            if (!ok || !wholeNumber(w[6], kMaxDragFrames, frames) || frames < 1)
                return fail("drag takes four whole numbers and a frame count from 1: "
                            "<frame> drag <x1> <y1> <x2> <y2> <frames>");
            if (frame + frames > kMaxFrame) return fail("the drag ends past frame " + std::to_string(kMaxFrame));
            add(frame, mouseButton(SDL_MOUSEBUTTONDOWN, c[0], c[1]));
            // "10 drag 0 0 100 50 4" presses on frame 10, moves to (25, 13), (50, 25), (75, 38)
            // and (100, 50) on frames 11 to 14, and releases on frame 14 after the last move.
            for (uint64_t k = 1; k <= frames; ++k) {
                const double t = static_cast<double>(k) / static_cast<double>(frames);
                add(frame + k, mouseMotion(static_cast<int>(std::lround(c[0] + (c[2] - c[0]) * t)),
                                           static_cast<int>(std::lround(c[1] + (c[3] - c[1]) * t))));
            }
            add(frame + frames, mouseButton(SDL_MOUSEBUTTONUP, c[2], c[3]));
        } else if (action == "key") {
            // A key name is a single word, so an SDL name with a blank in it can be reached only
            // through an alias, as "back" stands for "AC Back".
            if (w.size() != 3) return fail("key takes one key name: <frame> key <name>");
            const std::string name = sdlKeyName(w[2]);
            const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
            const SDL_Keycode sym = SDL_GetKeyFromName(name.c_str());
            if (scancode == SDL_SCANCODE_UNKNOWN || sym == SDLK_UNKNOWN)
                return fail("unknown key \"" + std::string(w[2]) + "\"");
            add(frame, keyEvent(SDL_KEYDOWN, scancode, sym));
            add(frame, keyEvent(SDL_KEYUP, scancode, sym));
        } else if (action == "text") {
            // Everything after the action word and one blank, as it stands.
            const size_t at = static_cast<size_t>(action.data() - line.data()) + action.size();
            // `action` is a view into `line`, so the pointer difference is its offset. In "5 text
            // hi" the word ends at 6 and the text is " hi", second blank included. When nothing
            // follows the word, the text is empty and refused below.
            std::string_view typed = at < line.size() ? line.substr(at + 1) : std::string_view{};
            if (typed.empty()) return fail("text needs the text to type: <frame> text <utf-8>");
            if (!validUtf8(typed)) return fail("the text is not valid UTF-8");
            // A window text event holds up to 31 bytes: longer texts come as several, cut between
            // characters.
            constexpr size_t room = sizeof(SDL_TextInputEvent::text) - 1;
            while (!typed.empty()) {
                // If the byte after the cut continues a character, the cut moves back to that
                // character's start: 30 ASCII letters and a two-byte character are cut at 30, not
                // 31. The UTF-8 check above limits this to three steps, so n stays positive and
                // the loop ends. The cleared event supplies the closing zero.
                size_t n = std::min(room, typed.size());
                while (n < typed.size() && (static_cast<unsigned char>(typed[n]) & 0xC0) == 0x80) --n;
                SDL_Event e;
                std::memset(&e, 0, sizeof e);
                e.type = SDL_TEXTINPUT;
                std::memcpy(e.text.text, typed.data(), n);
                add(frame, e);
                typed.remove_prefix(n);
            }
        } else {
            return fail("unknown action \"" + std::string(action) + "\" (tap, drag, key or text)");
        }
    }
    // A drag reaches into later frames, so a following line may hold an earlier one. The sort must
    // be stable: a tap's press and release share a frame and have to stay in that order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Timed& a, const Timed& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the file";
        return std::nullopt;
    }
    // The extra parentheses keep this from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, error);
}

std::vector<SDL_Event> InputScript::eventsAt(uint64_t frame) const {
    std::vector<SDL_Event> out;
    // Finds the first event of the frame by binary search; a frame without events gives an empty
    // list.
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const Timed& t, uint64_t f) { return t.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) out.push_back(it->event);
    return out;
}

// 0 can only mean an empty script, since parse refuses frames below 1.
uint64_t InputScript::lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

}  // namespace launcher
