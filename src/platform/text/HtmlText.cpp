/*
 * Turns a small HTML subset into a flat list of styled text runs, and escapes plain text for use
 * inside such HTML. The parser walks the input once, collecting decoded characters in a pending
 * buffer and keeping a current format. A styling tag first turns the buffer into a run of the
 * format so far, then changes the format; a stack remembers what to go back to when the tag
 * closes. Input that cannot be read as a tag or entity falls through as literal text, so parsing
 * has no failure result.
 */
#include "platform/text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/Encoding.h"
#include "platform/text/FontLibrary.h"

namespace rt {
namespace {

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

using encoding::appendUtf8;

struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;
};

// Parses the inside of <...>; none when it does not look like a tag.
std::optional<Tag> parseTag(std::string_view s) {
    // Tag names and attribute keys are lowercased, so FONT and font are the same tag; attribute
    // values keep their case.
    Tag t;
    size_t i = 0;
    auto skipWs = [&] {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    };
    if (i < s.size() && s[i] == '/') {
        t.closing = true;
        ++i;
    }
    size_t start = i;
    while (i < s.size() && std::isalnum(static_cast<unsigned char>(s[i]))) ++i;
    // Without a name right at the start this is plain text: in "1 < 2 > 0" the inside begins with
    // a space, so the '<' stays as typed.
    if (i == start) return std::nullopt;
    t.name = lower(s.substr(start, i - start));
    while (true) {
        skipWs();
        // A slash outside quotes ends the attributes, as in a self-closing br; whatever follows it
        // is ignored.
        if (i >= s.size() || s[i] == '/') break;
        size_t ns = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '=' && s[i] != '/') ++i;
        std::string key = lower(s.substr(ns, i - ns));
        // Only a stray '=' leaves the key empty here. Stepping over it keeps the loop moving;
        // without that it would never end.
        if (key.empty()) {
            ++i;
            continue;
        }
        skipWs();
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            skipWs();
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                char q = s[i++];
                size_t vs = i;
                while (i < s.size() && s[i] != q) ++i;
                value = std::string(s.substr(vs, i - vs));
                if (i < s.size()) ++i;
            } else {
                size_t vs = i;
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '/') ++i;
                value = std::string(s.substr(vs, i - vs));
            }
        }
        t.attrs.emplace_back(std::move(key), std::move(value));
    }
    return t;
}

// Reads hexadecimal digits with or without a "#" or "0x" prefix; the whole rest must be digits.
// Eight digits fit the 32-bit value, and the mask then drops the top byte: "80FF0000" gives
// 0xFF0000.
std::optional<uint32_t> parseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') v.remove_prefix(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v.remove_prefix(2);
    if (v.empty() || v.size() > 8) return std::nullopt;
    uint32_t c = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), c, 16);
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return c & 0xFFFFFFu;
}

// A leading sign makes the number relative to the current size: with 12, "+3" gives 15, while
// "-20" gives -8, which is clamped to the smallest size. An unsigned number stands for itself.
std::optional<int> parseSize(std::string_view v, int current) {
    int sign = 0;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        sign = v[0] == '+' ? 1 : -1;
        v.remove_prefix(1);
    }
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || v.empty()) return std::nullopt;
    // The sum is done in 64 bits because the current size plus a number near the int limit would
    // overflow an int. The inner clamp makes the cast back lossless.
    long long r = sign == 0 ? n : static_cast<long long>(current) + sign * static_cast<long long>(n);
    return FontLibrary::clampSize(static_cast<int>(std::clamp<long long>(r, -1000000, 1000000)));
}

}  // namespace

// Appends to `out` only on success, so the caller can fall back to the literal '&' without undoing
// anything.
bool HtmlText::decodeEntity(std::string_view body, std::string& out) {
    if (body == "lt") out += '<';
    else if (body == "gt") out += '>';
    else if (body == "amp") out += '&';
    else if (body == "quot") out += '"';
    else if (body == "apos") out += '\'';
    else if (body == "nbsp") appendUtf8(out, 0xA0);
    else if (body.size() > 1 && body[0] == '#') {
        std::string_view num = body.substr(1);
        int base = 10;
        if (!num.empty() && (num[0] == 'x' || num[0] == 'X')) {
            base = 16;
            num.remove_prefix(1);
        }
        if (num.empty() || num.size() > 8) return false;
        uint32_t cp = 0;
        auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), cp, base);
        if (ec != std::errc() || p != num.data() + num.size()) return false;
        // Zero, surrogates and values past U+10FFFF are not characters that UTF-8 text may carry,
        // so such a reference stays as text.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        appendUtf8(out, cp == '\r' ? '\n' : cp);  // a written CR ends a line, as a typed one does
    } else {
        return false;
    }
    return true;
}

std::vector<TextRun> HtmlText::parse(std::string_view html, const ResolvedTextFormat& base) {
    std::vector<TextRun> runs;
    struct Open {
        std::string tag;
        ResolvedTextFormat format;
    };
    std::vector<Open> stack;
    ResolvedTextFormat cur = base;
    std::string pending;

    // Must run before each change of `cur`, since the pending text belongs to the format in force
    // when it was read. Joining equal neighbours means that a tag which changes nothing does not
    // split a run.
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().format == cur) runs.back().text += pending;
        else runs.push_back(TextRun{pending, cur});
        pending.clear();
    };

    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i + 1);
            std::optional<Tag> tag;
            if (close != std::string_view::npos) tag = parseTag(html.substr(i + 1, close - i - 1));
            if (!tag) {
                pending += c;
                ++i;
                continue;
            }
            i = close + 1;
            if (tag->name == "br") {
                pending += '\n';
                continue;
            }
            bool styling = tag->name == "font" || tag->name == "b" || tag->name == "i" || tag->name == "u";
            if (!styling) continue;
            if (tag->closing) {
                // Searches from the innermost tag outwards and drops everything opened after the
                // match. With b opened, then i, closing b restores the format from before b; a
                // later closing i finds no entry and does nothing.
                for (size_t k = stack.size(); k-- > 0;) {
                    if (stack[k].tag == tag->name) {
                        flush();
                        cur = stack[k].format;
                        stack.resize(k);
                        break;
                    }
                }
                continue;
            }
            flush();
            // Saves the format as it was before this tag, which is what the closing tag restores.
            stack.push_back(Open{tag->name, cur});
            if (tag->name == "b") cur.bold = true;
            else if (tag->name == "i") cur.italic = true;
            else if (tag->name == "u") cur.underline = true;
            else {
                for (auto& [k, v] : tag->attrs) {
                    if (k == "color") {
                        if (auto col = parseColor(v)) cur.color = *col;
                    } else if (k == "size") {
                        if (auto sz = parseSize(v, cur.size)) cur.size = *sz;
                    } else if (k == "face") {
                        if (!v.empty()) cur.font = v;
                    }
                }
            }
        } else if (c == '&') {
            size_t semi = html.find(';', i + 1);
            // The distance limit allows bodies of up to 11 characters, enough for the longest
            // numeric form accepted, "#x" and eight digits. It also keeps a lone '&' from pairing
            // with a far-off semicolon.
            if (semi != std::string_view::npos && semi - i <= 12 && decodeEntity(html.substr(i + 1, semi - i - 1), pending)) {
                i = semi + 1;
            } else {
                pending += c;
                ++i;
            }
        } else if (c == '\r') {
            // CR LF and a lone CR both end a line.
            pending += '\n';
            i += (i + 1 < html.size() && html[i + 1] == '\n') ? 2 : 1;
        } else {
            pending += c;
            ++i;
        }
    }
    flush();
    return runs;
}

std::string HtmlText::plainText(const std::vector<TextRun>& runs) {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

std::string HtmlText::escape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace rt
