/*
 * Base64 in both directions through OpenSSL's one-shot block functions, each writing straight into
 * a string that was sized beforehand.
 */
#include "core/crypt/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Crypt {

std::string Base64Encode(std::string_view bytes) {
  // Five bytes need 4 * ((5 + 2) / 3) = 8 characters. The zero that OpenSSL adds lands on the
  // string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string Base64Decode(std::string text) {
  while (text.size() % 4 != 0) text += '=';
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0) return "";
  // The decoder counts the padding as bytes.
  const size_t padding = text.size() - text.find_last_not_of('=') - 1;
  // "QQ" becomes "QQ==", decodes to 3 bytes and keeps 1. The minimum stops the subtraction from
  // wrapping for a text of nothing but '='.
  bytes.resize(static_cast<size_t>(length) - std::min<size_t>(padding, length));
  return bytes;
}

}  // namespace Crypt
