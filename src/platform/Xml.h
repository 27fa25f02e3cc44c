#pragma once
// XML from outside (update replies, StaticConfig.xml): parsed without exceptions, within a size
// cap, with an error text a person can read. External entities are never fetched or expanded.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/ByteArray.h"

namespace rt {

struct XmlResult {
    // Null when parsing failed; `error` then says why.
    std::shared_ptr<pugi::xml_document> document;
    std::string error;
    bool ok() const { return document != nullptr; }
    // The root element (an empty node when parsing failed).
    pugi::xml_node root() const { return document ? document->document_element() : pugi::xml_node(); }
};

class Xml {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = size_t{16} << 20;
    static XmlResult parse(std::string_view text, size_t maxBytes = DEFAULT_MAX_BYTES);
    static XmlResult parse(const ByteArray& bytes, size_t maxBytes = DEFAULT_MAX_BYTES);
};

}  // namespace rt
