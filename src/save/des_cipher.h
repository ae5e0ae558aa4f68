#pragma once
// The text cipher of the save files: DES in CBC mode with PKCS#7 padding, key and IV both the
// 8 ASCII bytes of the password, over the UTF-8 text, carried as standard Base64.
// Files written this way open with `openssl enc -des-cbc -K <hex> -iv <hex> -a -A`.
#include <optional>
#include <string>
#include <string_view>

class DES {
 public:
  // Base64 of the cipher text; nullopt when the password is not 8 ASCII characters.
  static std::optional<std::string> EncryptToBase64(std::string_view message, std::string_view password);
  // The plain text; nullopt when the text is not Base64 of a well-padded cipher text for that
  // password (a damaged or foreign file).
  static std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view password);

  static bool IsValidPassword(std::string_view password);
};
