/*
 * Opens single title dialogs on the bare engine fixture and checks what they show and what their
 * buttons do. A dialog comes from its prefab or from inline XML, the driver steps frames and taps,
 * and the test then reads the scene or the settings. Language and performance live in the shared
 * SaveData, so they are set before the dialog that reads them is shown.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/post/info_data_manager.h"
#include "data/save/save_data.h"
#include "engine/reflect/json.h"
#include "tests/support/engine_test.h"
#include "title/dialogs/modal_android_permission.h"
#include "title/dialogs/modal_att.h"
#include "title/dialogs/modal_notification_list.h"
#include "title/dialogs/modal_performance.h"
#include "title/dialogs/modal_support.h"

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::SceneTitle::ModalAndroidPermission;

class TitleDialogsTest : public EngineTest {};

TEST_F(TitleDialogsTest, PermissionPictureSpeaksJapaneseOrEnglishAndATapGoesOn) {
  // Korean stands here for a language without a picture of its own, which gets the English one.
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
    // Objects are looked up by name, so the first dialog must be gone before the next pass: its Jp
    // picture would otherwise be found during the Korean one. The frame after Destroy lets the
    // removal take effect.
    Destroy(dialog->gameObject());
    driver.Frames();
  }
}

// The explanation before the tracking question: its own texts, and its button ends it.
TEST_F(TitleDialogsTest, TrackingExplanationSpeaksThePlayersLanguageAndItsButtonEndsIt) {
  using TAVRO::Localize::LocalizeManager;
  for (const LanguageId language : {LanguageId::English, LanguageId::Japanese}) {
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language);
    // Loaded after the language is set, so that the dialog and the strings expected below both
    // speak that language.
    LocalizeManager::LoadFromResources();
    const auto dialog = Show<TAVRO::SceneTitle::ModalAtt>("Modal/Modal_Att");
    // Open runs as a coroutine that lasts as long as the dialog, so its end shows that the button
    // closed it.
    const Coroutine open = Start(dialog->Open());
    driver.WaitUntil([&] { return driver.IsTappable("Close"); }, "the dialog's button");
    const std::pair<Ref<Text>, std::string> texts[] = {
        {Find<Text>("Title"), "MODAL_IDFA_TITLE"},
        {Find<Text>("Sentence"), "MODAL_IDFA_TEXT"},
        {GameObject::Find("Close")->GetComponentInChildren<Text>(), "MODAL_IDFA_BUTTON"}};
    for (const auto& [text, key] : texts) {
      EXPECT_EQ(text->text, LocalizeManager::Get(key)) << key;
      // A lookup that merely handed back its key would satisfy the line above on both sides, so
      // the text must also differ from the key.
      EXPECT_NE(text->text, key);
    }
    Shot(fmt::format("tracking_explanation_{}", EnumName(language)));
    driver.Tap("Close");
    driver.WaitUntil([&] { return !open.IsRunning(); }, "the dialog to close");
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
  // The level in use is the one whose button takes no tap. After High is chosen the roles change:
  // Middle becomes tappable and High does not.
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
  // The switch changes only the dialog's own state. The setting follows when Ok is tapped, unlike
  // the level, which was stored by its own tap.
  EXPECT_TRUE(settings.IsStillOn());
  driver.Tap("Ok");
  driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
  EXPECT_FALSE(settings.IsStillOn());
  // Loads the save again, so the checks below show that the choices were written and not just
  // changed in memory.
  TAVRO::Data::SaveData::Instance().Load();
  EXPECT_FALSE(TAVRO::Data::SaveData::Instance().userData.IsStillOn());
  EXPECT_EQ(TAVRO::Data::SaveData::Instance().userData.Performance(), Performance::High);
}

// A dialog whose layout lacks its row template still opens and closes: the news list says that it
// has nothing, and the menu has only its close button.
TEST_F(TitleDialogsTest, WithoutARowTemplateTheListsOpenEmpty) {
  Stage();
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  // The data hold one news entry and one link, so the empty list below is due to the missing row
  // template and not to missing data.
  TAVRO::Data::InfoDataManager::Set(*FromJson<TAVRO::Network::Response::Info>(R"({
      "list":[{"id":1,"title":"Spring","sent_time":"2024-03-05 09:00:00 +00:00","is_new":1}],
      "url":[{"id":10,"title":"Site","url":"https://example.com","image":"site","sort_no":1}]})"));
  const Ref<GameObject> news = ShowXml(R"(<Panel name="News" size="1000 700">
      <ModalNotificationList textNone="#None" buttonClose="#Close"/>
      <Text name="None" id="None" size="600 80"/>
      <Include src="Widgets/SecondaryButton" name="Close" id="Close" anchor="bottom"/>
    </Panel>)");
  driver.WaitUntil([] { return GameObject::Find("None") != nullptr; }, "the empty list's line");
  EXPECT_TRUE(driver.IsVisible("None"));
  driver.Tap("Close");
  driver.WaitUntil([&] { return !news; }, "the news list to go");

  const auto menu = ShowXml(R"(<Panel name="Menu" size="1000 700">
      <ModalSupport buttonOk="#Ok"/>
      <Include src="Widgets/PrimaryButton" name="Ok" id="Ok"/>
    </Panel>)")
                        ->GetComponentInChildren<TAVRO::SceneTitle::ModalSupport>();
  // With no template there is no row to give back, so the result is empty. AddSnsButton has the
  // same lack and only has to get through it.
  EXPECT_FALSE(menu->AddButton("TITLE_SUPPORT_PERFORMANCE", {}));
  menu->AddSnsButton(TAVRO::Network::TakeoverType::Twitter, {});
  bool closed = false;
  menu->SetOk("TITLE_SUPPORT_CLOSE", {kNoOwner, [&] { closed = true; }});
  driver.Frames();
  EXPECT_TRUE(driver.IsTappable("Ok"));
  driver.Tap("Ok");
  EXPECT_TRUE(closed);
}

}  // namespace
