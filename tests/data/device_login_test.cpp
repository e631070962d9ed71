#include "data/service/device_login.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/support/engine_test.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace DeviceLogin = TAVRO::Data::DeviceLogin;

class DeviceLoginTest : public EngineTest {};

// The identity is what a stranger would need to sign in as this player: a store that fails is
// reported by its name and result, never with the value it was given.
TEST_F(DeviceLoginTest, AnIdentityThatCannotBeKeptIsReportedWithoutItself) {
  Run(TAVRO::Util::Ad::Event::Manager::Init());
  engine::SetWriteFault([](const Path&) { return true; });
  const int authCode = DeviceLogin::StoreAuthCode("secret-auth-code");
  const int termId = DeviceLogin::StoreTermId("secret-term-id");
  engine::SetWriteFault(nullptr);
  EXPECT_NE(authCode, 0);
  EXPECT_NE(termId, 0);
  const std::string crashes = ReadFile(TAVRO::Util::LogFile::PathOf("crash.log")).value_or("");
  EXPECT_THAT(crashes, HasSubstr(fmt::format("[SetAuthCodeRetry] save failed. code={}", authCode)));
  EXPECT_THAT(crashes, HasSubstr(fmt::format("[SetTermIdRetry] save failed. code={}", termId)));
  EXPECT_THAT(crashes, Not(HasSubstr("secret")));
  EXPECT_EQ(DeviceLogin::StoreAuthCode("kept"), 0) << "the next store goes through";
}

}  // namespace
