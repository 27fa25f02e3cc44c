#pragma once
// The named values of "StaticConfig.xml": every direct `config` child of the root, with the
// attributes name, type ("int", "uint", "Number", "String", "Array" or a class name) and value.
// A later `config` of the same name replaces the earlier one. Class-typed values are built only for
// names registered with registerClass; any other class name gives none.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/config/StaticValue.h"

namespace pugi {
class xml_node;
}

namespace model::config {

class StaticConfig {
public:
    // Lists and objects nest at most this deep; deeper values are none.
    static constexpr int MAX_DEPTH = 16;
    // List positions above this index are not stored.
    static constexpr int32_t MAX_LIST_INDEX = 4096;

    using Factory = std::function<std::shared_ptr<ConfigRow>()>;

    // Builds the values from the entry's bytes (UTF-8 XML). Bytes that are no well-formed XML give
    // an empty object whose isValid() is false.
    static std::shared_ptr<StaticConfig> createFromByte(const std::vector<uint8_t>& bytes);

    // The value stored under `name`; none when absent.
    StaticValue getConfigByName(const std::string& name) const;
    bool isValid() const { return valid_; }
    size_t size() const { return configData_.size(); }

    // The closed registry of classes a value may name.
    static void registerClass(const std::string& name, Factory factory);
    static void resetRegistryForTests();

private:
    void readConfig(const pugi::xml_node& root);
    static StaticValue parseData(const pugi::xml_node& node, int depth);
    static StaticValue parseArray(const pugi::xml_node& node, int depth);
    static StaticValue parseObject(const std::string& type, const pugi::xml_node& node, int depth);
    static std::map<std::string, Factory>& registry();

    std::map<std::string, StaticValue> configData_;
    bool valid_ = false;
};

}  // namespace model::config
