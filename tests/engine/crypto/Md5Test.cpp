/*
 * Checks MD5 hex digests against known pairs of text and digest.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"

TEST(Md5, Rfc1321Vectors) {
    struct Case {
        const char* input;
        const char* hex;
    };
    // The last input has 80 bytes, more than one 64-byte block, so state must carry over between
    // blocks.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Md5::Hex(c.input), c.hex) << c.input;
}

TEST(Md5, HashesEmbeddedZeroBytes) {
    // The explicit length 3 keeps the zero and the b in the view.
    EXPECT_NE(engine::Md5::Hex(std::string_view("a\0b", 3)), engine::Md5::Hex("a"));
}
