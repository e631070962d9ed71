/*
 * Puts the language choice through its two ends. The fixture starts a session with English in
 * force and shows the controller and its view without the rest of the settings. The tests then tap
 * a toggle and answer the dialog that follows: refusing must leave the toggle, the save data and
 * the server as they were, while accepting must change the save data, send user/setConfig and load
 * the root scene.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "net/api/user.h"
#include "options/system/language_view.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::Option::System::LanguageController;
using TAVRO::Option::System::LanguageView;
namespace Api = TAVRO::Network::Api;

class LanguageTest : public GameTest {
 protected:
  LanguageTest() {
    StartSession();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    // Set before the markup is shown, so that the view is built with English in force whatever
    // language an earlier session left.
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(LanguageId::English);
    const Ref<GameObject> tab = ShowXml(R"(<Panel size="1100 760">
        <LanguageController view="#view"/>
        <Include src="System/LanguageView" id="view"/>
      </Panel>)");
    view = tab->GetComponentInChildren<LanguageView>();
    driver.Frames(3);
  }
  bool IsOn(LanguageId id) const { return view->ToggleOf(id)->IsOn(); }

  Ref<LanguageView> view;
};

TEST_F(LanguageTest, TheLanguageInForceIsOnAndCannotBeChosenAgain) {
  EXPECT_TRUE(IsOn(LanguageId::English));
  EXPECT_FALSE(driver.IsTappable("English"));
  EXPECT_TRUE(driver.IsTappable("Japanese"));
  // The settings offer Japanese and English only.
  EXPECT_FALSE(GameObject::Find("RowCt"));
  EXPECT_FALSE(GameObject::Find("RowKr"));
  Shot("language_view");
}

TEST_F(LanguageTest, CancellingPutsTheChoiceBackAndStoresNothing) {
  driver.Tap("Japanese");
  driver.WaitFor("Negative");
  driver.Frames(20);
  driver.Tap("Negative");
  driver.Frames(20);
  EXPECT_TRUE(IsOn(LanguageId::English));
  EXPECT_FALSE(IsOn(LanguageId::Japanese));
  EXPECT_TRUE(driver.IsTappable("Japanese"));
  EXPECT_EQ(TAVRO::Data::SaveData::Instance().userData.LanguageId(), LanguageId::English);
  EXPECT_EQ(server.Count("user/setConfig"), 0);
}

TEST_F(LanguageTest, ConfirmingStoresTellsTheServerAndRestarts) {
  // The current scene is named as the title first, so that the wait for SceneRoot below ends
  // through the restart and not on a value that was already there.
  OrbisUtil::Scene::SceneManager::SetCurrentSceneId(SceneId::SceneTitle);
  driver.Tap("Japanese");
  driver.WaitFor("Positive");
  driver.Frames(20);
  driver.Tap("Positive");
  driver.WaitUntil(
      [] { return OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneRoot; });
  EXPECT_EQ(TAVRO::Data::SaveData::Instance().userData.LanguageId(), LanguageId::Japanese);
  const auto config = server.LastBody<Api::UserSetConfig>().config;
  // An assertion that stops the test, as config[0] below must not be read from an empty list.
  ASSERT_EQ(config.size(), 1u);
  EXPECT_EQ(config[0].id, 1);
  EXPECT_EQ(config[0].value, 1);
}

}  // namespace
