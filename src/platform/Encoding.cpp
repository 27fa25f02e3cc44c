/*
 * Converts text between UTF-8 and other character sets through iconv, and provides helpers to
 * validate, cut and build UTF-8. Both directions first normalise the charset name and handle UTF-8
 * separately; other names go to convert. Towards UTF-8, malformed input is marked with U+FFFD,
 * while fromUtf8 with UTF-8 as its target returns the text unchecked.
 */
#include "platform/Encoding.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <string>

namespace rt::encoding {
namespace {

// Lower-cases the name and maps the GB family to one converter, so "GBK" and "gb2312" behave
// alike. The cast to unsigned char is needed because tolower is undefined for negative values.
std::string normalise(std::string_view cs) {
    std::string s;
    for (char c : cs) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "utf8") s = "utf-8";
    if (s == "gb2312" || s == "gbk" || s == "cn-gb" || s == "gb18030") s = "gb18030";
    return s;
}

bool isUtf8Name(const std::string& s) { return s == "utf-8"; }

// Runs iconv over the whole input. On an invalid sequence in the input, emits `replacement`
// (already in the target encoding) and skips one byte.
std::string convert(std::string_view in, const char* to, const char* from, std::string_view replacement) {
    iconv_t cd = iconv_open(to, from);
    // When iconv does not know the charset pair, the input comes back unconverted.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* inp = const_cast<char*>(in.data());
    size_t inleft = in.size();
    char buf[4096];
    while (inleft > 0) {
        char* outp = buf;
        size_t outleft = sizeof buf;
        size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
        out.append(buf, static_cast<size_t>(outp - buf));
        if (r == static_cast<size_t>(-1)) {
            // E2BIG only means that buf is full. Its content is already appended and iconv has
            // advanced inp and inleft, so the next round goes on from there with an empty buffer.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (truncated sequence at the end): replace and skip a byte.
            out.append(replacement);
            ++inp;
            --inleft;
            // Puts the converter back in its initial state, so that decoding starts afresh at the
            // next byte.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* outp = buf;
    size_t outleft = sizeof buf;
    // A call without input writes out whatever a stateful encoding still holds back, such as a
    // closing shift sequence.
    iconv(cd, nullptr, nullptr, &outp, &outleft);
    out.append(buf, static_cast<size_t>(outp - buf));
    iconv_close(cd);
    return out;
}

// Replaces malformed UTF-8 with U+FFFD.
std::string sanitiseUtf8(std::string_view s) {
    // Valid text is copied without opening a converter.
    if (isValidUtf8(s)) return std::string(s);
    return convert(s, "UTF-8", "UTF-8", "\xEF\xBF\xBD");
}

}  // namespace

bool isValidUtf8(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len;
        uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        // The lead byte gives the sequence length and the top bits of the code point; each
        // continuation byte then adds six more.
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        else return false;
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Rejects overlong forms and values beyond Unicode: C0 80 decodes to 0, which must be
        // written as a single byte.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        // Surrogates belong to UTF-16 and are not valid in UTF-8.
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        i += len;
    }
    return true;
}

std::string toUtf8(std::string_view bytes, std::string_view charset) {
    std::string cs = normalise(charset);
    if (isUtf8Name(cs)) return sanitiseUtf8(bytes);
    return convert(bytes, "UTF-8", cs.c_str(), "\xEF\xBF\xBD");
}

std::string fromUtf8(std::string_view utf8, std::string_view charset) {
    std::string cs = normalise(charset);
    if (isUtf8Name(cs)) return std::string(utf8);
    // The suffix asks iconv to drop characters the target lacks, and the empty replacement drops
    // malformed input.
    return convert(utf8, (cs + "//IGNORE").c_str(), "UTF-8", "");
}

size_t byteCount(std::string_view utf8, std::string_view charset) {
    // Performs the whole conversion just to measure it, so it costs as much as fromUtf8.
    return fromUtf8(utf8, charset).size();
}

std::string_view truncateUtf8(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    // Reading s[end] is in range because the text is longer than maxBytes. For "a" plus a
    // three-byte character and a limit of 3, end steps from 3 back to 1 and "a" remains.
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the character that straddles the cut.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example, U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string_view stripBom(std::string_view s) {
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB &&
        static_cast<unsigned char>(s[2]) == 0xBF)
        return s.substr(3);
    return s;
}

}  // namespace rt::encoding
