/*
 * Checks encryption, digests, encodings and random draws against known answers and against their
 * own inverses. Both are needed: a round trip alone would accept code that is wrong the same way
 * in both directions. Binary vectors are written as hex and converted by two small helpers. Bad
 * input is expected to surface in different ways: the cipher throws CryptoError, Base64 returns an
 * empty optional, and a random draw with a bound of zero throws std::invalid_argument.
 */
#include "platform/services/Aes256Cbc.h"
#include "platform/services/Base64.h"
#include "platform/services/Crc32.h"
#include "platform/services/HmacMd5.h"
#include "platform/services/SecureRandom.h"

#include <gtest/gtest.h>

#include <deque>

using namespace platform;

namespace {

// Reads two digits at a time, so "0b" becomes 11. A lone last digit is dropped, and a pair such as
// "zz" makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(ByteView bytes) {
    std::string hex;
    for (auto byte : bytes) {
        // The width of two keeps leading zeros: 0x0b prints as "0b", not "b", which would shift
        // the rest of the string. Letters come out in lower case, so expected digests must be
        // written that way.
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

// NIST SP 800-38A, CBC-AES256 example vectors.
const Bytes NistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes NistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes NistPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string NistCipherHex = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                  "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

}  // namespace

TEST(Aes256Cbc, MatchesNistVectorsAndAddsAFullPaddingBlock) {
    Bytes cipher = Aes256Cbc::Encrypt(NistKey, NistIv, NistPlain);
    // The plaintext fills four blocks exactly, and padding still adds a fifth: 64 bytes become 80.
    // ASSERT stops the test here because first(64) below needs that many bytes.
    ASSERT_EQ(cipher.size(), NistPlain.size() + 16);
    // The published vector has no padding. In CBC a block depends only on what precedes it, so the
    // padding block at the end leaves the first 64 bytes unchanged.
    EXPECT_EQ(ToHex(ByteView(cipher).first(64)), NistCipherHex);
    EXPECT_EQ(Aes256Cbc::Decrypt(NistKey, NistIv, cipher), NistPlain);
}

TEST(Aes256Cbc, PadsEveryLengthToWholeBlocksAndRoundTrips) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 1000u}) {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) {
            // The cast wraps modulo 256: at i = 37 the product 259 is stored as 3.
            plain[i] = static_cast<std::uint8_t>(i * 7);
        }
        Bytes cipher = Aes256Cbc::Encrypt(NistKey, NistIv, plain);
        // Padding adds between 1 and 16 bytes: a length of 0 gives 16, 15 gives 16, 16 gives 32,
        // and 1000 gives 63 * 16 = 1008.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes256Cbc::Decrypt(NistKey, NistIv, cipher), plain) << length;
    }
}

TEST(Aes256Cbc, DamagedOrForeignDataIsAnErrorNotACrash) {
    Bytes cipher = Aes256Cbc::Encrypt(NistKey, NistIv, ToBytes("hero roster and resource counters"));

    Bytes badPadding = cipher;
    // Changing one ciphertext byte scrambles the whole last block on decryption, and the padding
    // with it. Scrambled bytes can by chance still form valid padding, so the fixed key, IV, text
    // and mask are part of why this throws; changing them may change the outcome.
    badPadding.back() ^= 0x5A;
    EXPECT_THROW(Aes256Cbc::Decrypt(NistKey, NistIv, badPadding), CryptoError);

    Bytes otherKey = NistKey;
    otherKey[0] ^= 1;
    EXPECT_THROW(Aes256Cbc::Decrypt(otherKey, NistIv, cipher), CryptoError);

    // The 33-byte text encrypts to 48 bytes, so this leaves 47, which is not a whole number of
    // blocks. Empty input is refused as well, since even an empty plaintext encrypts to one block.
    Bytes shortened(cipher.begin(), cipher.end() - 1);
    EXPECT_THROW(Aes256Cbc::Decrypt(NistKey, NistIv, shortened), CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt(NistKey, NistIv, Bytes{}), CryptoError);

    // The key must have 32 bytes and the IV 16. A 16-byte key, valid for AES-128, is refused here.
    EXPECT_THROW(Aes256Cbc::Encrypt(Bytes(16), NistIv, cipher), CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt(NistKey, Bytes(8), cipher), CryptoError);
}

TEST(HmacMd5, MatchesRfc2202Vectors) {
    struct Case {
        Bytes key;
        std::string data;
        std::string digest;
    };
    // The 80-byte key is longer than MD5's 64-byte block, so HMAC hashes it before use. The last
    // row is not from the RFC; it covers an empty key with an empty message.
    const Case cases[] = {
        {Bytes(16, 0x0b), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {ToBytes("Jefe"), "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {Bytes(80, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First", "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
        {Bytes{}, "", "74e6f7298a9c2d168935f58c001bad88"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(HmacMd5::Compute(c.key, AsBytes(c.data))), c.digest) << c.data;
    }
}

TEST(HmacMd5, PiecesHashLikeTheJoinedBytesAndFinishStartsOver) {
    const Bytes key = ToBytes("an 84-character signing key would go here");
    HmacMd5 hmac(key);
    // The pieces are joined without a separator, so where one ends and the next begins has no
    // effect on the digest.
    hmac.Update(AsBytes("body bytes")).Update(AsBytes("session-id"));
    auto pieces = hmac.Finish();
    EXPECT_EQ(pieces, HmacMd5::Compute(key, AsBytes("body bytessession-id")));
    // No key is given again: Finish clears the message but keeps the key. If earlier pieces
    // lingered, this digest would differ.
    hmac.Update(AsBytes("body bytes"));
    EXPECT_EQ(hmac.Finish(), HmacMd5::Compute(key, AsBytes("body bytes")));
}

TEST(Base64, MatchesRfc4648Vectors) {
    // Lengths 0 to 6 cover each remainder modulo 3: none left over needs no padding, one byte
    // needs two signs, two bytes need one.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(ToText(*decoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) {
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    std::string text = Base64::Encode(all);
    // These two characters are where the standard alphabet differs from the URL-safe one, so the
    // round trip must be known to include them.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, RefusesAnythingButCanonicalText) {
    // "Zh==" and "Zm9=" have valid length and padding but set bits that belong to no byte: h is
    // 33, binary 100001, and only its top two bits carry data. Accepting it would give "f" a
    // second spelling beside "Zg==". The non-ASCII entry is eight bytes long, so its length alone
    // does not rule it out.
    for (std::string_view bad : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zh==", "Zm9=", "Zm=v", "=Zm9", "Zm9vYg==Zm9v",
                                 "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Zm9v\xC3\xA9\xC3\xA9"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(Crc32, IsTheIsoHdlcChecksum) {
    EXPECT_EQ(Crc32::Compute(AsBytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute({}), 0u);
    EXPECT_EQ(Crc32::Compute(AsBytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    // Update continues from a finished checksum, so hashing in two parts equals hashing the whole.
    EXPECT_EQ(Crc32::Update(Crc32::Compute(AsBytes("1234")), AsBytes("56789")), 0xCBF43926u);
}

TEST(SecureRandom, BoundedDrawRejectsTheValuesThatWouldBiasIt) {
    // Builds a generator that hands out the given words in order from its own copy. A script needs
    // one word for each draw, rejected ones included, because front() requires a non-empty deque.
    auto scripted = [](std::deque<std::uint32_t> values) {
        return [values]() mutable {
            std::uint32_t value = values.front();
            values.pop_front();
            return value;
        };
    };
    // 2^32 mod 3 == 1, so 0 is the only rejected word for a bound of 3.
    EXPECT_EQ(SecureRandom::UniformBelow(3, scripted({0, 5})), 2u);
    // 2^32 mod (2^31 - 1) == 2: the words 0 and 1 are drawn again; 2^31 - 1 itself maps to 0.
    EXPECT_EQ(SecureRandom::UniformBelow(2147483647u, scripted({0, 1, 2147483647u})), 0u);
    // 2^32 - 1 equals 2 * 2147483647 + 1, hence 1.
    EXPECT_EQ(SecureRandom::UniformBelow(2147483647u, scripted({0xFFFFFFFFu})), 1u);
    // Bounds that divide 2^32 reject nothing: here 0 is accepted at once, and below the highest
    // word is simply reduced modulo 2^31.
    EXPECT_EQ(SecureRandom::UniformBelow(1, scripted({0})), 0u);
    EXPECT_EQ(SecureRandom::UniformBelow(0x80000000u, scripted({0xFFFFFFFFu})), 0x7FFFFFFFu);
}

TEST(SecureRandom, DrawsFromTheSystemSource) {
    EXPECT_EQ(SecureRandom::Generate(32).size(), 32u);
    // Two independent draws of 32 bytes agree with a chance of 1 in 2^256, so a failure here
    // points at the source.
    EXPECT_NE(SecureRandom::Generate(32), SecureRandom::Generate(32));
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(SecureRandom::UniformBelow(2147483647u), 2147483647u);
        EXPECT_LT(SecureRandom::UniformBelow(6), 6u);
    }
    EXPECT_THROW(SecureRandom::UniformBelow(0), std::invalid_argument);
}
