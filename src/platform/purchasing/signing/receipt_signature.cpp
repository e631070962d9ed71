/*
 * Computes a keyed digest of the purchase text in one HMAC call and returns it as text.
 */
#include "platform/purchasing/signing/receipt_signature.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/base/settings.h"

namespace TAVRO::Util::Purchasing {

std::string SignPurchaseData(std::string_view purchaseData) {
  const std::string key = engine::Settings::Get("store_signing_key");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(purchaseData.data()), purchaseData.size(), digest,
       &length);
  // Two lowercase digits a byte: 0x0a gives "0a", and SHA-256's 32 bytes give 64 characters.
  return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

}  // namespace TAVRO::Util::Purchasing
