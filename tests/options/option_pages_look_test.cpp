// The settings' pages and dialogs past the menu, looked at in each window shape and its language:
// every text inside its box and, in the English game, no Japanese left standing.
#include <gmock/gmock.h>

#include <tuple>

#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "options/entry.h"
#include "tests/home/home_test.h"
#include "tests/support/screen_shape.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"
#include "tests/support/text_fit.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::LanguageId;

class OptionPagesLookTest : public HomeTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    ScreenShape::Reset();
    HomeTest::TearDown();
  }

  void OpenSettings() {
    GetParam().Apply();
    ReachHome();
    WaitForSilence();
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor("UserProfile");
    driver.Frames(30);
  }
  /// Opens a page of the menu by its button and lets it slide in.
  void OpenPage(const char* button) {
    driver.Tap(button);
    driver.Seconds(1);
  }
  void WaitForDialog(const std::string& path) {
    driver.WaitFor(path);
    driver.Seconds(0.5f);
  }
  /// Until the lesson's page shows its picture rather than the hourglass.
  void WaitForLessonPicture() {
    driver.WaitUntilGone("Modal_Tutorial/Card/PictureFrame/Waiting");
    driver.Seconds(0.5f);
  }
  /// Until the dialogs have settled and the screen takes touch again.
  void WaitForStill() {
    driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                     "the dialogs to settle");
    driver.Seconds(0.5f);
  }

  /// Takes the screen's picture and checks what it shows, letting `own` words off the other
  /// language's check.
  void Look(const std::string& name, OwnLanguageTexts own = {}) {
    Shot(fmt::format("option_{}_{}", name, GetParam().Name()));
    for (const char* root : {"Option", "TitleCanvas"}) {
      if (const Ref<GameObject> shown = GameObject::Find(root))
        EXPECT_THAT(TextsOutOfTheirBoxes(*shown), testing::IsEmpty()) << name;
    }
    const Ref<GameObject> dialogs = TAVRO::Modal::ModalManager::Instance()->gameObject();
    EXPECT_THAT(TextsOutOfTheirBoxes(*dialogs), testing::IsEmpty()) << name;
    ExpectTheScreenSpeaksItsLanguage(GetParam(), name, driver.Dump(), own);
  }
  static Ref<InputField> Field(std::string_view path) {
    const size_t slash = path.find('/');
    return GameObject::Find(path.substr(0, slash))
        ->transform()
        ->Find(path.substr(slash + 1))
        ->GetComponent<InputField>();
  }
  void TapText(const char* key) { driver.Tap(ByText(LocalizeManager::Get(key))); }

  /// The page of `view`, from its part `top`'s upper edge to `bottom`'s lower one, stands in the
  /// middle of the room under the title bar, leaving no band of it empty at any shape.
  static void ExpectThePageInTheMiddle(const char* view, const char* top, const char* bottom) {
    constexpr float kLeeway = 0.05f;  // of the room, for rounding and a page's own margins
    const Ref<Transform> page = GameObject::Find(view)->transform();
    const float roomTop = engine::ScreenRect(*GameObject::Find("TitleBar")->transform()).y;
    const float above = roomTop - engine::ScreenRect(*page->Find(top)).max().y;
    const float below = engine::ScreenRect(*page->Find(bottom)).y;
    EXPECT_NEAR(above, below, kLeeway * roomTop) << view << " is off the middle";
  }
};

TEST_P(OptionPagesLookTest, TheMenuAndEachTabOfTheSystemView) {
  OpenSettings();
  Look("top");
  OpenPage("System");
  Look("sound");
  ExpectThePageInTheMiddle("SystemView", "Tabs", "Sound");
  for (const auto [tab, name, panel] : {std::tuple{"PerformanceTab", "performance", "Performance"},
                                        {"BattleTab", "battle", "Battle"}}) {
    driver.Tap(tab);
    driver.Seconds(0.5f);
    Look(name);
    ExpectThePageInTheMiddle("SystemView", "Tabs", panel);
  }
}

// The sound dialog that the stories and the dates open over themselves.
TEST_P(OptionPagesLookTest, TheSoundDialog) {
  OpenSettings();
  const Coroutine closing = Start(TAVRO::Option::OpenSoundModal());
  driver.WaitFor("Decide");
  driver.Seconds(0.5f);
  Look("sound_dialog");
  driver.Back();
  driver.WaitUntil([&] { return !closing.IsRunning(); }, "the dialog to close");
}

TEST_P(OptionPagesLookTest, TheProfileAndItsNameAndIntroductionDialogs) {
  OpenSettings();
  OpenPage("UserProfile");
  Look("profile");
  ExpectThePageInTheMiddle("UserProfileView", "Notebook", "Notebook");
  driver.Tap("NameRow/NameEdit");
  WaitForDialog("ModalNameEdit/Card/Field");
  Look("name_edit");
  driver.Tap("ModalNameEdit/Card/Cancel");
  WaitForStill();
  driver.Tap("Introduction/IntroEdit");
  WaitForDialog("ModalIntroductionEdit/Card/Field");
  Look("introduction_edit");
}

TEST_P(OptionPagesLookTest, TheTransfersLessonOnTheFirstVisit) {
  OpenSettings();
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Takeover,
                                                    TAVRO::Tutorial::TutorialStep::Start, false);
  driver.Tap("Inherit");
  driver.WaitFor("Modal_Tutorial/Card/Close");
  WaitForLessonPicture();
  Look("transfer_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  WaitForLessonPicture();
  Look("transfer_lesson_second_page");
}

TEST_P(OptionPagesLookTest, TheTransferCodeItsPasswordAndItsDialogs) {
  OpenSettings();
  OpenPage("Inherit");
  Look("inherit");
  ExpectThePageInTheMiddle("InheritView", "Card", "Card");
  driver.Tap("Password1/Field");
  driver.Type("abcde");
  driver.Tap("Password2/Field");
  driver.Type("abcdf");
  driver.Tap("Password1/Field");
  EXPECT_THAT(TextsHardToRead(GameObject::Find("InheritView")->transform()), testing::IsEmpty());
  driver.Tap("InheritOk");
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_INHERIT_FAILEDMODAL_TEXT1")));
  driver.Seconds(0.5f);
  Look("inherit_mismatch");
  TapText("OPTION_INHERIT_FAILEDMODAL_BUTTON");
  WaitForStill();
  for (const char* field : {"Password1/Field", "Password2/Field"}) {
    Field(field)->SetText("");
    driver.Tap(field);
    driver.Type("Lune2030");
  }
  driver.Tap("Password1/Field");  // leaving the second entry is what the OK button hears of
  driver.Tap("InheritOk");
  WaitForDialog("ModalInheriting/Card/Close");
  Look("inherit_done");
}

// The English game offers a sign-in that this computer cannot give; the others link the local
// sign-in, and take the link back.
TEST_P(OptionPagesLookTest, LinkingAnAccountAndTakingTheLinkBack) {
  OpenSettings();
  OpenPage("Inherit");
  const bool english = GetParam().language == LanguageId::English;
  const char* button = english ? "LinkEn" : "Link";
  const Ref<Text> label =
      GameObject::Find(button)->transform()->Find("Label")->GetComponent<Text>();
  EXPECT_EQ(label->layout().lines.size(), 1u) << "the linked mark would stand on a second line";
  driver.Tap(button);
  WaitForNetwork();
  WaitForStill();
  Look("linked");
  if (english) return;
  EXPECT_TRUE(driver.IsVisible("Link/Linked"));
  driver.Tap("Link");
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_INHERIT_CANCELMODAL_OK")));
  driver.Seconds(0.5f);
  Look("unlink_confirm");
  TapText("OPTION_INHERIT_CANCELMODAL_OK");
  WaitForNetwork();
  WaitForStill();
  Look("unlinked");
}

// The font is named as its makers name it.
constexpr std::string_view kFontName[] = {"Noto Sans CJK"};

TEST_P(OptionPagesLookTest, TheLanguageChoiceAndItsConfirm) {
  OpenSettings();
  OpenPage("System");
  driver.Tap("LanguageTab");
  driver.Seconds(0.5f);
  Look("language", kLanguagesOwnNames);
  const char* other = GetParam().language == LanguageId::Japanese ? "English" : "Japanese";
  driver.Tap(other);
  WaitForDialog("Negative");
  Look("language_confirm", kLanguagesOwnNames);
}

TEST_P(OptionPagesLookTest, TheNoticesAndTheDownloads) {
  OpenSettings();
  OpenPage("Notification");
  Look("notifications");
  ExpectThePageInTheMiddle("NotificationView", "Card", "Card");
  driver.Back();
  driver.Seconds(1);
  OpenPage("Download");
  Look("download");
  ExpectThePageInTheMiddle("DownloadView", "Card", "Card");
  EXPECT_THAT(TextsHardToRead(GameObject::Find("DownloadView")->transform()), testing::IsEmpty());
}

TEST_P(OptionPagesLookTest, TheHelpTheContactsTheTermsTheCreditsAndTheCacheConfirm) {
  OpenSettings();
  OpenPage("Help");
  Look("help");
  driver.Back();
  WaitForStill();
  OpenPage("ContactUs");
  Look("contact");
  driver.Back();
  WaitForStill();
  OpenPage("Other");
  Look("other");
  TapText("OPTION_OTHER_TERMOFUSE");
  WaitForDialog("Modal_WebView/Card/Close");
  driver.WaitUntilGone("Modal_WebView/Card/PageArea/Column/Loading");
  Look("terms");
  driver.Back();
  WaitForStill();
  TapText("OPTION_CREDIT_TITLE");
  WaitForDialog("ModalCredit/Card/Close");
  Look("credits", kFontName);
  driver.Back();
  WaitForStill();
  driver.Back();
  WaitForStill();
  OpenPage("ClearCache");
  Look("cache_clear");
}

// The code issued above is entered on another device's title.
TEST_P(OptionPagesLookTest, EnteringACodeOnTheTitle) {
  GetParam().Apply();
  ReachTitle();
  driver.Tap("Inherit");
  driver.Seconds(0.5f);
  Look("title_inherit");
  TapText("TITLE_INHERIT_PASS");
  WaitForDialog("IdField");
  Look("title_code");
}

INSTANTIATE_TEST_SUITE_P(Shapes, OptionPagesLookTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
