#include <gtest/gtest.h>

#include "data/communication/phone_data_manager.h"
#include "data/tutorial/tutorial_step.h"
#include "engine/reflect/json.h"
#include "net/records/chat.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::HomeIcon;
using TAVRO::Tutorial::TutorialStep;

/// A step of the first-run tutorial, the message its lesson opens with, and whether the phone's
/// badge counts the calls meanwhile.
struct PhoneBadgeCase {
  const char* name;
  TutorialStep step;
  const char* firstMessage;
  int badge;
};

class HomeTutorialPhoneTest : public HomeTest,
                              public ::testing::WithParamInterface<PhoneBadgeCase> {};

TEST_P(HomeTutorialPhoneTest, OnlyTheFirstLessonLetsThePhoneBadgeCountTheCalls) {
  const PhoneBadgeCase& lesson = GetParam();
  TapTitle(SampleAccount::AtStep(ToInt(lesson.step)));
  driver.WaitFor(ByText(LocalizeManager::Get(lesson.firstMessage)));
  WaitForNetwork();
  // Two calls not answered yet arrive, and the home redraws the phone's badge as it does then.
  TAVRO::Data::PhoneDataManager::Set(*FromJson<TAVRO::Network::Response::Phone>(
      R"({"history_list":[{"id":1,"status":0},{"id":2,"status":0},{"id":3,"status":1}]})"));
  HomeSystem::UpdateAppIconBadge(HomeIcon::Phone);
  const auto phone = HomeSystem::Instance()->AppMenu()->GetIcon(HomeIcon::Phone);
  ASSERT_TRUE(phone);
  EXPECT_EQ(phone->BadgeCount(), lesson.badge);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HomeTutorialPhoneTest,
    ::testing::Values(PhoneBadgeCase{"phone", TutorialStep::Home1, "TUTORIAL_MESSAGE_23_07_0", 2},
                      PhoneBadgeCase{"chat", TutorialStep::HomeChat, "TUTORIAL_MESSAGE_HOME_CHAT_0",
                                     0},
                      PhoneBadgeCase{"gacha", TutorialStep::Home2, "TUTORIAL_MESSAGE_23_11_0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
