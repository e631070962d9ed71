#pragma once

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Crypt {

/// The ciphertext was cut short, altered, or made under another passphrase.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// TripleDES in CBC mode with PKCS#7 padding, keyed by a passphrase. Texts and byte blocks are both
/// held in strings. Safe to call from any thread; one core does about 30 MB/s, so keep large
/// inputs off the frame thread.
class TripleDES {
 public:
  /// Derives `length` bytes from the passphrase's UTF-16 code units. Throws std::out_of_range when
  /// the passphrase is empty.
  static std::string GenerateKey(std::string_view key, size_t length);

  static std::string Encrypt(std::string_view key, std::string_view source);

  /// Throws CipherError. A wrong passphrase can go unnoticed when the last block happens to end in
  /// valid padding. Large inputs are shared out among the cores.
  static std::string Decrypt(std::string_view key, std::string_view sources);
  static std::string Decrypt(std::string_view key, std::istream& sourceStream);
};

}  // namespace Crypt
