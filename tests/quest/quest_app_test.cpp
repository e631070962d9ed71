// The quest map as an app: what another app covering it hides, and what its return refreshes.
#include "quest/scene/quest_app.h"

#include "battle_prep/quick_clear/quick_clear_modal_setting.h"
#include "battle_prep/reset/reset_battle_count_modal_ui.h"
#include "net/api/home.h"
#include "quest/api_manager.h"
#include "tests/quest/quest_test.h"

namespace {

using TAVRO::SceneQuest::QuestApp;
using TAVRO::SceneQuest::UI::QuickClearModalSetting;
using TAVRO::SceneQuest::UI::ResetBattleCountModalSetting;

constexpr int kAppApItem = 5;
constexpr int kAppBattle = 1104;
// The AP set below are multiples of this cost, so the dialog's label can be worked out: 5 * 2 = 10
// AP reads "Clear x2", and 5 * 4 = 20 AP reads "Clear x4".
constexpr int kAppClearCost = 5;

class QuestAppTest : public QuestMapTest {
 protected:
  // Starts the step and keeps the game's frames running until it ends, so the lines after a call
  // see its finished result.
  void Run(Step step) {
    const Coroutine running = SceneManager::StartCoroutineByInstance(std::move(step));
    driver.WaitUntil([&] { return !running.IsRunning(); }, "the step");
  }
  // Null while the map's root is absent, so the caller asserts on it before use.
  static Ref<QuestApp> App() {
    const Ref<GameObject> root = GameObject::Find("SceneQuest");
    return root ? root->GetComponent<QuestApp>() : nullptr;
  }
};

TEST_F(QuestAppTest, AnAppOverTheMapHidesItsClearAndResetDialogsWhichComeBackUpToDate) {
  ReachTitle();
  SetServerCount(kAppApItem, kAppClearCost * 2);
  Relaunch();
  OpenMap();
  // The map asks for the part's drops when its panel is tapped.
  const Coroutine drops =
      Start(TAVRO::SceneQuest::ApiManager::QuestBattleReward(kAppBattle, false));
  driver.WaitUntil([&] { return !drops.IsRunning(); }, "the drops");
  Run(QuickClearModalSetting::CreateQuickClearModal(kAppBattle));
  ResetBattleCountModalSetting::Initialize(kAppBattle, 3, nullptr, nullptr);
  driver.WaitFor("ResetBattleCountModal/Confirm");
  EXPECT_TRUE(driver.IsVisible(ByText("Clear x2")));
  const Ref<QuestApp> app = App();
  ASSERT_TRUE(app);

  Run(app->Interrput());
  // Both dialogs are hidden rather than closed: nothing below creates them again, yet Resume has
  // to bring them back.
  EXPECT_FALSE(driver.IsVisible("QuickClearModal/Once"));
  EXPECT_FALSE(driver.IsVisible("ResetBattleCountModal/Confirm"));
  // What the covering app bought, as a refill would.
  SetServerCount(kAppApItem, kAppClearCost * 4);
  // SetServerCount changes the server's side alone. This request brings the 20 AP to the client,
  // and it has to come before Resume, which refreshes the labels from what the client holds.
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  Run(app->Resume());
  EXPECT_TRUE(driver.IsVisible("ResetBattleCountModal/Confirm"));
  driver.Tap("ResetBattleCountModal/Cancel");
  driver.WaitUntilGone("ResetBattleCountModal");
  EXPECT_TRUE(driver.IsVisible("QuickClearModal/Once"));
  EXPECT_TRUE(driver.IsVisible(ByText("Clear x4"))) << "the clear buttons count the AP bought";
}

}  // namespace
