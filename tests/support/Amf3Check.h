#pragma once
// The independent AMF3 implementation of tools/amf3check (node), for tests of files the client
// writes: decode gives every value of the bytes as JSON, encode the bytes of one JSON value.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Empty when node or the package is missing (a message says so: run scripts/setup).
std::optional<std::string> amf3checkMissing();
// All values of `bytes`; a JSON null when the tool failed.
nlohmann::json amf3checkDecode(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> amf3checkEncode(const nlohmann::json& value);

}  // namespace testsupport
