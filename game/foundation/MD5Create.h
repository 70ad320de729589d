#pragma once

#include <string>
#include <string_view>

/// MD5 digests of texts as 32 lower-case hexadecimal digits.
class MD5Create {
public:
    /// The one instance, created on first use.
    static MD5Create& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    /// The digest of the text's UTF-8 bytes.
    std::string GetMD5Hash(std::string_view input) const;
    /// Whether the text's digest equals the hash, ignoring letter case.
    bool VerifyMD5Hash(std::string_view input, std::string_view hash) const;
};
