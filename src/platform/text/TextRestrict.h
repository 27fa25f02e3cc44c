#pragma once
// The characters an input field accepts, written as in `restrict`: single characters and ranges
// ("a-z0-9"), '^' switching between accepting and refusing the characters that follow ("^0-9"
// refuses digits, "A-Z^Q" accepts capitals but Q), and '\' taking the next character literally
// ("\-", "\^", "\\"). No pattern accepts everything; an empty pattern accepts nothing.
#include <optional>
#include <string>
#include <vector>

namespace rt {

class TextRestrict {
public:
    TextRestrict() = default;
    explicit TextRestrict(std::optional<std::string> pattern);

    bool allows(char32_t c) const;
    // `text` without the characters the pattern refuses.
    std::u32string filter(const std::u32string& text) const;
    const std::optional<std::string>& pattern() const { return pattern_; }

private:
    struct Range {
        char32_t from, to;
        bool accept;
    };
    std::optional<std::string> pattern_;
    bool acceptByDefault_ = true;
    std::vector<Range> ranges_;
};

}  // namespace rt
