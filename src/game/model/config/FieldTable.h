#pragma once
// The one declaration of a configuration row's columns. Each row class lists its settable
// properties once, in declared order: name, declared type and either a member or a getter/setter
// pair. The table reader, the save-file serialisation and the tests all go through this list.
//
//   const FieldTable& UnitTypeVo::fieldTable() const {
//       static const FieldTable table{
//           field("id", &UnitTypeVo::id),
//           field("name", &UnitTypeVo::name),
//       };
//       return table;
//   }
//
// A subclass starts from its base's table: `FieldTable table{Base::baseFields(), {field(...)}}`.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace model::config {

class ConfigRow;

// The declared types a column can fill.
enum class FieldType { Int, Unsigned, Real, Text, Flag, IntList };

using IntList = std::vector<int32_t>;
// A converted cell, one alternative per FieldType in the same order.
using FieldValue = std::variant<int32_t, uint32_t, double, std::string, bool, IntList>;

struct FieldDef {
    std::string name;
    FieldType type;
    std::function<void(ConfigRow&, const FieldValue&)> set;
    std::function<FieldValue(const ConfigRow&)> get;
};

template <class M>
constexpr FieldType fieldTypeOf() {
    if constexpr (std::is_same_v<M, int32_t>) return FieldType::Int;
    else if constexpr (std::is_same_v<M, uint32_t>) return FieldType::Unsigned;
    else if constexpr (std::is_same_v<M, double>) return FieldType::Real;
    else if constexpr (std::is_same_v<M, std::string>) return FieldType::Text;
    else if constexpr (std::is_same_v<M, bool>) return FieldType::Flag;
    else {
        static_assert(std::is_same_v<M, IntList>, "a column's member must have one of the declared types");
        return FieldType::IntList;
    }
}

// A column stored straight in a member.
template <class Row, class M>
FieldDef field(std::string name, M Row::*member) {
    return FieldDef{std::move(name), fieldTypeOf<M>(),
                    [member](ConfigRow& r, const FieldValue& v) { static_cast<Row&>(r).*member = std::get<M>(v); },
                    [member](const ConfigRow& r) { return FieldValue(static_cast<const Row&>(r).*member); }};
}

// A column behind a getter and a setter (setters may register the row somewhere while it is read).
template <class Row, class M>
FieldDef property(std::string name, M (Row::*getter)() const, void (Row::*setter)(M)) {
    return FieldDef{std::move(name), fieldTypeOf<std::remove_cvref_t<M>>(),
                    [setter](ConfigRow& r, const FieldValue& v) {
                        (static_cast<Row&>(r).*setter)(std::get<std::remove_cvref_t<M>>(v));
                    },
                    [getter](const ConfigRow& r) { return FieldValue((static_cast<const Row&>(r).*getter)()); }};
}

class FieldTable {
public:
    FieldTable(std::initializer_list<FieldDef> fields) : fields_(fields) { index(); }
    FieldTable(const FieldTable& base, std::initializer_list<FieldDef> own) : fields_(base.fields_) {
        for (const auto& f : own) fields_.push_back(f);
        index();
    }
    explicit FieldTable(std::vector<FieldDef> fields) : fields_(std::move(fields)) { index(); }

    const std::vector<FieldDef>& fields() const { return fields_; }
    size_t size() const { return fields_.size(); }
    // The field of that name, or null. When a subclass declares a name again, its own entry wins.
    const FieldDef* find(std::string_view name) const {
        auto it = byName_.find(std::string(name));
        return it == byName_.end() ? nullptr : &fields_[it->second];
    }

private:
    void index() {
        byName_.clear();
        for (size_t i = 0; i < fields_.size(); ++i) byName_[fields_[i].name] = i;
    }
    std::vector<FieldDef> fields_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace model::config
