/*
 * Lets a device into its account and changes what the player says about themselves.
 * ConnectPlatform gives out an auth code and notes its fingerprint as issued; Login looks for an
 * account under that fingerprint, makes and seeds one on first use, and starts a session. The
 * later handlers work on the account already in call.player, mostly by setting a field of its
 * Profile.
 */
#include "net/api/user.h"

#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
#include "devserver/player/profile.h"
#include "devserver/player/session.h"
#include "devserver/secrets.h"

namespace devserver {
namespace {

constexpr size_t kAuthCodeLength = 32;
constexpr int kPlatformConnected = 1;

/// A device gets its identifiers once, and logs in with the auth code from then on. A code that
/// this server never gave, or whose account is gone, is refused: logging in with it would make a
/// new account in place of the player's, who must be asked first.
void ConnectPlatform(CallOf<Api::UserConnectPf>& call) {
  std::string authCode = call.body.auth_code;
  if (authCode.empty()) {
    authCode = RandomCode(kAuthCodeLength);
    // Only the fingerprint is noted; the code itself goes back in the reply. Login computes the
    // same fingerprint from the code to recognize it.
    call.accounts.AddIssued(Fingerprint(authCode));
  } else {
    const std::string device = Fingerprint(authCode);
    // A device is known by its account's key once it has logged in, and by the issued list before
    // that. Without the second test, a device that connects twice before its first login would be
    // refused.
    if (!call.accounts.Find(kDeviceKey, device) && !call.accounts.IsIssued(device)) {
      throw Refusal("the device's account is unknown", AppStatus::UserRecreate);
    }
  }
  call.reply.pf_user->auth_code = authCode;
  call.reply.pf_user->term_id =
      call.body.term_id.empty() ? RandomCode(kAuthCodeLength) : call.body.term_id;
  call.reply.pf_user->status = kPlatformConnected;
}
REGISTER(Operation, Serve<ConnectPlatform>(Access::Anyone))

/// A new account is made only for a code that connecting the platform gave and no login used yet.
void Login(CallOf<Api::UserLogin>& call) {
  Require(!call.body.auth_code.empty(), "no auth code");
  const std::string device = Fingerprint(call.body.auth_code);
  // The call may arrive without a player, so the account found becomes the call's player, and the
  // lines below that use call.Get work on it.
  call.player = call.accounts.Find(kDeviceKey, device);
  if (!call.player) {
    if (!call.accounts.IsIssued(device))
      throw Refusal("an auth code this server never gave", AppStatus::UserRecreate);
    call.player = &call.accounts.Create();
    call.player->SetKey(kDeviceKey, device);
    // An issued code makes one account. From now on the device key finds it; if the account is
    // later deleted, the same code is refused rather than starting a new one.
    call.accounts.ForgetIssued(device);
    // Runs once call.player is set, since seeds such as SeedTakeoverCode write to that account.
    SeedAccount(call);
    call.reply.login->is_created = 1;
  }
  call.Get<Profile>().SetConfig(call.body.config);
  call.reply.login->id = call.player->id();
  call.reply.session->id = StartSession(call, device);
}
REGISTER(Operation, Serve<Login>(Access::Anyone))

void DisconnectPlatform(CallOf<Api::UserDisconnectPf>& call) {
  // The account stays, but the device's code no longer finds it. As Login has already forgotten
  // that code as issued, using it again is refused with UserRecreate.
  call.player->SetKey(kDeviceKey, "");
}
REGISTER(Operation, Serve<DisconnectPlatform>())

void DeleteUser(CallOf<Api::UserDeleteUser>& call) {
  // The call lets go of its player first, as TakeOver does, so no pointer to the deleted account
  // is left in it.
  call.accounts.Delete(std::exchange(call.player, nullptr)->id());
}
REGISTER(Operation, Serve<DeleteUser>())

void SetName(CallOf<Api::UserSetUserName>& call) {
  Require(IsEnterable(call.body.name, kNameLimit) && IsAcceptableText(call.body.name, false),
          "a bad name");
  auto& profile = call.Get<Profile>();
  profile.user.name = call.body.name;
  // An empty birthday means no change, so renaming alone keeps the stored one.
  if (!call.body.birthday.empty()) profile.SetBirthday(call.body.birthday);
}
REGISTER(Operation, Serve<SetName>())

void SetIntroduction(CallOf<Api::UserSetUserIntroduction>& call) {
  Require(IsEnterable(call.body.introduction, kIntroductionLimit) &&
              IsAcceptableText(call.body.introduction, true),
          "a bad introduction");
  call.Get<Profile>().user.introduction = call.body.introduction;
}
REGISTER(Operation, Serve<SetIntroduction>())

void SetIcon(CallOf<Api::UserSetIcon>& call) {
  // Owning the item is not enough: the kind is passed too, so that a frame's id is not taken as an
  // icon.
  RequireOwned(call, call.body.collection_id, CollectionType::Icon);
  call.Get<Profile>().user.set_icon_collection_id = call.body.collection_id;
}
REGISTER(Operation, Serve<SetIcon>())

void SetFrame(CallOf<Api::UserSetIconFrame>& call) {
  RequireOwned(call, call.body.collection_id, CollectionType::Frame);
  call.Get<Profile>().user.set_frame_collection_id = call.body.collection_id;
}
REGISTER(Operation, Serve<SetFrame>())

void SetConfig(CallOf<Api::UserSetConfig>& call) {
  call.Get<Profile>().SetConfig(call.body.config);
  call.onlyDescribesDevice = true;
}
REGISTER(Operation, Serve<SetConfig>())

void SetAge(CallOf<Api::UserSetAge>& call) {
  auto& profile = call.Get<Profile>();
  profile.ageId = call.body.age_id;
  profile.ageUpdate = call.now.ToString();
}
REGISTER(Operation, Serve<SetAge>())

/// This server pushes nothing, so it has no use for the token itself.
void SetDeviceToken(CallOf<Api::UserSetDeviceToken>& call) {
  // An empty token turns the flag off again.
  call.Get<Profile>().hasDeviceToken = !call.body.device_token.empty();
  call.onlyDescribesDevice = true;
}
REGISTER(Operation, Serve<SetDeviceToken>())

void ViewTerms(CallOf<Api::UserViewTerm>& call) { call.Get<Profile>().user.is_term_view = 0; }
REGISTER(Operation, Serve<ViewTerms>())

void Share(CallOf<Api::UserShare>& call) { ++call.Get<Profile>().shareCount; }
REGISTER(Operation, Serve<Share>())

REGISTER(Operation, ServeRecords<Api::UserGetConfig>())
REGISTER(Operation, ServeRecords<Api::UserGetIconList>())
REGISTER(Operation, ServeRecords<Api::UserRecoveryAp>())

}  // namespace
}  // namespace devserver
