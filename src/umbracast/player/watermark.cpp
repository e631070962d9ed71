/*
 * Builds the watermark by Triple DES encryption of the auth code, Base64 to make the raw bytes
 * drawable, and twelve plain digits of local time.
 */
#include "umbracast/player/watermark.h"

#include "core/crypt/base64.h"
#include "core/crypt/triple_des.h"

namespace TAVRO::SceneUmbracast {

std::string WatermarkText(const std::string& authCode, const std::string& passphrase,
                          engine::DateTime localTime) {
  const std::string cipher = Crypt::TripleDES::Encrypt(passphrase, authCode);
  return Crypt::Base64Encode(cipher) + localTime.ToString("yyyyMMddHHmm");
}

}  // namespace TAVRO::SceneUmbracast
