/*
 * Parses a pattern once into an ordered list of accepting and refusing ranges, then tests
 * characters against that list.
 */
#include "platform/text/TextRestrict.h"

#include "platform/text/TextLayout.h"

namespace rt {

TextRestrict::TextRestrict(std::optional<std::string> pattern) : pattern_(std::move(pattern)) {
    if (!pattern_) return;
    std::u32string p = TextLayout::toUtf32(*pattern_);
    // The loop meets this leading '^' again and switches to refusing, so "^0-9" starts from
    // accepting everything.
    acceptByDefault_ = !p.empty() && p[0] == U'^';
    bool accept = true;
    size_t i = 0;
    while (i < p.size()) {
        char32_t c = p[i];
        if (c == U'^') {
            accept = !accept;
            ++i;
            continue;
        }
        if (c == U'\\' && i + 1 < p.size()) c = p[++i];
        ++i;
        char32_t to = c;
        // A '-' at the very end has no upper bound and is taken as an ordinary character.
        if (i + 1 < p.size() && p[i] == U'-') {
            size_t j = i + 1;
            to = p[j];
            if (to == U'\\' && j + 1 < p.size()) to = p[++j];
            i = j + 1;
        }
        if (to < c) std::swap(to, c);
        ranges_.push_back(Range{c, to, accept});
    }
}

bool TextRestrict::allows(char32_t c) const {
    if (!pattern_) return true;
    bool ok = acceptByDefault_;
    // The last matching range wins, which lets "A-Z^Q" refuse Q.
    for (auto& r : ranges_)
        if (c >= r.from && c <= r.to) ok = r.accept;
    return ok;
}

std::u32string TextRestrict::filter(const std::u32string& text) const {
    std::u32string out;
    for (char32_t c : text)
        if (allows(c)) out += c;
    return out;
}

}  // namespace rt
