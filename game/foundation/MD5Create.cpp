/*
 * Forwards hashing to the engine's MD5 and compares digests, with one shared instance held by
 * Singleton.
 */
#include "foundation/MD5Create.h"

#include <cctype>

#include "engine/crypto/Md5.h"
#include "foundation/Singleton.h"

MD5Create& MD5Create::instance() { return Singleton<MD5Create>::Instance(); }

bool MD5Create::isInstanceExist() { return Singleton<MD5Create>::IsLoadInstance(); }

std::string MD5Create::GetMD5Hash(std::string_view input) const { return engine::Md5::Hex(input); }

bool MD5Create::VerifyMD5Hash(std::string_view input, std::string_view hash) const {
    std::string digest = GetMD5Hash(input);
    // Keeps hash[i] in range below; an empty hash never matches.
    if (digest.size() != hash.size()) return false;
    // Only the given hash is lowered, as the digest is already lower-case.
    for (size_t i = 0; i < digest.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(hash[i])) != digest[i]) return false;
    return true;
}
