/*
 * Parses XML text into a shared document, reporting oversize, malformed or rootless input and
 * exhausted memory as error text.
 */
#include "platform/Xml.h"

#include <new>

namespace rt {

XmlResult Xml::parse(std::string_view text, size_t maxBytes) {
    XmlResult r;
    if (text.size() > maxBytes) {
        r.error = "XML text too large: " + std::to_string(text.size()) + " bytes (limit " + std::to_string(maxBytes) + ")";
        return r;
    }
    try {
        auto doc = std::make_shared<pugi::xml_document>();
        // load_buffer works on its own copy, so the caller's text need not outlive the result.
        pugi::xml_parse_result res = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
        if (!res) {
            r.error = std::string("XML parse error: ") + res.description() + " at offset " + std::to_string(res.offset);
            return r;
        }
        if (!doc->document_element()) {
            r.error = "XML parse error: no root element";
            return r;
        }
        // Set only after both checks, so a result that is ok() has a root element.
        r.document = std::move(doc);
    } catch (const std::bad_alloc&) {
        r.error = "XML parse error: out of memory";
    }
    return r;
}

XmlResult Xml::parse(const ByteArray& bytes, size_t maxBytes) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()), maxBytes);
}

}  // namespace rt
