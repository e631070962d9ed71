/*
 * A new session hands its raw random id to the caller and stores only the fingerprint, so a lookup
 * fingerprints the presented id and compares the two.
 */
#include "devserver/player/session.h"

#include "devserver/secrets.h"

namespace devserver {

std::string StartSession(Call& call, const std::string& device) {
  constexpr size_t kSessionIdLength = 32;
  std::string id = RandomCode(kSessionIdLength);
  auto& session = call.Get<Session>();
  session.id = Fingerprint(id);
  session.device = device;
  session.lastLogin = call.now.ToString();
  if (session.firstLogin.empty()) session.firstLogin = session.lastLogin;
  // Stored replies are found by player and request counter, not by session, so the earlier
  // session's must go before the new one uses the same counters.
  call.accounts.ForgetReplies(call.player->id());
  return id;
}

Account* FindBySession(Accounts& accounts, int playerId, const std::string& sessionId) {
  Account* account = accounts.Find(playerId);
  return account && account->Get<Session>().id == Fingerprint(sessionId) ? account : nullptr;
}

}  // namespace devserver
