#include "platform/identity/kov_plugin.h"

#include "core/crypt/md5.h"
#include "core/prelude.h"
#include "engine/base/preferences.h"
#include "platform/device_file.h"
#include "platform/identity/random_id.h"

namespace OrbisUtil::Pf {

namespace {

struct Identity : TAVRO::Util::DeviceFile<Identity> {
  static Identity For(KovPlugin::ServerNo server) {
    return Open(fmt::format("identity{}", ToInt(server)));
  }

  std::string termId;
  std::string authCode;
  FIELDS(Identity, termId, authCode)
};

Identity& CurrentIdentity() {
  struct Loaded {
    Identity identity = Identity::For(KovPlugin::ServerNo::Release);
  };
  return Global<Loaded>().identity;
}

}  // namespace

void KovPlugin::SetServerNo(ServerNo no) { CurrentIdentity() = Identity::For(no); }

std::string KovPlugin::TermId() { return CurrentIdentity().termId; }
std::string KovPlugin::AuthCode() { return CurrentIdentity().authCode; }

int KovPlugin::SetTermId(const std::string& id) {
  CurrentIdentity().termId = id;
  return ToInt(CurrentIdentity().Save());
}

int KovPlugin::SetAuthCode(const std::string& authCode) {
  CurrentIdentity().authCode = authCode;
  return ToInt(CurrentIdentity().Save());
}

void KovPlugin::Delete() {
  Identity& identity = CurrentIdentity();
  identity.Delete();
  identity = Identity::Open(identity.FileName);
}

std::string KovPlugin::GetAndroidIdHash() {
  constexpr std::string_view kKey = "device_id";
  if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, Crypt::MD5::Hash(NewGuid()));
  return Preferences::GetString(kKey);
}

}  // namespace OrbisUtil::Pf
