// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/sha256.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

// The examples of FIPS 180-4 and messages whose padding ends just before, at and after a block's end
// (55, 56, 63, 64 and 65 bytes), with the digests sha256sum gives.
TEST(Sha256, KnownDigests) {
    // Padding adds a 0x80 byte and an 8-byte length, so 55 bytes still fit one 64-byte block (55 +
    // 1 + 8 = 64), while 56 need a second. The million-byte row runs through many blocks, and the
    // path with "ü" brings in bytes above 0x7F, which would go wrong if widened as signed chars.
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmn"
         "opqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"/home/müller/Quendal", "210e6d65fb84c820360a7310175a08ae49345738ae2259832dd5d86bceb6a575"},
    };
    for (const auto& c : cases) {
        // The trace gives the size because printing the message would flood a failure with up to a
        // million letters. Two rows share size 56, so there the expected digest tells them apart.
        SCOPED_TRACE(c.message.size());
        // The digests are in lower case, so this also pins the letter case of toHex. EXPECT lets
        // the remaining rows run after a mismatch.
        EXPECT_EQ(toHex(sha256(c.message)), c.digest);
    }
}

} // namespace
} // namespace quendal
