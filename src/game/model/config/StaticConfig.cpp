/*
 * Turns an XML file into named values: createFromByte parses the bytes, readConfig stores each
 * "config" child of the root under its name, and parseData chooses by the "type" attribute between
 * a scalar, a list and an object. Lists and objects call parseData again for their children, with
 * a growing depth that bounds the recursion. Object types come from a shared registry, so their
 * classes must be registered before the file is parsed.
 */
#include "model/config/StaticConfig.h"

#include <pugixml.hpp>

#include <cstring>
#include <optional>

#include "model/config/CellConverter.h"

namespace model::config {
namespace {
// A numeric child of any kind, so that an "int" child sets a real property and the other way round
// (a real going into an integer property loses its fraction and wraps to 32 bits).
std::optional<double> numberOf(const StaticValue::Data& d) {
    if (auto* i = std::get_if<int32_t>(&d)) return *i;
    if (auto* u = std::get_if<uint32_t>(&d)) return *u;
    if (auto* r = std::get_if<double>(&d)) return *r;
    // Anything but a number ends here, and parseObject then leaves the numeric property as the
    // factory made it.
    return std::nullopt;
}
}  // namespace

std::map<std::string, StaticConfig::Factory>& StaticConfig::registry() {
    // Built on the first call, so classes can register from static initialisers in any order.
    static std::map<std::string, Factory> r;
    return r;
}

void StaticConfig::registerClass(const std::string& name, Factory factory) { registry()[name] = std::move(factory); }

void StaticConfig::resetRegistryForTests() { registry().clear(); }

std::shared_ptr<StaticConfig> StaticConfig::createFromByte(const std::vector<uint8_t>& bytes) {
    auto config = std::make_shared<StaticConfig>();
    pugi::xml_document doc;
    pugi::xml_parse_result ok =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    // Malformed XML gives a config without entries, never a null pointer.
    if (!ok) return config;
    config->valid_ = true;
    config->readConfig(doc.document_element());
    return config;
}

StaticValue StaticConfig::getConfigByName(const std::string& name) const {
    auto it = configData_.find(name);
    return it == configData_.end() ? StaticValue{} : it->second;
}

void StaticConfig::readConfig(const pugi::xml_node& root) {
    // With a repeated name the last entry wins.
    for (pugi::xml_node c = root.child("config"); c; c = c.next_sibling("config"))
        configData_[c.attribute("name").as_string()] = parseData(c, 0);
}

StaticValue StaticConfig::parseData(const pugi::xml_node& node, int depth) {
    pugi::xml_attribute typeAttr = node.attribute("type");
    if (!typeAttr) return {};
    std::string type = typeAttr.as_string();
    // A missing attribute reads as empty text, so an int without a value becomes 0.
    const char* value = node.attribute("value").as_string();
    if (type == "int") return StaticValue(CellConverter::toInt(value));
    if (type == "uint") return StaticValue(CellConverter::toUnsigned(value));
    if (type == "Number") return StaticValue(CellConverter::toReal(value));
    if (type == "String") return StaticValue(std::string(value));
    if (type == "Boolean") return StaticValue(int32_t{0});
    // Scalars have returned above, so only nested lists and objects use up depth; at the limit
    // they become empty values.
    if (depth >= MAX_DEPTH) return {};
    if (type == "Array") return parseArray(node, depth + 1);
    return parseObject(type, node, depth + 1);
}

StaticValue StaticConfig::parseArray(const pugi::xml_node& node, int depth) {
    auto list = std::make_shared<StaticValue::List>();
    for (pugi::xml_node e = node.child("element"); e; e = e.next_sibling("element")) {
        int32_t index = CellConverter::toInt(e.attribute("index").as_string());
        // The bound keeps one large index from forcing a huge resize. An index that is no number
        // reads as 0 and so fills the first slot.
        if (index < 0 || index > MAX_LIST_INDEX) continue;
        // Skipped slots stay empty values: a first element with index 3 gives a list of 4.
        if (static_cast<size_t>(index) >= list->size()) list->resize(static_cast<size_t>(index) + 1);
        (*list)[static_cast<size_t>(index)] = parseData(e, depth);
    }
    return StaticValue(list);
}

StaticValue StaticConfig::parseObject(const std::string& type, const pugi::xml_node& node, int depth) {
    auto it = registry().find(type);
    if (it == registry().end()) return {};
    std::shared_ptr<ConfigRow> object = it->second();
    if (!object) return {};
    const FieldTable& fields = object->fieldTable();
    for (pugi::xml_node f = node.child("field"); f; f = f.next_sibling("field")) {
        const FieldDef* def = fields.find(f.attribute("name").as_string());
        if (!def) continue;
        // The child is read by its own type, then fitted to the property's declared one: a Number
        // 2.7 sets an Int property to 2.
        StaticValue v = parseData(f, depth);
        const auto& d = v.data();
        switch (def->type) {
            case FieldType::Int:
                // The cast matters: setters built by field or property take exactly the declared
                // alternative from the variant, and a uint32_t for an Int property would throw.
                if (auto n = numberOf(d)) def->set(*object, static_cast<int32_t>(CellConverter::wrap32(*n)));
                break;
            case FieldType::Unsigned:
                if (auto n = numberOf(d)) def->set(*object, CellConverter::wrap32(*n));
                break;
            case FieldType::Real:
                if (auto n = numberOf(d)) def->set(*object, *n);
                break;
            case FieldType::Text:
                if (auto* s = std::get_if<std::string>(&d)) def->set(*object, *s);
                break;
            case FieldType::IntList:
                if (const StaticValue::List* l = v.asList()) {
                    IntList ints;
                    for (const auto& e : *l) ints.push_back(e.asInt());
                    def->set(*object, ints);
                }
                break;
            case FieldType::Flag:
                break;  // there is no truth-value type in the file
        }
    }
    return StaticValue(object);
}

}  // namespace model::config
