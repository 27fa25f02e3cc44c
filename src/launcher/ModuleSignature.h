#pragma once
// Detached Ed25519 signatures of patched game modules (libsodium). The signature file holds the
// 64 raw signature bytes; the public key is a setting of the build, 64 hex digits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace launcher::module_signature {

inline constexpr const char* SIGNATURE_SUFFIX = ".sig";

// The 32 key bytes of a 64-hex-digit key; none for anything else.
std::optional<std::vector<uint8_t>> parsePublicKey(const std::string& hex);
// True only when `signature` is a valid signature of `bytes` under `publicKeyHex`.
bool verify(const uint8_t* bytes, size_t size, const std::vector<uint8_t>& signature, const std::string& publicKeyHex);
inline bool verify(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& signature,
                   const std::string& publicKeyHex) {
    return verify(bytes.data(), bytes.size(), signature, publicKeyHex);
}

}  // namespace launcher::module_signature
