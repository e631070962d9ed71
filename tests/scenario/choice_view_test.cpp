#include "chat_phone/phone/phone_call_view_controller.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"
#include "scenario/select/select_manager.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::Main;
using TAVRO::Adv::PlaySetting;
using TAVRO::Adv::Select::Info;

struct Answer : TAVRO::Adv::Commands::ISelect {
  int id = 0;
  int CommandId() const override { return id; }
  std::string Label() const override { return fmt::format("a{}", id); }
  std::string Text() const override { return fmt::format("答え{0}@Answer {0}", id); }
  std::string GeneralImageId() const override { return ""; }
  int Time() const override { return 0; }
  TAVRO::Adv::Select::TimeSelectBehaviour Behaviour() const override {
    return TAVRO::Adv::Select::TimeSelectBehaviour::Invalid;
  }
  std::string CheckPoint() const override { return ""; }
};

/// A text block shown on the story screen or the call screen, with no script behind it.
class ChoiceViewTest : public EngineTest {
 protected:
  void SetUp() override {
    setting->menuManager = Show<TAVRO::Adv::MenuManager>("Adv/Menu");
    runner->Init(setting, TAVRO::Adv::AdvCoroutineManager::Create());
  }
  void TearDown() override {
    if (runner->host) Destroy(runner->host->gameObject());
    EngineTest::TearDown();
  }

  /// `answers` answers, the first priced when `price` is given.
  void Offer(int answers, int price = 0) {
    runner->SelectManager->InitSelect(Info::SelectType::Text, 1, 0, "", false, false);
    if (price > 0) runner->SelectManager->AddSelectCondition("I1", price, false);
    for (int id = 1; id <= answers; ++id) {
      auto answer = MakeShared<Answer>();
      answer->id = id;
      runner->SelectManager->AddCurrentSelect(answer);
    }
    shown = Start(runner->SelectManager->ExecuteSelect(runner));
    // The last answer's slide ends well within a second.
    driver.Seconds(1);
  }
  /// The answers the player can see and tap.
  int Buttons() {
    int count = 0;
    while (driver.IsTappable(fmt::format("Choice{}", count + 1))) ++count;
    return count;
  }
  /// Skip ends the showing at once as any abort does: the buttons do not slide away first.
  void Abort() {
    setting->menuManager->IsSkip = true;
    driver.WaitUntil([&] { return !shown.IsRunning(); }, "the block to end");
    EXPECT_TRUE(GameObject::Find("Choice1"));
  }

  Ref<PlaySetting> setting = New<PlaySetting>();
  Ref<Main> runner = New<Main>();
  Coroutine shown;
};

TEST_F(ChoiceViewTest, TheStoryScreenShowsFourAnswersInThePlayersLanguage) {
  Offer(5);
  EXPECT_EQ(Buttons(), 4);
  EXPECT_EQ(GameObject::Find("Choice1")
                ->transform()
                ->Find("Bar/Label")
                ->gameObject()
                ->GetComponent<Text>()
                ->text,
            "Answer 1");
  EXPECT_FALSE(GameObject::Find("Choice5"));
  Abort();
}

TEST_F(ChoiceViewTest, TheCallScreenHasRoomForFiveAnswers) {
  const auto call = Show<TAVRO::Phone::PhoneCallViewController>("Phone/Phone_Call_Root");
  // A call of the player's own answers by itself.
  Run(call->StartCalling(TAVRO::Phone::PhoneType::Call, 1, "Aurend", false, false));
  call->StartMessage(runner);
  runner->CurrentPhoneVC = call;
  for (const auto& [offered, expected] : {std::pair{5, 5}, std::pair{6, 5}, std::pair{2, 2}}) {
    setting->menuManager->IsSkip = false;
    // The last block has a price: the counter of the paid currency shows beside it.
    const bool priced = offered == 2;
    Offer(offered, priced ? 300 : 0);
    EXPECT_EQ(Buttons(), expected) << offered << " offered";
    EXPECT_EQ(driver.IsVisible("Choices/Billing"), priced) << offered << " offered";
    Abort();
  }
}

}  // namespace
