// The title and its dialogs at each window shape in each of the game's four languages: the menus,
// the support pages and the cache's confirmation, a transfer from the code entry to its choice, the
// news, the server's maintenance and update notices, and a new player's terms, language, name and
// birthday. Every text stays inside its box, and the English game shows no Japanese.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/base/format.h"
#include "engine/host/application.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/enums/request.h"
#include "tests/support/shape_look.h"
#include "tests/title/title_test.h"
#include "title/dialogs/modal_support.h"

namespace TitleShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::AppStatus;

/// Every language at 16:9, 4:3 and 21:9: the title is the first screen a player of any of them
/// reads.
std::vector<ScreenShape> EveryLanguageAndShape() {
  std::vector<ScreenShape> shapes;
  for (const GameLanguage& language : kGameLanguages) {
    for (const int width : {1920, 1440, 2520}) shapes.push_back({language.id, width, 1080});
  }
  return shapes;
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// How the settings and the transfer menu both name the account link of each language: the English
/// game's social sign-in, which a desktop has not, and the others' sign-in kept on this computer.
struct LinkName {
  TAVRO::Network::LanguageId language;
  const char* titleKey;
  const char* optionKey;
  std::string_view name;
};
constexpr LinkName kLinkNames[] = {
    {TAVRO::Network::LanguageId::English, "TITLE_INHERIT_FACEBOOK", "OPTION_INHERIT_FACEBOOK",
     "No social sign-in on PC"},
    {TAVRO::Network::LanguageId::Japanese, "TITLE_INHERIT_TWITTER", "OPTION_INHERIT_TWITTER",
     "このPCのサインイン"},
    {TAVRO::Network::LanguageId::ChineseTraditional, "TITLE_INHERIT_TWITTER",
     "OPTION_INHERIT_TWITTER", "此電腦的登入"},
    {TAVRO::Network::LanguageId::Korean, "TITLE_INHERIT_TWITTER", "OPTION_INHERIT_TWITTER",
     "이 PC의 로그인"},
};

class TitleShapeTest : public ShapedTest<TakeoverTest> {
 protected:
  TitleShapeTest() : ShapedTest("title_shape") {}

  // A restart reads the save and sizes the window afresh.
  void OnNewDevice() override { GetParam().Apply(); }

  void TapText(const char* key) { driver.Tap(ByText(LocalizeManager::Get(key))); }
  /// Until the text is up and its dialog has opened.
  void WaitForText(const char* key) {
    driver.WaitFor(ByText(LocalizeManager::Get(key)));
    driver.Seconds(0.5f);
  }
  void WaitForDialog(const std::string& button) {
    driver.WaitFor(button);
    driver.Seconds(0.5f);
  }
  void Dismiss(const std::string& dialog, const std::string& button) {
    driver.Tap(dialog + "/" + button);
    driver.WaitUntilGone(dialog);
  }

  void LookAtTheSupportMenu() {
    driver.Tap("Support");
    WaitForDialog("Modal_Support/Ok");
    Look("support");
    ExpectTheCardFitsItsRows();
    TapText("TITLE_SUPPORT_PERFORMANCE");
    WaitForDialog("Modal_Performance/Ok");
    Look("performance");
    driver.Back();
    driver.WaitUntilGone("Modal_Performance");
    // The contact page has no address: its row is tapped as every row is, and changes nothing.
    const std::string contact = LocalizeManager::Get("TITLE_SUPPORT_CONTACT_US");
    EXPECT_TRUE(RowIsInteractable(contact));
    const size_t opened = Application::openedUrls().size();
    driver.Tap(ByText(contact));
    driver.Frames(10);
    EXPECT_EQ(Application::openedUrls().size(), opened);
    EXPECT_FALSE(GameObject::Find("Modal_WebView"));
    EXPECT_TRUE(driver.IsTappable("Modal_Support/Ok")) << "the menu stays open";
    TapText("TITLE_SUPPORT_CACHE_CLEAR");
    WaitForText("MODAL_CACHECLEAR_TEXT");
    Look("cache_clear");
    TapText("MODAL_CACHECLEAR_CANCEL");
    driver.WaitUntilGone(ByText(LocalizeManager::Get("MODAL_CACHECLEAR_TEXT")));
    TapText("TITLE_SUPPORT_LANGUAGE");
    WaitForDialog("Modal_Language/English");
    Look("language", 0, kLanguagesOwnNames);
    driver.Back();  // Keeps the language.
    driver.WaitUntilGone("Modal_Language");
    Dismiss("Modal_Support", "Ok");
  }

  static bool RowIsInteractable(const std::string& label) {
    for (const auto& row : GameObject::Find("Modal_Support")
                               ->GetComponentsInChildren<TAVRO::SceneTitle::SupportButton>()) {
      if (row->Text() != label) continue;
      return row->transform()
          ->Find("Button")
          ->GetComponent<::UI::TextButton>()
          ->Button()
          ->IsInteractable();
    }
    return false;
  }

  /// The rows of the menu whose service mark stands on their label's letters.
  static std::vector<std::string> MarksOverLabels() {
    std::vector<std::string> crowded;
    for (const auto& row : GameObject::Find("Modal_Support")
                               ->GetComponentsInChildren<TAVRO::SceneTitle::SupportButton>()) {
      const Ref<Text> label =
          row->transform()->Find("Button/text")->gameObject()->GetComponent<Text>();
      const Rect box = ScreenRect(*label->transform());
      const float scale = box.width / label->transform()->rect().width;
      const float lettersLeft = box.x + label->layout().lines.at(0).left * scale;
      for (const char* service : {"Twitter", "Facebook/Mark"}) {
        const Ref<Transform> mark = row->transform()->Find(service);
        if (!mark || !mark->gameObject()->activeInHierarchy()) continue;
        const Rect markBox = ScreenRect(*mark);
        if (markBox.x + markBox.width > lettersLeft) crowded.push_back(label->text);
      }
    }
    return crowded;
  }

  /// The menu's card ends close under its rows: no empty band between them and what follows.
  static void ExpectTheCardFitsItsRows() {
    const Ref<Transform> card = GameObject::Find("Modal_Support")->transform()->Find("Card");
    float rowsBottom = std::numeric_limits<float>::max();
    float rowHeight = 0;
    for (const auto& row : card->GetComponentsInChildren<TAVRO::SceneTitle::SupportButton>()) {
      const Rect box = ScreenRect(*row->transform());
      rowsBottom = std::min(rowsBottom, box.y);
      rowHeight = box.height;
    }
    const Ref<Transform> comment = card->Find("Comment");
    const Ref<Transform> next =
        comment->gameObject()->activeInHierarchy() ? comment : card->Find("Ok");
    EXPECT_LT(rowsBottom - ScreenRect(*next).max().y, rowHeight) << "an empty band under the rows";
    EXPECT_LT(ScreenRect(*card->Find("Ok")).y - ScreenRect(*card).y, rowHeight)
        << "an empty band under the close button";
  }

  /// The menu's row whose label is `label`.
  static Ref<TAVRO::SceneTitle::SupportButton> RowLabelled(const std::string& label) {
    for (const auto& row : GameObject::Find("Modal_Support")
                               ->GetComponentsInChildren<TAVRO::SceneTitle::SupportButton>()) {
      if (row->Text() == label) return row;
    }
    return nullptr;
  }

  /// The transfer menu offers the language's account link by the name the settings give it. The
  /// English game's link, which this computer cannot give, is greyed as in the settings, and a tap
  /// on it sends nothing and leaves the menu up.
  void ExpectTheLinkNamedAsTheSettingsNameIt() {
    const auto link = std::ranges::find(kLinkNames, GetParam().language, &LinkName::language);
    ASSERT_NE(link, std::end(kLinkNames));
    const std::string offered = LocalizeManager::Get(link->titleKey);
    EXPECT_TRUE(driver.IsVisible(ByText(offered))) << "the menu offers no link";
    EXPECT_THAT(offered, testing::HasSubstr(link->name));
    EXPECT_THAT(LocalizeManager::Get(link->optionKey), testing::HasSubstr(link->name));
    const Ref<TAVRO::SceneTitle::SupportButton> row = RowLabelled(offered);
    ASSERT_TRUE(row);
    const bool outOfReach = GetParam().language == TAVRO::Network::LanguageId::English;
    const Ref<Transform> grey = row->transform()->Find("Facebook");
    EXPECT_EQ(grey->gameObject()->activeInHierarchy(), outOfReach);
    if (!outOfReach) return;
    EXPECT_GE(ScreenRect(*grey).width, ScreenRect(*row->transform()).width) << "greyed in part";
    const int sent = server.ReceivedCount();
    driver.Tap(ByText(offered));
    driver.Seconds(0.5f);
    EXPECT_EQ(server.ReceivedCount(), sent) << "the link that cannot be given asked the server";
    EXPECT_TRUE(driver.IsTappable("Modal_Support/Ok"));
  }

  void LookAtTheTransfer(const std::string& code) {
    driver.Tap("Inherit");
    WaitForDialog("Modal_Support/Ok");
    Look("transfer");
    ExpectTheCardFitsItsRows();
    EXPECT_THAT(MarksOverLabels(), testing::IsEmpty());
    ExpectTheLinkNamedAsTheSettingsNameIt();
    // The transfer's help has no published page, and its page says so.
    driver.Tap("Modal_Support/Card/Corner/IconButton");
    WaitForDialog("Modal_WebView/Card/Close");
    EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("WEBVIEW_NO_PAGE"))));
    Dismiss("Modal_WebView", "Card/Close");
    TapText("TITLE_INHERIT_PASS");
    WaitForDialog("Modal_Code/Ok");
    Look("code");
    driver.Tap("Modal_Code/Ok");
    WaitForText("TITLE_INHERIT_INHERITFAILED_TEXT");
    Look("code_empty");
    Dismiss("Modal_Common_S", "Positive");
    driver.Tap("IdField");
    driver.Type(code);
    driver.Tap("PassField");
    driver.Type(std::string(kPassword));
    driver.Tap("Modal_Code/Ok");
    WaitForDialog("Modal_Takeover");
    Look("takeover");
    driver.Tap("Modal_Takeover/Card/Cancel");
    driver.WaitUntilGone("Modal_Takeover");
    Dismiss("Modal_Code", "Cancel");
    Dismiss("Modal_Support", "Ok");
  }

  void LookAtTheNews() {
    driver.Tap("News");
    WaitForDialog("Modal_NotificationList/Close");
    Look("news");
    if (GetParam().language != TAVRO::Network::LanguageId::English) {
      const Ref<GameObject> news = GameObject::Find("Modal_NotificationList");
      for (const Ref<Text>& title : news->GetComponentsInChildren<Text>()) {
        if (title->gameObject()->name == "TitleInfo" && !title->text.empty())
          EXPECT_FALSE(IsAscii(title->text)) << "the news speaks English: " << title->text;
      }
    }
    driver.Tap("Modal_NotificationList/SiteTab");
    Look("links", 0.5f);
    Dismiss("Modal_NotificationList", "Close");
  }

  /// The title of a device whose login the server answers with `status`, and what its tap opens.
  void LookAtTheLoginAnswered(AppStatus status, const char* key, const std::string& what) {
    server.Recover();
    server.Fail("user/login", Fault::Status(status), TestServer::kAlways);
    Relaunch();
    OnNewDevice();
    ReachTitle(SampleAccount::Veteran());
    WaitForButtons();
    driver.Tap("GameStart");
    WaitForText(key);
    Look(what);
  }
};

TEST_P(TitleShapeTest, TheTitleItsMenusTheTransferAndTheServersNoticesReadInEachLanguage) {
  const std::string code = SetUpTwoDevices();
  for (const char* key :
       {"TITLE_TOUCHSCREEN", "TITLE_INHERIT", "TITLE_NEWS", "TITLE_SUPPORT", "TITLE_MOVIE"}) {
    EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get(key)))) << key;
  }
  for (const char* button : {"Inherit", "News", "Support", "Movie"}) {
    EXPECT_TRUE(driver.IsTappable(button)) << button;
  }
  Look("title");
  LookAtTheSupportMenu();
  LookAtTheTransfer(code);
  LookAtTheNews();
  LookAtTheLoginAnswered(AppStatus::Maintenance, "MODAL_MAINTENANCES_MSG", "maintenance");
  // The player is on the title already: the button restarts the game, and says so.
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("NETWORK_00007"))))
      << "the maintenance dialog offers to go to the title";
  EXPECT_TRUE(driver.IsTappable(ByText(LocalizeManager::Get("MODAL_MAINTENANCES_BUTTON"))));
  LookAtTheLoginAnswered(AppStatus::AppUpdate, "NETWORK_00012", "update");
}

TEST_P(TitleShapeTest, ANewPlayersTermsLanguageNameAndBirthdayReadInEachLanguage) {
  ReachTitle(SampleAccount::New());
  driver.Tap("GameStart");
  WaitForDialog("Modal_TermsOfService/Ok");
  Look("terms");
  // The terms are published in English and Japanese only: a Chinese or Korean player reads the
  // English ones, which this look would take for texts left untranslated.
  const bool isJapanese = GetParam().language == TAVRO::Network::LanguageId::Japanese;
  if (isJapanese || GetParam().language == TAVRO::Network::LanguageId::English) {
    TapText("TITLE_MODAL_TOS_TOSBUTTON_TEXT");
    WaitForDialog("Modal_WebView/Card/Close");
    driver.WaitUntilGone("Modal_WebView/Card/PageArea/Column/Loading");
    EXPECT_TRUE(driver.IsVisible(ByText(isJapanese ? "利用規約" : "Terms of Use")));
    Look("terms_document", 0.5f);
    Dismiss("Modal_WebView", "Card/Close");
  }
  driver.Tap("Modal_TermsOfService/No");
  WaitForText("TITLE_MODAL_DISAGREE_TEXT");
  Look("disagree");
  TapText("TITLE_MODAL_DISAGREE_CANCEL");
  driver.WaitUntilGone(ByText(LocalizeManager::Get("TITLE_MODAL_DISAGREE_TEXT")));
  driver.Tap("Modal_TermsOfService/Ok");
  // The dialog's rows are named for the languages in English, Traditional Chinese as "Chinese".
  const std::string language = GetParam().language == TAVRO::Network::LanguageId::ChineseTraditional
                                   ? "Chinese"
                                   : EnumName(GetParam().language);
  WaitForDialog("Modal_Language/" + language);
  Look("first_language", 0, kLanguagesOwnNames);
  driver.Tap("Modal_Language/" + language);
  driver.WaitFor("NameEdit/NameField");
  Look("name", 0.6f);
  driver.Tap("NameEdit/Ok");
  WaitForText("TITLE_NAME_NOBIRTH_TEXT");
  Look("no_birthday");
  Dismiss("Modal_Common_S", "Positive");
  driver.Tap("Month");
  Look("months", 0.3f);
  driver.Back();
  Choose("Month", "3");
  Choose("Day", "3");
  Look("birthday");
  driver.Tap("NameEdit/Ok");
  WaitForDialog("Modal_Common_S/Positive");
  Look("name_confirm");
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("TITLE_NAME_CONFIRM_TEXT"))));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleShapeTest, ::testing::ValuesIn(EveryLanguageAndShape()),
                         ShapeName);

}  // namespace
}  // namespace TitleShapeTest
