#pragma once
// The small HTML subset of text fields: <font color="#RRGGBB" size="N|+N|-N" face="...">, <b>, <i>,
// <u>, <br> (also <br/>), and the entities &lt; &gt; &amp; &quot; &apos; &#N; &#xN;. Other tags are
// dropped and their content kept; a '<' that opens no tag and an unknown entity stay as text.
// Closing tags that were never opened are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace rt {

struct TextRun {
    std::string text;  // UTF-8; '\n' is a line break
    ResolvedTextFormat format;
    bool operator==(const TextRun&) const = default;
};

class HtmlText {
public:
    // Runs of `html` styled over `base`; neighbouring runs of equal format are merged.
    static std::vector<TextRun> parse(std::string_view html, const ResolvedTextFormat& base);
    // The text of the runs without markup.
    static std::string plainText(const std::vector<TextRun>& runs);
    // `value` with & < > " ' written as entities, for values put into a text that is shown as HTML
    // (player names, chat, server texts), so they show as typed and cannot add markup.
    static std::string escape(std::string_view value);
    // Decodes one entity body ("lt", "#38", "#x26"); false when it is not one of the known ones.
    static bool decodeEntity(std::string_view body, std::string& out);
};

}  // namespace rt
