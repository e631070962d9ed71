#pragma once

#include <string>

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

  /// These give 0 once the value is on disk.
  static int SetTermId(const std::string& id);
  static int SetAuthCode(const std::string& authCode);
  static int SetTermIdRetry(const std::string& termId) { return SetTermId(termId); }
  static int SetAuthCodeRetry(const std::string& authCode) { return SetAuthCode(authCode); }
  /// Forgets the terminal id and the auth code; the device keeps its id.
  static void Delete();

  /// Made on first use and never empty.
  static std::string GetAndroidIdHash();
  static std::string GetUuId() { return GetAndroidIdHash(); }
  static std::string UUID() { return GetAndroidIdHash(); }

  static bool IsOverAndroidQ() { return false; }
  static bool IsOveriOS13() { return false; }
  static bool IsOveriOS14() { return false; }
  static bool IsOveriOS14_5() { return false; }
};

}  // namespace OrbisUtil::Pf
