/*
 * Opens the movie skip, cache clear, level-up and item detail dialogs on a staged engine and
 * closes them with taps and the back key. Apart from the cache clear, which ends in a change of
 * scene, a test holds a Ref to its dialog and waits until that Ref turns false, the sign that the
 * dialog is gone. Callbacks count into locals captured by reference, so the counts are read only
 * after that wait.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "content/movie/movie_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/languages.h"
#include "tests/support/text_fit.h"
#include "ui_common/modal/modal_cache_clear.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/modal_movie_skip.h"
#include "ui_common/modal/modal_player_lv_up.h"

namespace {

using TAVRO::Modal::ModalCacheClear;
using TAVRO::Modal::ModalCommon;
using TAVRO::Modal::ModalManager;
using TAVRO::Modal::ModalMovieSkip;

// gtest builds a new fixture for each test, so the stage and the localized texts are set up afresh
// every time.
class SmallDialogsTest : public EngineTest {
 protected:
  SmallDialogsTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
  }
};

TEST_F(SmallDialogsTest, TheMovieSkipShowsTheTimeLeftAndTheBackKeyCancels) {
  // Minutes and seconds are padded to two digits: 125 s is 2 * 60 + 5, hence 02:05, while 59 s
  // stays under a minute.
  EXPECT_EQ(ModalMovieSkip::FormatRemainingTime(125), "02:05");
  EXPECT_EQ(ModalMovieSkip::FormatRemainingTime(59), "00:59");
  int cancelled = 0;
  int skipped = 0;
  // The first action is the cancel and the second the skip; the back key must reach the first
  // alone.
  const Ref<ModalCommon> dialog = ModalManager::OpenMovieSkipModal(
      125, {kNoOwner, [&cancelled] { ++cancelled; }}, {kNoOwner, [&skipped] { ++skipped; }});
  ASSERT_TRUE(dialog);
  EXPECT_THAT(Find<Text>("textTime")->text, testing::HasSubstr("02:05"));
  driver.Frames(30);
  Shot("movie_skip");
  driver.Back();
  driver.WaitUntil([&] { return !dialog; });
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(skipped, 0);
}

TEST_F(SmallDialogsTest, ACacheClearWaitsItsTurnKeepsTheTextsAndRestarts) {
  const Path cache(AssetBundles::Manager::AssetSavePath());
  // Three bundles in separate folders: the localize one must survive the clear, the card and still
  // ones must go.
  for (const char* file : {"localize/localize", "card/card_001", "still/still_001_0"}) {
    std::filesystem::create_directories((cache / file).parent_path());
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // dialog opens.
    std::ofstream(cache / file) << "bundle";
  }
  const Path movie(OrbisUtil::LocalConfig::GetLocalPath("http://content/movie/CardMovie_c016.mp4"));
  std::filesystem::create_directories(movie.parent_path());
  std::ofstream(movie) << "movie";
  ModalCacheClear::Open("Clear cache", "Delete the downloads?", "Cancel", "Clear", nullptr, false);
  // Set before the tap: while the flag is on, a confirmed clear must hold off, and the card file
  // still there a second later shows that it does.
  ModalCacheClear::SetIsClearCacheWait(true);
  driver.Frames(30);
  driver.Tap("Positive");
  driver.Seconds(1);
  EXPECT_TRUE(std::filesystem::exists(cache / "card/card_001"));
  // The back key is stopped from the confirmation to the restart.
  const int before = static_cast<int>(TAVRO::BackButtonManager::backActions().size());
  // This action fails the test if it ever runs, so the key press below proves that BackStop holds
  // the key back.
  TAVRO::BackButtonManager::SetBackAction({kNoOwner, [] { FAIL() << "the back key ran"; }});
  TAVRO::BackButtonManager::BackStop(true);
  driver.Back();

  // Dropping the flag lets the clear go on. The completion dialog is taken as the sign that the
  // deleting is over, so the files are checked only after it.
  ModalCacheClear::SetIsClearCacheWait(false);
  driver.WaitUntil([] { return ModalManager::IsOpen<ModalCommon>(); }, "the completion dialog");
  EXPECT_TRUE(std::filesystem::exists(cache / "localize/localize"));
  EXPECT_FALSE(std::filesystem::exists(cache / "card/card_001"));
  EXPECT_FALSE(std::filesystem::exists(cache / "still/still_001_0"));
  EXPECT_FALSE(std::filesystem::exists(movie));
  // Cuts the list back to its earlier length, which takes the failing action off before the
  // completion dialog is answered.
  TAVRO::BackButtonManager::backActions().resize(before);
  driver.Frames(30);
  driver.Tap("Positive");
  driver.WaitUntil(
      [] { return OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneRoot; });
}

TEST_F(SmallDialogsTest, ALevelUpClosesOnceHoweverOftenItIsAskedTo) {
  using User = TAVRO::Network::Response::User::List;
  // The maximum AP goes from 60 to 61, which brings up MaxUp; the second dialog below gets equal
  // values and must not show it.
  const auto before = MakeShared<User>(User{.name = "Robin", .level = 11, .max_ap = 60});
  const auto after = MakeShared<User>(User{.name = "Robin", .level = 12, .max_ap = 61});
  int finished = 0;
  const auto dialog = TAVRO::Modal::ModalPlayerLvUp::CreatePlayerLvUp(before);
  dialog->Init(before, after, {kNoOwner, [&finished] { ++finished; }});
  driver.Frames(30);
  EXPECT_TRUE(GameObject::Find("MaxUp"));
  EXPECT_EQ(Find<Text>("textApMaxAfterNum")->text, "61");
  Shot("player_level_up");
  // Two taps and a back press ask three times for the close, yet the finish action must run once.
  driver.Tap("Shade");
  driver.Tap("Shade");
  driver.Back();
  driver.WaitUntil([&] { return !dialog; });
  EXPECT_EQ(finished, 1);

  const auto same = TAVRO::Modal::ModalPlayerLvUp::CreatePlayerLvUp(after);
  // No finish action is passed here, so the dialog must also close without one.
  same->Init(after, after);
  driver.Frames(2);
  EXPECT_FALSE(GameObject::Find("MaxUp"));
  driver.Back();
  driver.WaitUntil([&] { return !same; });
}

// Filled by id, the details show the sample item whatever the id: its picture, not the placeholder.
TEST_F(SmallDialogsTest, TheItemDetailsFilledByAnIdShowTheSampleItem) {
  const Ref<TAVRO::Modal::ModalDetailItem> dialog =
      Instantiate(Resources::Require<GameObject>("Modal/Modal_Details_Item"))
          ->GetComponent<TAVRO::Modal::ModalDetailItem>();
  dialog->Initialize(12345);
  driver.Frames(30);
  EXPECT_TRUE(driver.IsVisible(ByText("テスト用報酬アイテム")));
  EXPECT_TRUE(driver.IsVisible(ByText("報酬アイテムの説明文のテスト")));
  EXPECT_TRUE(Find<RawImage>("imageItemIcon")->texture);
  EXPECT_FALSE(driver.IsVisible("imageItemIconDefault"));
  Shot("item_detail_sample");
  driver.Back();
  driver.WaitUntil([&] { return !dialog; });
}

// The burst's greeting stands on one line in every language, the dialog's texts in their boxes.
TEST_F(SmallDialogsTest, TheLevelUpGreetingFitsOnOneLineInEveryLanguage) {
  using User = TAVRO::Network::Response::User::List;
  const auto before = MakeShared<User>(User{.name = "Robin", .level = 11, .max_ap = 60});
  const auto after = MakeShared<User>(User{.name = "Robin", .level = 12, .max_ap = 61});
  for (const GameLanguage& played : kGameLanguages) {
    PlayIn(played);
    const auto language = played.id;
    const auto dialog = TAVRO::Modal::ModalPlayerLvUp::CreatePlayerLvUp(before);
    dialog->Init(before, after);
    driver.Frames(30);
    Shot(fmt::format("player_level_up_{}", EnumName(language)));
    EXPECT_EQ(Find<Text>("levelUpText")->layout().lines.size(), 1u) << EnumName(language);
    // Measured while the dialog is still up. The language goes into the message because the loop
    // carries on after a failure.
    EXPECT_THAT(TextsOutOfTheirBoxes(), testing::IsEmpty()) << EnumName(language);
    driver.Back();
    // The old dialog has to be gone before the next round, or Find could meet its levelUpText
    // instead of the new one.
    driver.WaitUntil([&] { return !dialog; });
  }
  PlayIn(kGameLanguages[0]);
}

}  // namespace
