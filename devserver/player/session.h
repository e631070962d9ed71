#pragma once

#include <string>

#include "devserver/api/call.h"

namespace devserver {

/// The kind of key under which a device's auth code finds its account.
inline constexpr std::string_view kDeviceKey = "device";

/// An account has one session at a time. Both secrets are kept as fingerprints.
struct Session {
  static constexpr std::string_view kDocument = "session";
  std::string id;
  std::string device;
  std::string firstLogin;
  std::string lastLogin;
  FIELDS(Session, id, device, firstLogin, lastLogin)
};

/// Ends the player's earlier session and returns the new one's id.
std::string StartSession(Call& call, const std::string& device);
/// Null unless that is the player's current session.
Account* FindBySession(Accounts& accounts, int playerId, const std::string& sessionId);

}  // namespace devserver
