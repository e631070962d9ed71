/*
 * Gives the tests a cipher independent of the game's own, by running the openssl command with
 * triple DES in CBC mode. The input goes through a temporary file and the output comes back over a
 * pipe.
 */
#include <cstdio>

#include "tests/net/net_test.h"

namespace TAVRO::Network {
namespace {

/// Assumes a passphrase of ASCII letters and digits, as the settings hold.
std::string DerivedHex(const std::string& passphrase, size_t length) {
  std::string hex;
  for (size_t i = 0; i < length; ++i) {
    // For "ab" the bytes are 61, 63, 63, 65: the letters repeat while i keeps growing. The cast
    // keeps each byte at two hex digits.
    hex += fmt::format("{:02x}", static_cast<unsigned char>(passphrase[i % passphrase.size()] + i));
  }
  return hex;
}

}  // namespace

std::string Openssl(bool decipher, const std::string& passphrase, const std::string& input) {
  constexpr size_t kKeyBytes = 24;
  constexpr size_t kVectorBytes = 8;
  const Path in =
      std::filesystem::temp_directory_path() / fmt::format("tavro-openssl-{}", getpid());
  WriteFile(in, input);
  const std::string command = fmt::format("openssl enc {} -des-ede3-cbc -K {} -iv {} -in '{}'",
                                          decipher ? "-d" : "-e", DerivedHex(passphrase, kKeyBytes),
                                          DerivedHex(passphrase, kVectorBytes), in.string());
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("openssl could not be run");
  char buffer[4096];
  for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, read);
  const int status = pclose(pipe);
  // Removed before the status is looked at, so a failing command leaves no file behind.
  std::filesystem::remove(in);
  if (status != 0) throw std::runtime_error("openssl failed: " + command);
  return output;
}

}  // namespace TAVRO::Network
