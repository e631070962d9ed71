/*
 * Walks a new player to the opening movie in two languages: the Japanese run shows subtitles and
 * can be skipped, the English one has none and plays to its end. Both go through the title's
 * dialogs with ReachMovie, which returns once the movie's backdrop is up, and both must arrive at
 * the name entry.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "engine/ui/text/text.h"
#include "tests/support/game_test.h"

namespace {

class PrologueMovieTest : public GameTest {
 protected:
  // A new player's way from the title to the opening movie, in `language`.
  void ReachMovie(const std::string& language) {
    Launch(SampleAccount::New());
    WaitForTitle();
    driver.Tap("GameStart");
    driver.Tap("Modal_TermsOfService/Ok");
    driver.Tap("Modal_Language/" + language);
    driver.WaitFor("FullScreenViewMedia/Backdrop");
  }

  static std::string Subtitle() {
    // While the subtitle object does not exist this gives an empty string, so a test can poll it
    // from the movie's first frame.
    const Ref<GameObject> line = GameObject::Find("subtitlesUGUI");
    return line ? line->GetComponent<Text>()->text : "";
  }
};

TEST_F(PrologueMovieTest, AJapanesePlayerReadsSubtitlesAndMaySkipToTheNameEntry) {
  ReachMovie("Japanese");
  driver.WaitUntil([] { return !Subtitle().empty(); }, "the first subtitle");
  EXPECT_THAT(Subtitle(), ::testing::HasSubstr("ヴェスパー"));
  Shot("prologue_movie_ja");
  driver.TapAt({960, 540});
  driver.WaitFor("Modal_Common_M/Positive");
  EXPECT_THAT(driver.Dump(),
              ::testing::HasSubstr(TAVRO::Localize::LocalizeManager::Get("MOVIE_SKIP_TEXT")));
  driver.Seconds(0.5f);
  Shot("prologue_movie_skip");
  driver.Tap("Modal_Common_M/Positive");
  driver.WaitFor("NameEdit/NameField");
  EXPECT_FALSE(GameObject::Find("FullScreenViewMedia"));
}

TEST_F(PrologueMovieTest, AnEnglishPlayerWatchesWithoutSubtitlesToTheEnd) {
  ReachMovie("English");
  driver.Seconds(2);
  EXPECT_EQ(Subtitle(), "");
  driver.WaitFor("NameEdit/NameField");
}

}  // namespace
