/*
 * Escapes form values byte by byte, and finds the host of a web address with libcurl's own URL
 * parser, so that it reads an address as a transfer would.
 */
#include "engine/http/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/http/curl_library.h"

namespace engine {
namespace {

using curl::Curl;

std::string UrlPart(CURLU* url, CURLUPart which) {
  char* part = nullptr;
  if (Curl().curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
  // Copied first, because the part belongs to libcurl and goes back through curl_free.
  std::string text = part;
  Curl().curl_free(part);
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kUnreservedMarks = "-_.~";
  std::string escaped;
  for (const unsigned char c : text) {
    if (c == ' ') {
      // Bytes from 0x80 up are escaped whatever the locale calls a letter: "é" in UTF-8 becomes
      // "%C3%A9".
      escaped += '+';
    } else if ((c < 0x80 && std::isalnum(c)) || kUnreservedMarks.find(c) != std::string::npos) {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

std::string UrlHost(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(Curl().curl_url_cleanup)> parsed(Curl().curl_url(),
                                                                         Curl().curl_url_cleanup);
  // Without flags the parser guesses no scheme, so "example.com" alone gives an empty host.
  if (Curl().curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return {};
  return UrlPart(parsed.get(), CURLUPART_HOST);
}

}  // namespace engine
