/*
 * Keeps one identity file open for the chosen server and passes reads, writes and deletion through
 * to it. All methods but the device id reach the file through Current(), so SetServerNo switches
 * every later call to the other server's file. The device id lives in the preferences instead and
 * is the same for each server.
 */
#include "platform/identity/kov_plugin.h"

#include "core/crypt/md5.h"
#include "core/prelude.h"
#include "engine/base/preferences.h"
#include "platform/identity/identity_file.h"
#include "platform/identity/random_id.h"

namespace OrbisUtil::Pf {

namespace {

IdentityFile OpenIdentity(KovPlugin::ServerNo server) {
  // The name ends in the enum's value, so Staging, which is 1, uses "identity1".
  return IdentityFile(fmt::format("identity{}", ToInt(server)));
}

struct CurrentIdentity {
  KovPlugin::ServerNo server = KovPlugin::ServerNo::Release;
  // Must stay declared after server, because members are initialized in that order and this one
  // reads it.
  IdentityFile identity = OpenIdentity(server);
};

IdentityFile& Current() { return Global<CurrentIdentity>().identity; }

}  // namespace

void KovPlugin::SetServerNo(ServerNo no) {
  // Remembered so that Reopen reads the same server's file again.
  Global<CurrentIdentity>().server = no;
  Current() = OpenIdentity(no);
}

std::string KovPlugin::TermId() { return Current().termId; }
std::string KovPlugin::AuthCode() { return Current().authCode; }

int KovPlugin::SetTermId(const std::string& id) {
  Current().termId = id;
  return Current().Save();
}

int KovPlugin::SetAuthCode(const std::string& authCode) {
  Current().authCode = authCode;
  return Current().Save();
}

void KovPlugin::Delete() { Current().Delete(); }

IdentityProblem KovPlugin::Problem() { return Current().problem(); }
std::filesystem::path KovPlugin::IdentityPath() { return Current().path(); }
void KovPlugin::Reopen() { Current() = OpenIdentity(Global<CurrentIdentity>().server); }
void KovPlugin::SetAside() { Current().SetAside(); }

std::string KovPlugin::GetAndroidIdHash() {
  constexpr std::string_view kKey = "device_id";
  if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, Crypt::MD5::Hash(NewGuid()));
  return Preferences::GetString(kKey);
}

}  // namespace OrbisUtil::Pf
