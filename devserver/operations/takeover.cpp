/*
 * Moves an account to another device by a takeover code or a linked social account. A code is kept
 * twice: as a key of the account, by which its owner is found, and as a row of TakeoverCodes, from
 * which the player's record is filled. Seeding stores the first code, and looking up and taking
 * over find the owner in the same way. Taking over then rewrites the device key that Login
 * searches by.
 */
#include "net/api/takeover.h"

#include "devserver/api/operation.h"
#include "devserver/player/freshness.h"
#include "devserver/player/profile.h"
#include "devserver/player/session.h"
#include "devserver/secrets.h"

namespace devserver {
namespace {

constexpr size_t kTakeoverCodeLength = 10;

struct TakeoverCodes {
  static constexpr std::string_view kDocument = "takeover";
  using Code = Response::Takeover::List;
  Array<Shared<Code>> codes;
  // Empty until the player sets a password. The record tells the client only whether one is set,
  // not this hash.
  std::string passwordHash;
  FIELDS(TakeoverCodes, codes, passwordHash)
};

// The type is part of the key, so equal codes of different types do not meet: type 2 gives
// "takeover_2".
std::string TakeoverKey(int type) { return fmt::format("takeover_{}", type); }

// Key and row must change together, or the client would show a code that no longer finds the
// account.
void SetTakeoverCode(Account& account, int type, const std::string& code) {
  account.SetKey(TakeoverKey(type), code);
  RowFor(account.Get<TakeoverCodes>().codes, &TakeoverCodes::Code::type, type).code = code;
}

/// A wrong password gives the same answer as an unknown code. Social accounts have no password.
Account* FindTakeoverOwner(Call& call, const auto& body) {
  Account* owner = call.accounts.Find(TakeoverKey(body.takeover_type), body.takeover_code);
  if (!owner || body.takeover_type != ToInt(TakeoverType::TakeoverCode)) return owner;
  return MatchesPassword(body.password, owner->Get<TakeoverCodes>().passwordHash) ? owner : nullptr;
}

Response::LoginDates LoginDatesOf(Account& account) {
  const auto& session = account.Get<Session>();
  Response::LoginDates dates;
  dates.last = session.lastLogin;
  dates.first = session.firstLogin;
  return dates;
}

void LookUpCode(CallOf<Api::UserGetTakeoverCodeOther>& call) {
  Account* owner = FindTakeoverOwner(call, call.body);
  // No refusal here: the reply goes out with its takeover status as it was built.
  if (!owner) return;
  auto& status = *call.reply.takeover_status;
  // Entering one's own code gives MyCode, and both login dates then come from the same account.
  status.status = ToInt(owner == call.player ? TakeoverStatus::MyCode : TakeoverStatus::OtherCode);
  *status.my_login = LoginDatesOf(*call.player);
  *status.other_login = LoginDatesOf(*owner);
}
REGISTER(Operation, Serve<LookUpCode>())

/// The account moves to this device, and the device that had it loses it. The account this device
/// had goes too when nothing was ever done with it: a fresh device signs in before its player can
/// give a code, and would otherwise leave an empty account behind.
void TakeOver(CallOf<Api::UserInputTakeoverCode>& call) {
  Account* owner = FindTakeoverOwner(call, call.body);
  if (!owner) return;
  // From here on this device's auth code logs in to the owner's account. The device is read from
  // the caller's session, so this has to come before that account may be deleted below.
  owner->SetKey(kDeviceKey, call.Get<Session>().device);
  // Clears the session of the device that had the account. When the owner is the caller, that
  // would be the very session making this call.
  if (owner != call.player) owner->Get<Session>().id.clear();
  owner->Get<Profile>().SetConfig(call.body.user_config);
  call.reply.takeover_user->id = owner->id();
  if (owner != call.player && call.Get<Freshness>().untouched) {
    // call.player is emptied before the deletion, so nothing later in the call can follow a
    // pointer to the deleted account.
    call.accounts.Delete(std::exchange(call.player, nullptr)->id());
  }
}
REGISTER(Operation, Serve<TakeOver>())

void LinkSocialAccount(CallOf<Api::UserUpdateTakeoverCode>& call) {
  const int type = call.body.takeover_type;
  Require(IsDefined<TakeoverType>(type) && type != ToInt(TakeoverType::TakeoverCode),
          "not a social account");
  // A social code belongs to one account at a time: if A holds it and B links it, A's entry is
  // emptied first and then B's is set.
  if (Account* earlier = call.accounts.Find(TakeoverKey(type), call.body.takeover_code)) {
    SetTakeoverCode(*earlier, type, "");
  }
  SetTakeoverCode(*call.player, type, call.body.takeover_code);
}
REGISTER(Operation, Serve<LinkSocialAccount>())

void SetPassword(CallOf<Api::UserUpdateTakeoverPassword>& call) {
  Require(!call.body.password.empty(), "an empty password");
  call.Get<TakeoverCodes>().passwordHash = HashPassword(call.body.password);
}
REGISTER(Operation, Serve<SetPassword>())

void FillTakeover(Call& call, Response::Takeover& record) {
  record.list = call.Get<TakeoverCodes>().codes;
  record.is_password = !call.Get<TakeoverCodes>().passwordHash.empty();
}
REGISTER(RecordSource, Supply<FillTakeover>())

void SeedTakeoverCode(Call& call) {
  // Needs call.player, which Login sets before it seeds a new account.
  SetTakeoverCode(*call.player, ToInt(TakeoverType::TakeoverCode), RandomCode(kTakeoverCodeLength));
}
REGISTER(Seed, SeedTakeoverCode)

}  // namespace
}  // namespace devserver
