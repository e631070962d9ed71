#include "platform/identity/identity_file.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <random>

#include "core/crypt/triple_des.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"

namespace OrbisUtil::Pf {
namespace {

constexpr char kInstallSecretName[] = "install_secret";

engine::Path DeviceFolder() { return engine::DataDir() / "device"; }

int ParseHexByte(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return value;
}

/// Empty when there is none yet.
std::string InstallSecret(int& error) {
  error = 0;
  const auto secret = engine::ReadFile(DeviceFolder() / kInstallSecretName, error);
  if (error == ENOENT) error = 0;
  return secret.value_or("");
}

/// The cipher's key takes the low byte of each of the passphrase's first 24 UTF-16 units, so
/// each of the secret's bytes becomes one unit (U+0100 + the byte) and fills a byte of the key.
constexpr size_t kSecretBytes = 24;

std::string NewSecret() {
  std::random_device random;
  std::string digits;
  for (size_t i = 0; i < kSecretBytes; ++i) digits += fmt::format("{:02x}", random() & 0xFF);
  return digits;
}

/// The file's passphrase: the install secret, or the game's shipped one for a file written
/// before there was a secret.
std::string PassphraseOf(const std::string& secret) {
  if (secret.empty()) return engine::Settings::Get("save_passphrase");
  std::string passphrase;
  for (size_t at = 0; at + 1 < secret.size(); at += 2) {
    const int unit = 0x100 + ParseHexByte(secret.substr(at, 2));
    passphrase += static_cast<char>(0xC0 | unit >> 6);
    passphrase += static_cast<char>(0x80 | (unit & 0x3F));
  }
  return passphrase;
}

}  // namespace

IdentityFile::IdentityFile(std::string name) : name_(std::move(name)) { Load(); }

std::filesystem::path IdentityFile::path() const { return DeviceFolder() / name_; }

void IdentityFile::Load() {
  termId.clear();
  authCode.clear();
  problem_ = IdentityProblem::None;
  // A folder that cannot be read hides whether an identity is there at all: taking it for none
  // would sign in anew in place of the player's account.
  int secretError = 0;
  const std::string secret = InstallSecret(secretError);
  std::error_code lookError;
  const auto status = std::filesystem::status(path(), lookError);
  if (secretError != 0 || (lookError && lookError != std::errc::no_such_file_or_directory)) {
    problem_ = IdentityProblem::Unreadable;
    return;
  }
  if (!std::filesystem::exists(status)) return;
  if (!std::filesystem::is_regular_file(status)) {
    problem_ = IdentityProblem::NotAFile;
    return;
  }
  int fileError = 0;
  const auto bytes = engine::ReadFile(path(), fileError);
  if (!bytes) {
    problem_ = IdentityProblem::Unreadable;
    return;
  }
  if (!secret.empty() && TryRead(*bytes, PassphraseOf(secret))) return;
  // Written before this install had a secret: from now on it needs one.
  if (TryRead(*bytes, PassphraseOf(""))) {
    Save();
    return;
  }
  problem_ = IdentityProblem::Damaged;
}

bool IdentityFile::TryRead(const std::string& bytes, const std::string& passphrase) {
  try {
    Record record;
    engine::FromJsonOverwrite(Crypt::TripleDES::Decrypt(passphrase, bytes), record);
    termId = record.termId;
    authCode = record.authCode;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int IdentityFile::Save() {
  try {
    int error = 0;
    std::string secret = InstallSecret(error);
    if (error != 0) return error;
    if (secret.empty()) {
      secret = NewSecret();
      engine::WriteFile(DeviceFolder() / kInstallSecretName, secret);
    }
    const std::string json = engine::ToJson(Record{termId, authCode});
    engine::WriteFile(path(), Crypt::TripleDES::Encrypt(PassphraseOf(secret), json));
    problem_ = IdentityProblem::None;
    return 0;
  } catch (const engine::FileError& error) {
    return error.code() != 0 ? error.code() : EIO;
  } catch (const std::exception&) {
    return EIO;  // A secret file too damaged to make a passphrase of.
  }
}

void IdentityFile::SetAside() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::filesystem::path kept = path();
  kept.concat(fmt::format(".kept-{:%Y%m%d-%H%M%S}", now));
  std::error_code ignored;  // When it cannot move, the next save names the trouble.
  std::filesystem::rename(path(), kept, ignored);
  Load();
}

void IdentityFile::Delete() {
  std::error_code ignored;
  std::filesystem::remove(path(), ignored);
  Load();
}

}  // namespace OrbisUtil::Pf
