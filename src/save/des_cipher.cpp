#include "save/des_cipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <array>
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

// Standard Base64 with padding. Written out because the saves are decoded on the main thread at
// every level end and a table lookup per character is several times faster than a call.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (size_t rest = bytes.size() - i; rest > 0) {
    uint32_t v = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Strict: only the alphabet, padding only at the end, length a multiple of four.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  static const auto table = [] {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
  }();
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
      char ch = text[i + k];
      int8_t d = table[static_cast<uint8_t>(ch)];
      if (d < 0) {
        if (!(last && ch == '=' && k >= 4 - padding)) return std::nullopt;
        d = 0;
      }
      v = v << 6 | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (!last || padding < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (!last || padding < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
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
  return EncodeBase64(cipher);
}

std::optional<std::string> DES::DecryptFromBase64(std::string_view base64, std::string_view password) {
  if (!IsValidPassword(password)) return std::nullopt;
  // Trailing line breaks from other tools are fine; anything else outside the alphabet is not.
  while (!base64.empty() && (base64.back() == '\n' || base64.back() == '\r')) base64.remove_suffix(1);
  auto decoded = DecodeBase64(base64);
  if (!decoded) return std::nullopt;
  std::vector<uint8_t>& cipher = *decoded;
  size_t length = cipher.size();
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
