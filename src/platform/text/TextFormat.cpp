/*
 * Merges a partial style over a complete one and turns a complete style back into a partial one
 * with its members set, so a style can be saved and applied again later.
 */
#include "platform/text/TextFormat.h"

namespace rt {

ResolvedTextFormat TextFormat::applyTo(ResolvedTextFormat base) const {
    if (font) base.font = *font;
    if (size) base.size = *size;
    // Keeps the low 24 bits: 0xFF336699 is stored as 0x336699, so no alpha bits reach the resolved
    // style.
    if (color) base.color = *color & 0xFFFFFFu;
    if (bold) base.bold = *bold;
    if (italic) base.italic = *italic;
    if (underline) base.underline = *underline;
    if (align) base.align = *align;
    if (leftMargin) base.leftMargin = *leftMargin;
    if (rightMargin) base.rightMargin = *rightMargin;
    if (indent) base.indent = *indent;
    if (leading) base.leading = *leading;
    return base;
}

TextFormat TextFormat::from(const ResolvedTextFormat& r) {
    TextFormat f;
    f.font = r.font;
    f.size = r.size;
    f.color = r.color;
    f.bold = r.bold;
    f.italic = r.italic;
    f.underline = r.underline;
    f.align = r.align;
    f.leftMargin = r.leftMargin;
    f.rightMargin = r.rightMargin;
    f.indent = r.indent;
    f.leading = r.leading;
    return f;
}

}  // namespace rt
