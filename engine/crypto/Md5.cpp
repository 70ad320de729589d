/*
 * Hashes bytes with OpenSSL's one-shot digest call and can spell the result as text.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

Md5::Digest Md5::Compute(std::string_view bytes) {
    Digest digest{};
    unsigned int size = 0;
    // On failure the digest is all zero bytes, so Hex still returns 32 characters and callers must
    // not expect an empty string.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size()) {
        Log::Error("MD5 digest failed");
        digest.fill(0);
    }
    return digest;
}

std::string Md5::Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : Compute(bytes)) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xf]);
    }
    return out;
}

}  // namespace engine
