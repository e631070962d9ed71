// Signed cookies for the video app's streams: a policy that names the files it opens and when it
// expires, signed with a key that lives only as long as this process, so that a cookie can be
// neither made up nor stretched. A cookie from before a restart is refused and the client asks
// for a fresh one, as it does when one expires.
#include "devserver/operations/movie_stream.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <regex>

#include "core/crypt/base64.h"
#include "devserver/secrets.h"
#include "devserver/world.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"

namespace devserver {
namespace {

// The names under which the client's expiry watch finds the policy.
constexpr std::string_view kPolicyCookie = "CloudFront-Policy";
constexpr std::string_view kSignatureCookie = "CloudFront-Signature";
constexpr std::string_view kKeyCookie = "CloudFront-Key-Pair-Id";
constexpr std::string_view kKeyName = "tavro-local";
constexpr size_t kSigningKeyLength = 48;

const std::string& SigningKey() {
  static const std::string key = RandomCode(kSigningKeyLength);
  return key;
}

std::string Sign(std::string_view text) {
  const std::string& key = SigningKey();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// Base64 with '_' for the padding, which keeps the cookie free of '=', as the client reads it.
std::string EncodePolicy(const std::string& json) {
  return engine::Replace(Crypt::Base64Encode(json), "=", "_");
}

std::string DecodePolicy(const std::string& text) {
  return Crypt::Base64Decode(engine::Replace(text, "_", "="));
}

std::string CookieValue(const std::string& header, std::string_view name) {
  const std::regex pattern("(?:^|;\\s*)" + std::string(name) + "=([^;]*)");
  std::smatch match;
  return std::regex_search(header, match, pattern) ? match[1].str() : "";
}

struct Policy {
  std::string resource;
  int64_t expiry = 0;
};

std::optional<Policy> ReadPolicy(const std::string& json) {
  std::smatch resource, expiry;
  if (!std::regex_search(json, resource, std::regex(R"re("Resource"\s*:\s*"([^"]*)")re")) ||
      !std::regex_search(
          json, expiry, std::regex(R"re("DateLessThan"\s*:\s*\{\s*"AWS:EpochTime"\s*:\s*(\d+))re")))
    return std::nullopt;
  const auto seconds = engine::ParseLong(expiry[1].str());
  if (!seconds) return std::nullopt;
  return Policy{resource[1].str(), *seconds};
}

bool IsCredentialGood(const HttpRequest& request) {
  const std::string expected = "Basic " + engine::Settings::Get("movie_credential");
  return SameText(request.authorization, expected);
}

}  // namespace

std::string IssueMovieCookie(const std::string& origin, const std::string& resourcePrefix,
                             engine::DateTime expiry) {
  const std::string json = fmt::format(
      R"({{"Statement":[{{"Resource":"{}/{}*","Condition":{{"DateLessThan":{{"AWS:EpochTime":{}}}}}}}]}})",
      origin, resourcePrefix, expiry.ToUnixSeconds());
  const std::string policy = EncodePolicy(json);
  return fmt::format("{}={}; {}={}; {}={}", kPolicyCookie, policy, kSignatureCookie, Sign(policy),
                     kKeyCookie, kKeyName);
}

HttpReply ServeMovieStream(const World& world, const HttpRequest& request, engine::DateTime now) {
  const std::string policyText = CookieValue(request.cookie, kPolicyCookie);
  const std::string signature = CookieValue(request.cookie, kSignatureCookie);
  if (policyText.empty() || !SameText(signature, Sign(policyText)) || !IsCredentialGood(request))
    return {kForbidden};
  const auto policy = ReadPolicy(DecodePolicy(policyText));
  if (!policy || now.ToUnixSeconds() >= policy->expiry) return {kForbidden};
  // The policy names the files by address, ending in '*'.
  const std::string address = request.origin + "/" + request.path;
  const std::string prefix = policy->resource.substr(0, policy->resource.size() - 1);
  if (!policy->resource.ends_with('*') || !address.starts_with(prefix)) return {kForbidden};
  auto file = world.ContentFile(std::string(kProtectedMovieFolder) +
                                request.path.substr(kStreamFolder.size()));
  if (!file) return {kNotFound};
  return {kOk, std::move(*file)};
}

}  // namespace devserver
