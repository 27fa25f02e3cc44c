// signmodule keygen SECRET_FILE          writes a new Ed25519 secret key, prints its public key (hex)
// signmodule sign SECRET_FILE MODULE     writes MODULE.sig, the detached signature of MODULE
// The public key goes into the launcher's setting update.publicKey; the secret key stays with
// whoever publishes patches.
#include <sodium.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// `ok` tells whether the file could be opened, which sets an unreadable file apart from an empty
// one; both give an empty vector.
std::vector<unsigned char> readAll(const std::string& path, bool& ok) {
    std::ifstream f(path, std::ios::binary);
    ok = static_cast<bool>(f);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
bool writeAll(const std::string& path, const unsigned char* data, size_t size) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(f);
}
std::string hex(const unsigned char* data, size_t size) {
    // sodium_bin2hex writes two digits per byte and a closing NUL, so 32 bytes need room for 65
    // characters; the NUL is dropped afterwards.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, size);
    out.pop_back();
    return out;
}
int usage() {
    std::fprintf(stderr, "usage: signmodule keygen SECRET_FILE | signmodule sign SECRET_FILE MODULE\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // Has to precede the other libsodium calls. Only a negative result is a failure; 1 means it
    // was already initialised.
    if (sodium_init() < 0) {
        std::fprintf(stderr, "signmodule: libsodium cannot start\n");
        return 1;
    }
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "keygen" && argc == 3) {
        unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
        crypto_sign_keypair(pk, sk);
        // With this mask a newly created key file gives group and others no access. The old mask
        // returns right after the write.
        const mode_t old = ::umask(077);
        const bool ok = writeAll(argv[2], sk, sizeof sk);
        ::umask(old);
        // Wiped before the result is checked, so the key leaves memory on the failure path too.
        sodium_memzero(sk, sizeof sk);
        if (!ok) {
            std::fprintf(stderr, "signmodule: cannot write %s\n", argv[2]);
            return 1;
        }
        std::printf("%s\n", hex(pk, sizeof pk).c_str());
        return 0;
    }
    if (cmd == "sign" && argc == 4) {
        bool okKey = false, okModule = false;
        auto sk = readAll(argv[2], okKey);
        auto module = readAll(argv[3], okModule);
        // The signing call takes no key length and reads crypto_sign_SECRETKEYBYTES bytes, so a
        // shorter buffer would be read past its end.
        if (!okKey || sk.size() != crypto_sign_SECRETKEYBYTES) {
            std::fprintf(stderr, "signmodule: %s is not a secret key\n", argv[2]);
            return 1;
        }
        if (!okModule) {
            std::fprintf(stderr, "signmodule: cannot read %s\n", argv[3]);
            return 1;
        }
        unsigned char sig[crypto_sign_BYTES];
        // The length output is left null because the signature always fills crypto_sign_BYTES. The
        // module's bytes are signed exactly as read, so any later change to the file invalidates
        // the signature.
        crypto_sign_detached(sig, nullptr, module.data(), module.size(), sk.data());
        sodium_memzero(sk.data(), sk.size());
        const std::string out = std::string(argv[3]) + ".sig";
        if (!writeAll(out, sig, sizeof sig)) {
            std::fprintf(stderr, "signmodule: cannot write %s\n", out.c_str());
            return 1;
        }
        // Standard output carries only the result, here the signature's path and for keygen the
        // public key; messages go to standard error.
        std::printf("%s\n", out.c_str());
        return 0;
    }
    // Reached by an unknown command or a wrong argument count; exit code 2 tells this apart from
    // the 1 of a failed run.
    return usage();
}
