/*
 * Checks a detached Ed25519 signature against a key given as hex digits; a malformed key or a
 * signature of the wrong length counts as not verified.
 */
#include "ModuleSignature.h"

#include <sodium.h>

namespace launcher::module_signature {

std::optional<std::vector<uint8_t>> parsePublicKey(const std::string& hex) {
    if (hex.size() != 2 * crypto_sign_PUBLICKEYBYTES) return std::nullopt;
    std::vector<uint8_t> key(crypto_sign_PUBLICKEYBYTES);
    size_t len = 0;
    if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &len, nullptr) != 0 ||
        len != key.size())
        return std::nullopt;
    return key;
}

bool verify(const uint8_t* bytes, size_t size, const std::vector<uint8_t>& signature, const std::string& publicKeyHex) {
    // Returns 1 when the library is already set up, so repeated calls pass and just a negative
    // result is a failure.
    if (sodium_init() < 0) return false;
    auto key = parsePublicKey(publicKeyHex);
    // The length is tested here because the library call takes a bare pointer.
    if (!key || signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(signature.data(), bytes, size, key->data()) == 0;
}

}  // namespace launcher::module_signature
