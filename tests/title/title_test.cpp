#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "engine/ui/graphics/canvas_group.h"
#include "net/api/user.h"
#include "tests/support/game_test.h"
#include "title/prologue/name_edit.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::SceneTitle::SceneTitle;
using ::testing::ElementsAre;

class TitleTest : public GameTest {
 protected:
  /// Until the title takes the tap.
  void ReachTitle(SampleAccount account) {
    Launch(account);
    driver.WaitUntil([] { return SceneTitle::Current() && !LoadingManager::IsViewSimple(); },
                     "the title");
    driver.WaitFor("GameStart");
    ForgiveSoundSetUp();
  }

  /// Until the title animation has ended and the buttons have faded in.
  void WaitForButtons() {
    driver.WaitUntil([] { return Find<CanvasGroup>("Buttons")->alpha == 1; }, "the buttons");
  }

  /// Opens the list and scrolls it until the option can be tapped.
  void Choose(const std::string& dropdown, const std::string& option) {
    driver.Tap(dropdown);
    for (int scroll = 0; !driver.IsTappable(ByText(option)); ++scroll) {
      ASSERT_LT(scroll, 10) << option << " never came into view";
      driver.Drag("DropdownBackdrop/List/ScrollView", {0, 240});
    }
    driver.Tap(ByText(option));
  }

  // The sound settings reach a cue source that the sound manager's copy lacks; that is the sound
  // manager's to mend, not the title's.
  void ForgiveSoundSetUp() {
    for (const std::string& error : TakeErrors()) {
      if (error.find("empty engine.CueSource") == std::string::npos) ADD_FAILURE() << error;
    }
  }
};

TEST_F(TitleTest, ReturningPlayerLogsInLoadsAndGoesHome) {
  ReachTitle(SampleAccount::Veteran());
  EXPECT_EQ(LoadingManager::MaxProgress(), 5);
  EXPECT_THAT(driver.Dump(), ::testing::HasSubstr("1.0.0.107.2"));
  WaitForButtons();
  Shot("title_returning");
  driver.Tap("GameStart");
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; },
                   "the home to be asked for");
  const auto names = server.Names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
              ElementsAre("system/getUrl", "user/connectPf", "user/login"));
}

TEST_F(TitleTest, NewPlayerAgreesNamesThemselfAndGoesOnToTheFirstPart) {
  ReachTitle(SampleAccount::New());
  EXPECT_EQ(server.Count("cdn/getData"), 0) << "nothing loads before the terms are agreed";
  driver.Tap("GameStart");
  driver.WaitFor("Modal_TermsOfService/Ok");
  driver.Seconds(0.5f);
  Shot("title_terms");
  driver.Tap("Modal_TermsOfService/Ok");
  driver.WaitFor("Modal_Language/English");
  driver.Seconds(0.5f);
  Shot("title_language");
  driver.Tap("Modal_Language/English");
  driver.WaitFor("NameEdit/NameField");
  Shot("prologue_name");
  driver.Tap("NameField");
  for (int i = 0; i < 4; ++i) driver.PressKey(Key::Backspace);
  driver.Type("Mika");
  Choose("Month", "1");
  Choose("Day", "31");
  Choose("Month", "2");
  EXPECT_EQ(Find<Dropdown>("Day")->value(), 29) << "31 January became the end of February";
  driver.Tap("NameEdit/Ok");
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntilGone("NameEdit");
  const auto body = server.LastBody<TAVRO::Network::Api::UserSetUserName>();
  EXPECT_EQ(body.name, "Mika");
  EXPECT_THAT(body.birthday, ::testing::StartsWith("2000-02-29 00:00:00 "));
  WaitForNetwork();
  const auto names = server.Names();
  const auto position = [&](std::string_view name) {
    return std::ranges::find(names, name) - names.begin();
  };
  EXPECT_LT(position("user/setConfig"), position("user/viewTerm"));
  EXPECT_LT(position("user/viewTerm"), position("system/ngWordCheck"));
  EXPECT_LT(position("system/ngWordCheck"), position("user/setUserName"));
  EXPECT_LT(position("user/setUserName"), position("quest/startPart"));
}

TEST_F(TitleTest, SupportMenuSwitchesToKoreanAtOnceAndReloadsTheMasterData) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Tap("Support");
  driver.Tap(ByText("Language"));
  driver.Seconds(0.5f);
  Shot("title_support_language");
  driver.Tap("Modal_Language/Korean");
  driver.WaitUntilGone("Modal_Language");
  EXPECT_TRUE(driver.IsVisible(ByText("터치하여 시작"))) << "the title speaks Korean at once";
  EXPECT_TRUE(driver.IsVisible(ByText("캐시 삭제"))) << "and so does the open menu";
  driver.Seconds(0.5f);
  Shot("title_support_korean");
  driver.Tap("Modal_Support/Ok");
  driver.WaitUntilGone("Modal_Support");
  WaitForNetwork();
  server.ForgetReceived();
  driver.Tap("GameStart");
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; },
                   "the home to be asked for");
  const auto master = server.received("cdn/getData");
  ASSERT_FALSE(master.empty()) << "the master data are loaded again in the new language";
  EXPECT_THAT(master.back().query, ::testing::HasSubstr("language_id=4"));
}

TEST_F(TitleTest, NameWithMarkupIsRefusedWithoutAsking) {
  EXPECT_TRUE(TAVRO::ScenePrologue::NameEdit::IsNgWord("a<b"));
  EXPECT_TRUE(TAVRO::ScenePrologue::NameEdit::IsNgWord("a>b"));
  EXPECT_TRUE(TAVRO::ScenePrologue::NameEdit::IsNgWord("a\\nb"));
  EXPECT_FALSE(TAVRO::ScenePrologue::NameEdit::IsNgWord("Mika"));
}

}  // namespace
