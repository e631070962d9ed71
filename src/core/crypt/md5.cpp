/*
 * Hashes with OpenSSL's one-call digest and prints the result as text.
 */
#include "core/crypt/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Crypt {

std::string MD5::Hash(std::string_view data) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // Two digits for each byte keep leading zeros: 10 prints as "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Crypt
