#include "umbracast/player/watermark.h"

#include <openssl/evp.h>

#include "core/crypt/triple_des.h"

namespace TAVRO::SceneUmbracast {

std::string WatermarkText(const std::string& authCode, const std::string& passphrase,
                          engine::DateTime localTime) {
  const std::string cipher = Crypt::TripleDES::Encrypt(passphrase, authCode);
  std::string base64(4 * ((cipher.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                  reinterpret_cast<const unsigned char*>(cipher.data()),
                  static_cast<int>(cipher.size()));
  return base64 + localTime.ToString("yyyyMMddHHmm");
}

}  // namespace TAVRO::SceneUmbracast
