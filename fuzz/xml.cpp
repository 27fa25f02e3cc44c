// Outside XML (update replies, static configuration) through the parsing helper.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::XmlResult r = rt::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size), 1 << 20);
    if (!r.ok()) return 0;
    // Walk the tree without recursion, reading what a caller would read.
    std::vector<pugi::xml_node> stack{r.root()};
    size_t seen = 0;
    while (!stack.empty()) {
        pugi::xml_node n = stack.back();
        stack.pop_back();
        seen += std::string_view(n.name()).size() + std::string_view(n.text().get()).size();
        for (pugi::xml_attribute a : n.attributes()) seen += std::string_view(a.value()).size();
        for (pugi::xml_node c : n.children()) stack.push_back(c);
    }
    return seen == static_cast<size_t>(-1);
}
