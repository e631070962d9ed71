/*
 * Checks that the static settings of ServerConfig change only when given a usable value, and that
 * an address is stored trimmed and with one closing slash.
 */
#include "net/server_config.h"

#include <gtest/gtest.h>

namespace TAVRO::Network {
namespace {

TEST(ServerConfigTest, OnlyWebAddressesAreTakenWithOneSlashAtTheirEnd) {
  struct Case {
    std::string_view given, kept;
  };
  // The cases run in order on one stored address. Each refused one must still read what the first
  // two stored, never this starting value, so their order matters.
  ServerConfig::SetApiUrl("http://127.0.0.1:8091/api/");
  for (const Case& c : {Case{"  https://game.example/api  ", "https://game.example/api/"},
                        Case{"https://game.example/api/", "https://game.example/api/"},
                        Case{"file:///etc/", "https://game.example/api/"},
                        Case{"ftp://game.example/", "https://game.example/api/"},
                        Case{"javascript:alert(1)", "https://game.example/api/"},
                        Case{"", "https://game.example/api/"},
                        Case{"http://10.0.0.2:8091/api", "http://10.0.0.2:8091/api/"}}) {
    ServerConfig::SetApiUrl(c.given);
    EXPECT_EQ(ServerConfig::ApiUrl(), c.kept) << c.given;
  }
}

TEST(ServerConfigTest, AnEmptyVersionLeavesTheLastOne) {
  ServerConfig::SetVersion("0000000007");
  ServerConfig::SetVersion("");
  EXPECT_EQ(ServerConfig::Version(), "0000000007");
}

}  // namespace
}  // namespace TAVRO::Network
