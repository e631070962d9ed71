// Incoming calls as the home starts them, and the call screen's ringing rules.
#include "chat_phone/phone/phone_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/communication/phone_data_manager.h"
#include "net/api/character.h"
#include "net/response_cache.h"
#include "tests/chat_phone/phone_test.h"

namespace {

using TAVRO::NoticeWidManager;
using TAVRO::Network::ResponseCache;
using TAVRO::Phone::PhoneManager;
using TAVRO::Phone::PhoneType;

class PhoneCallTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    OpenApp(SceneId::SceneHomeNew);
    NoticeWidManager::Pending().clear();
  }

  /// Rings the player with the call of this collection, as the home does.
  void Ring(int collectionId) {
    const auto row = ResponseCache::Tables().GetPhoneByCollectionId(collectionId);
    const Ref<Transform> parent = Stage();
    answered_ = std::make_shared<std::optional<bool>>();
    Start(Keep(PhoneManager::StartCallByPhoneData(PhoneType::Incoming, row, parent, nullptr, true,
                                                  nullptr),
               answered_));
    driver.WaitFor(ByText("Incoming call"));
  }

  /// Until the call's step has ended; whether the player answered.
  bool Ended() {
    driver.WaitUntil([&] { return answered_->has_value(); }, "the call to end");
    // The caller turns input on again when its own step goes on, as the home does.
    EventSystemInstance::SetEnabled(true);
    return **answered_;
  }

  bool StillRinging() const { return !answered_->has_value(); }

  static int MissedCalls() {
    return static_cast<int>(
        std::ranges::count(NoticeWidManager::Pending(),
                           NoticeWidManager::RaisedNotice{TAVRO::Network::ToastType::Phone, 0, 0}));
  }

  static Step Fetch() { co_await New<TAVRO::Network::Api::CharacterGetPhone>()->Send(false); }

  static Step Keep(StepOf<bool> call, std::shared_ptr<std::optional<bool>> result) {
    *result = co_await std::move(call);
  }

  std::shared_ptr<std::optional<bool>> answered_;
};

TEST_F(PhoneCallTest, AnIncomingCallLeftRingingStopsAfterTenSecondsAsMissed) {
  Ring(60102);
  driver.Seconds(9.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Incoming call")));
  Shot("phone_incoming");
  EXPECT_TRUE(StillRinging());
  driver.Seconds(1);
  EXPECT_FALSE(Ended());
  EXPECT_FALSE(GameObject::Find("Phone_Call_Root(Clone)"));
  EXPECT_EQ(server.Count("scenario/start"), 0);
  EXPECT_EQ(MissedCalls(), 1);
}

TEST_F(PhoneCallTest, TheBackKeyOrTheEndButtonDeclinesAnIncomingCallAtOnce) {
  for (const bool byBackKey : {true, false}) {
    NoticeWidManager::Pending().clear();
    Ring(60102);
    driver.Seconds(0.5f);
    if (byBackKey) {
      driver.Back();
    } else {
      driver.Tap("Phone_Call_Root(Clone)/Handset/Buttons/Ignore");
    }
    EXPECT_FALSE(Ended());
    EXPECT_EQ(MissedCalls(), 1);
  }
  EXPECT_EQ(server.Count("scenario/start"), 0);
}

TEST_F(PhoneCallTest, AnAnsweredIncomingCallPlaysItsScenarioAndIsHeardToItsEnd) {
  Ring(60201);
  // While the screen still slides in, its buttons take no tap.
  driver.Tap("Answer");
  driver.Frames(2);
  EXPECT_TRUE(StillRinging());
  driver.Seconds(1);
  driver.Tap("Answer");
  // Without the home's scenario menu, no line waits for the reader.
  EXPECT_TRUE(Ended());
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/end"), 1);
  EXPECT_EQ(MissedCalls(), 0);
  // The server has it in the history, heard to its end.
  Run(Fetch());
  const auto phone = TAVRO::Data::PhoneDataManager::Phone();
  const auto row = phone->history_list.Find([](auto& entry) { return entry->id == 60201; });
  ASSERT_TRUE(row);
  EXPECT_EQ(row->is_clear, 1);
}

TEST_F(PhoneCallTest, ASecondCallWhileOneRingsIsRefusedAndLeavesTheFirstItsScreen) {
  Ring(60102);
  const Ref<GameObject> screen = GameObject::Find("Phone_Call_Root(Clone)");
  const auto second = std::make_shared<std::optional<bool>>();
  Start(Keep(PhoneManager::StartCallByPhoneData(
                 PhoneType::Incoming, ResponseCache::Tables().GetPhoneByCollectionId(60201),
                 Stage(), nullptr, true, nullptr),
             second));
  driver.Frames(2);
  ASSERT_TRUE(second->has_value());
  EXPECT_FALSE(**second);
  EXPECT_EQ(PhoneManager::VC()->gameObject(), screen);
  EXPECT_TRUE(StillRinging());
  // The first call ends as it would alone: one missed call, its screen gone.
  driver.Back();
  EXPECT_FALSE(Ended());
  EXPECT_FALSE(GameObject::Find("Phone_Call_Root(Clone)"));
  EXPECT_EQ(MissedCalls(), 1);
}

}  // namespace
