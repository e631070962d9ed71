#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "tests/support/engine_test.h"
#include "title/dialogs/modal_android_permission.h"
#include "title/dialogs/modal_performance.h"

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::SceneTitle::ModalAndroidPermission;

class TitleDialogsTest : public EngineTest {};

TEST_F(TitleDialogsTest, PermissionPictureSpeaksJapaneseOrEnglishAndATapGoesOn) {
  for (const LanguageId language : {LanguageId::Japanese, LanguageId::Korean}) {
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language);
    const auto dialog = Show<ModalAndroidPermission>("Modal/Modal_AndroidPermission");
    bool tapped = false;
    dialog->Init({kNoOwner, [&] { tapped = true; }});
    driver.Frames();
    EXPECT_EQ(GameObject::Find("Jp") != nullptr, language == LanguageId::Japanese);
    EXPECT_EQ(GameObject::Find("En") != nullptr, language != LanguageId::Japanese);
    Shot(fmt::format("permission_{}", EnumName(language)));
    driver.Tap("Shade");
    EXPECT_TRUE(tapped);
    Destroy(dialog->gameObject());
    driver.Frames();
  }
}

TEST_F(TitleDialogsTest, APerformanceLevelAppliesAtOnceAndOkKeepsTheOtherChoices) {
  using Performance = TAVRO::Data::UserData::PerformanceType;
  auto& settings = TAVRO::Data::SaveData::Instance().userData;
  Stage();
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  settings.SetPerformance(Performance::Middle);
  const auto dialog = Show<TAVRO::SceneTitle::ModalPerformance>("Modal/Modal_Performance");
  driver.Frames(30);
  EXPECT_FALSE(driver.IsTappable("Middle"));
  EXPECT_TRUE(driver.IsTappable("Low"));
  EXPECT_TRUE(driver.IsTappable("High"));
  Shot("title_performance");

  driver.Tap("High");
  driver.WaitUntil([&] { return driver.IsTappable("Middle"); }, "the new level");
  EXPECT_EQ(settings.Performance(), Performance::High);
  EXPECT_FALSE(driver.IsTappable("High"));
  EXPECT_TRUE(settings.IsStillOn());

  driver.Tap("Still/Switch");
  EXPECT_TRUE(settings.IsStillOn());
  driver.Tap("Ok");
  driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
  EXPECT_FALSE(settings.IsStillOn());
  TAVRO::Data::SaveData::Instance().Load();
  EXPECT_FALSE(TAVRO::Data::SaveData::Instance().userData.IsStillOn());
  EXPECT_EQ(TAVRO::Data::SaveData::Instance().userData.Performance(), Performance::High);
}

}  // namespace
