// The configuration table reader on arbitrary text: tables of every declared type, keyed and
// positional, and the level list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "managers/ConfigDataCache.h"
#include "model/config/TableReader.h"
#include "platform/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = rt::encoding::toUtf8(std::string_view(reinterpret_cast<const char*>(data), size), "gb2312");
    using namespace model::config;
    auto buildings = TableReader::readKeyed<building::BuildingVo>(text, "id");
    (void)buildings.inIdOrder();
    (void)TableReader::readKeyed<unit::UnitTypeVo>(text, "id").get(1);
    auto servers = TableReader::readPositional<server::ServerNameVo>(text);
    (void)servers.at(static_cast<int64_t>(size) - 1);
    (void)TableReader::readLevelList(text);
    return 0;
}
