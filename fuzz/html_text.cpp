// Markup of text fields comes from the language pack and from servers: parse it, lay it out
// without a font limit and read it back, with any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/HtmlText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRestrict.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string s(reinterpret_cast<const char*>(data), size);
    rt::ResolvedTextFormat base;
    auto runs = rt::HtmlText::parse(s, base);
    std::string plain = rt::HtmlText::plainText(runs);
    auto again = rt::HtmlText::parse(rt::HtmlText::escape(plain), base);
    if (rt::HtmlText::plainText(again) != plain) __builtin_trap();
    rt::TextRestrict restrict(s);
    (void)restrict.filter(rt::TextLayout::toUtf32(s));
    (void)rt::TextLayout::toUtf8(rt::TextLayout::toUtf32(s));
    return 0;
}
