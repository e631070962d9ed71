#pragma once

#include <string>
#include <string_view>

namespace devserver {

/// Unguessable upper-case letters and digits, without those that look alike.
std::string RandomCode(size_t length);

/// What is stored in place of a session id or an auth code.
std::string Fingerprint(std::string_view secret);

/// A salted, slow hash, as "<salt>:<hash>".
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view password, std::string_view saltedHash);

}  // namespace devserver
