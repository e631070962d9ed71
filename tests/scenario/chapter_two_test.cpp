#include "content/sound/sound_manager.h"
#include "content/still/still_util.h"
#include "scenario/stage/item_window.h"
#include "tests/scenario/story_test.h"

namespace {

// The second chapter's opening: a silhouette with an aura, a picture window, a memory played
// from another script, and a still that acts.
TEST_F(StoryTest, TheSecondChapterShowsItsShadowItsLampAndItsMemory) {
  const auto setting = Play("main_02_01");
  ReadUntil("How lovely. How brief.");
  EXPECT_TRUE(GameObject::Find("AuraPurple"));
  EXPECT_TRUE(GameObject::Find("Direction14"));
  Shot("story_shadow_in_the_rain");
  ReadUntil("Nobody ever believes me");
  EXPECT_FALSE(GameObject::Find("AuraPurple"));
  // With neither parameter set, the lamp is not shown.
  ReadUntil("We will not speak of it tonight.");
  EXPECT_FALSE(GameObject::Find("ItemWindow"));
  ReadUntil("She taught me to trim a wick.");
  TapStory();
  const auto moviePlays = [] {
    const Ref<GameObject> movie = GameObject::Find("FullScreenViewMedia");
    return movie && movie->activeInHierarchy();
  };
  driver.WaitUntil(moviePlays, "the tram movie");
  driver.Seconds(1.5f);
  Shot("story_movie");
  driver.WaitUntil([&] { return !moviePlays(); }, "the movie to end");
  // The still speaks its line, and its mouth moves until both the voice and the line are done.
  // Both are watched from the voice's start: it runs by the device's clock, and a loaded machine
  // may end it before the line is typed whole.
  driver.WaitUntil(
      [] {
        return !::Sound::Manager::IsLoadVoice() && ::Sound::Manager::IsPlayVoice("vo001_adv0201");
      },
      "the still's voice");
  const auto mouthMoves = [&] {
    const auto chara = setting->moveStill ? setting->moveStill->chara : nullptr;
    const auto lips = chara ? chara->GetCurrent(0) : nullptr;
    return lips && !lips->name.empty();
  };
  EXPECT_TRUE(mouthMoves());
  ReadUntil("Two lamps burning.");
  Shot("story_second_still");
  WaitForPageEnd();
  driver.WaitUntil([&] { return !::Sound::Manager::isPlayVoice() && !mouthMoves(); },
                   "the still to fall silent");
  // Its next line comes with an act, and the same window.
  ReadUntil("And mind the wicks.");
  TapStory();
  WaitForEnd(setting);
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/end"), 1);
}

}  // namespace
