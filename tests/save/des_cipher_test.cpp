/*
 * Checks the DES text cipher against answers from a standard tool, then against input it must
 * refuse, then by round trips. Encryption and decryption return optionals, so a refusal is told
 * apart from an empty text.
 */
#include "save/des_cipher.h"

#include <gtest/gtest.h>

namespace {

// Made with: printf '<text>' | openssl enc -des-cbc -K <hex of password> -iv <same> -a -A
struct KnownAnswer {
  const char* plain;
  const char* password;
  const char* base64;
};
constexpr KnownAnswer kVectors[] = {
    {R"({"music":true,"sound":false})", "vk8m3hz2", "9VkYM1ROF18NUtOVmJQYxsjggMFmMncufV65k9NLeB4="},
    {R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":1,"isLocked":false}]})", "rwe4Tq7m",
     "yudXncAH4IEvlUoDfZ4sqAnfBuF4OFpqEDd21Bdg9WAnA2w7PsVPY3IwgyjakmcC+UXm4C2wo4AGdBYEv2TvbvPEGydwSh6HiHoBEp5uCzI="},
};

// A round trip alone would miss an error made the same way in both directions; fixed answers pin
// the format down.
TEST(DesCipherTest, MatchesTheStandardToolBothWays) {
  for (const auto& v : kVectors) {
    EXPECT_EQ(DES::EncryptToBase64(v.plain, v.password).value_or(""), v.base64);
    EXPECT_EQ(DES::DecryptFromBase64(v.base64, v.password).value_or("<failed>"), v.plain);
  }
}

TEST(DesCipherTest, RefusesWhatItCannotHonestlyDecrypt) {
  const std::string good = kVectors[0].base64;
  struct Case {
    const char* what;
    std::string text;
    std::string password;
  };
  const Case cases[] = {
      {"wrong password", good, "rwe4Tq7m"},
      {"truncated", good.substr(0, 20), "vk8m3hz2"},
      {"not base64", "!!!!not base64!!!!", "vk8m3hz2"},
      {"base64 of garbage", "aGVsbG8gd29ybGQh", "vk8m3hz2"},
      {"empty", "", "vk8m3hz2"},
      {"short password", good, "abc"},
  };
  for (const auto& c : cases) EXPECT_FALSE(DES::DecryptFromBase64(c.text, c.password).has_value()) << c.what;
}

TEST(DesCipherTest, RoundTripsUnicodeAndBlockSizedTexts) {
  // Padding adds at least one byte, so the empty text takes one block and the 8-byte text takes
  // two.
  for (std::string text : {std::string(""), std::string("12345678"), std::string("Język ñ 漢字 🙂")}) {
    auto cipher = DES::EncryptToBase64(text, "vk8m3hz2");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(DES::DecryptFromBase64(*cipher, "vk8m3hz2").value_or("<failed>"), text);
  }
}

}  // namespace
