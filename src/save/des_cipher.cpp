#include "save/des_cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>
#include <vector>

namespace {

struct Cipher {
  des_ctx ctx;
  uint8_t iv[DES_BLOCK_SIZE];
};

// DES keys carry parity bits that the cipher ignores; nettle checks them only to flag weak keys,
// which we accept as they are: the password is the format.
Cipher MakeCipher(std::string_view password) {
  Cipher c{};
  des_set_key(&c.ctx, reinterpret_cast<const uint8_t*>(password.data()));
  std::memcpy(c.iv, password.data(), DES_BLOCK_SIZE);
  return c;
}

}  // namespace

bool DES::IsValidPassword(std::string_view password) {
  if (password.size() != DES_KEY_SIZE) return false;
  for (unsigned char ch : password)
    if (ch > 0x7F) return false;
  return true;
}

std::optional<std::string> DES::EncryptToBase64(std::string_view message, std::string_view password) {
  if (!IsValidPassword(password)) return std::nullopt;
  size_t padding = DES_BLOCK_SIZE - message.size() % DES_BLOCK_SIZE;
  std::vector<uint8_t> plain(message.begin(), message.end());
  plain.insert(plain.end(), padding, static_cast<uint8_t>(padding));
  std::vector<uint8_t> cipher(plain.size());
  Cipher c = MakeCipher(password);
  cbc_encrypt(&c.ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, c.iv, plain.size(),
              cipher.data(), plain.data());
  std::string out(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
  base64_encode_raw(out.data(), cipher.size(), cipher.data());
  return out;
}

std::optional<std::string> DES::DecryptFromBase64(std::string_view base64, std::string_view password) {
  if (!IsValidPassword(password)) return std::nullopt;
  // Trailing line breaks from other tools are fine; anything else outside the alphabet is not.
  while (!base64.empty() && (base64.back() == '\n' || base64.back() == '\r')) base64.remove_suffix(1);
  if (base64.empty() || base64.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> cipher(BASE64_DECODE_LENGTH(base64.size()));
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  size_t length = cipher.size();
  if (!base64_decode_update(&ctx, &length, cipher.data(), base64.size(), base64.data()) ||
      !base64_decode_final(&ctx))
    return std::nullopt;
  if (length == 0 || length % DES_BLOCK_SIZE != 0) return std::nullopt;
  std::vector<uint8_t> plain(length);
  Cipher c = MakeCipher(password);
  cbc_decrypt(&c.ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, c.iv, length,
              plain.data(), cipher.data());
  uint8_t padding = plain.back();
  if (padding == 0 || padding > DES_BLOCK_SIZE) return std::nullopt;
  for (size_t i = length - padding; i < length; ++i)
    if (plain[i] != padding) return std::nullopt;
  return std::string(plain.begin(), plain.end() - padding);
}
