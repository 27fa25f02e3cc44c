#pragma once
// Scripted input for reproducible runs (--input FILE). One action per line:
//
//   <frame> tap <x> <y>                          press and release at (x, y)
//   <frame> drag <x1> <y1> <x2> <y2> <frames>    press at (x1, y1), move over `frames` frames, release at (x2, y2)
//   <frame> key <name>                           press and release a key (SDL's key names: Return,
//                                                Escape, Left, A ...; also enter, back, home)
//   <frame> text <utf-8>                         type the rest of the line
//
// Frames count from 1 as the application counts them; blank lines and lines starting with '#' are
// skipped. The actions become the window's own events (SDL events), which the event pump hands to
// the input manager, so they reach the hit test as a player's input does.
#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

class InputScript {
public:
    // The script of `text`; on a malformed line nothing, and `error` says "line N: why".
    static std::optional<InputScript> parse(std::string_view text, std::string* error);
    // The script in the file at `path`; a file that cannot be read is an error as well.
    static std::optional<InputScript> load(const std::string& path, std::string* error);

    // The window events due at `frame`, in order.
    std::vector<SDL_Event> eventsAt(uint64_t frame) const;
    // The frame of the last event (0 for an empty script).
    uint64_t lastFrame() const;
    bool empty() const { return events_.empty(); }

private:
    struct Timed {
        uint64_t frame;
        SDL_Event event;
    };
    std::vector<Timed> events_;  // by frame, then in the order of the file
};

}  // namespace launcher
