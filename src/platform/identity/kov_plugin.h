#pragma once

#include <filesystem>
#include <string>

#include "platform/identity/identity_file.h"

namespace OrbisUtil::Pf {

/// The player's platform identity on this device: what the server issued at the first connection,
/// kept enciphered in the data folder, and an id of the device.
class KovPlugin {
 public:
  enum class ServerNo { Release = 0, Staging = 1, Develop = 2 };

  /// Each environment has an identity of its own; Release at first.
  static void SetServerNo(ServerNo no);

  /// Empty until the server has issued them.
  static std::string TermId();
  static std::string AuthCode();
  static std::string GetTermId() { return TermId(); }
  static std::string GetAuthCode() { return AuthCode(); }

  /// These give 0 once the value is on disk, else the errno of the failure (ENOSPC: the disk is
  /// full). A 0 for a write that failed would pass the identity off as kept, and the next start,
  /// finding none, would make a new account in place of the player's.
  static int SetTermId(const std::string& id);
  static int SetAuthCode(const std::string& authCode);
  static int SetTermIdRetry(const std::string& termId) { return SetTermId(termId); }
  static int SetAuthCodeRetry(const std::string& authCode) { return SetAuthCode(authCode); }
  /// Forgets the terminal id and the auth code; the device keeps its id.
  static void Delete();

  /// What keeps the stored identity from being used; while there is one, both values are empty
  /// and nothing may sign in, or a new account would take the place of the player's.
  static IdentityProblem Problem();
  static std::filesystem::path IdentityPath();
  /// Reads the stored identity again, after the player has mended what was wrong.
  static void Reopen();
  /// Keeps the stored identity under a dated name beside it and starts with none.
  static void SetAside();

  /// Made on first use and never empty.
  static std::string GetAndroidIdHash();
  static std::string GetUuId() { return GetAndroidIdHash(); }
  static std::string UUID() { return GetAndroidIdHash(); }
  /// The device id is the game's own and never replaced, so this keeps nothing.
  static int SetUuId(const std::string& /*uuid*/) { return 0; }

  static bool IsOverAndroidQ() { return false; }
  static bool IsOveriOS13() { return false; }
  static bool IsOveriOS14() { return false; }
  static bool IsOveriOS14_5() { return false; }
};

}  // namespace OrbisUtil::Pf
