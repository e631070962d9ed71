#pragma once

#include <string>

#include "core/prelude.h"
#include "net/api/user.h"

namespace TAVRO::Data::DeviceLogin {

/// The platform every request of the game names: the server's tables know this client as an
/// Android one.
inline constexpr int kPlatformId = 2;
/// What "user/connectPf" says of an identity that cannot go on.
inline constexpr int kPfUserBlocked = 2;
inline constexpr int kPfUserBanned = 3;

/// "user/connectPf" for this device: the platform kit's identity and the hash of the device's id.
Ref<Network::Api::UserConnectPf> NewConnectPf(const std::string& androidIdHash);
/// "user/login" for this device: the platform kit's identity, where and when the device is, and
/// the saved language.
Ref<Network::Api::UserLogin> NewLogin();

/// Keep the identity the server gave in the platform kit, and answer the kit's result, 0 once
/// kept. A failure goes to the crash report by its store and result only: the values are what a
/// stranger would need to sign in as this player.
int StoreAuthCode(const std::string& authCode);
int StoreTermId(const std::string& termId);

}  // namespace TAVRO::Data::DeviceLogin
