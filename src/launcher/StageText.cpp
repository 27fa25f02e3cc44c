/*
 * Turns a display tree into text by a depth-first walk, with one string shared by all the calls. A
 * container writes its own line before those of its children, and an object that is skipped cuts
 * off its whole branch.
 */
#include "StageText.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace launcher {
namespace {

std::string typeName(const rt::DisplayObject& o) {
    const char* mangled = typeid(o).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, so free must release it; on failure the mangled
    // name stands in.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n' || c == '\r') {
            // Each break character is escaped alone, so CR LF yields two \n, and a name or text
            // can't split its line.
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '"';
}

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3. Infinity and NaN have no defined lround
// result, so they become 0.
std::string whole(double v) {
    if (!std::isfinite(v)) return "0";
    return std::to_string(static_cast<long long>(std::lround(v)));
}

void describe(const rt::DisplayObject& o, int depth, std::string& out) {
    if (!o.visible() || o.alpha() <= 0 || o.isMask()) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += typeName(o);
    out += ' ';
    appendQuoted(out, o.name());
    const rt::Rect b = o.getBounds(nullptr);
    for (double v : {b.left(), b.top(), b.right(), b.bottom()}) out += ' ' + whole(v);
    if (const std::string text = o.displayedText(); !text.empty()) {
        out += ' ';
        appendQuoted(out, text);
    }
    out += '\n';
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            if (child) describe(*child, depth + 1, out);
}

}  // namespace

std::string describeStage(const rt::DisplayObject& root) {
    std::string out;
    describe(root, 0, out);
    return out;
}

}  // namespace launcher
