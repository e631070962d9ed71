/*
 * Makes random codes, plain SHA-256 fingerprints and salted scrypt hashes. HashPassword and
 * MatchesPassword share HashWithSalt: the salt stands at the front of the stored text, from where
 * a check takes it to repeat the hash. Failures of OpenSSL are thrown, so no caller gets a
 * half-made result.
 */
#include "devserver/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace devserver {
namespace {

constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// MatchesPassword cuts the salt off by this length, so changing it, or the costs below, makes
// stored hashes stop matching.
constexpr size_t kSaltLength = 24;
constexpr uint64_t kScryptCost = 1 << 14;
constexpr uint64_t kScryptBlockSize = 8;

using Digest = std::array<unsigned char, 32>;

std::string ToHex(const Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); }

std::string HashWithSalt(std::string_view password, std::string_view salt) {
  Digest digest{};
  if (!EVP_PBE_scrypt(password.data(), password.size(),
                      reinterpret_cast<const unsigned char*>(salt.data()), salt.size(), kScryptCost,
                      kScryptBlockSize, 1, 0, digest.data(), digest.size())) {
    throw std::runtime_error("scrypt failed");
  }
  return fmt::format("{}:{}", salt, ToHex(digest));
}

}  // namespace

std::string RandomCode(size_t length) {
  std::vector<unsigned char> bytes(length);
  if (RAND_bytes(bytes.data(), static_cast<int>(length)) != 1) {
    throw std::runtime_error("no random numbers");
  }
  std::string code;
  // The alphabet has 32 characters and 256 is a multiple of 32, so each is equally likely. An
  // alphabet of another size could favour its first ones.
  for (const unsigned char byte : bytes) code += kCodeAlphabet[byte % kCodeAlphabet.size()];
  return code;
}

// Without a salt the same secret gives the same 64 hex digits, which lets it be compared or looked
// up by its fingerprint.
std::string Fingerprint(std::string_view secret) {
  Digest digest{};
  if (!EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 failed");
  }
  return ToHex(digest);
}

std::string HashPassword(std::string_view password) {
  return HashWithSalt(password, RandomCode(kSaltLength));
}

bool MatchesPassword(std::string_view password, std::string_view saltedHash) {
  const std::string attempt = HashWithSalt(password, saltedHash.substr(0, kSaltLength));
  // CRYPTO_memcmp needs equal lengths, so they are compared first; its time does not depend on
  // where the texts differ.
  return attempt.size() == saltedHash.size() &&
         CRYPTO_memcmp(attempt.data(), saltedHash.data(), attempt.size()) == 0;
}

}  // namespace devserver
