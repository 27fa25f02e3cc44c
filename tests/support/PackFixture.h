#pragma once
// Builds small language packs and configuration archives in memory for tests.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A zip with these entries, in this order.
std::vector<uint8_t> makeZip(const Entries& entries);
// A stored (scrambled) configuration archive: every entry of the load order, each taken from
// `overrides` when named there, else a minimal valid table; entries named in `omit` are left out.
std::vector<uint8_t> makeConfigArchive(const std::map<std::string, std::string>& overrides = {},
                                       const std::vector<std::string>& omit = {});
// A table text in the configuration format (title, comment, "#"-header, data lines; CR LF).
std::string tableText(const std::string& header, const std::vector<std::string>& rows);
// Reads a file below the repository's assets/ folder.
std::vector<uint8_t> readAsset(const std::string& relative);

}  // namespace testsupport
