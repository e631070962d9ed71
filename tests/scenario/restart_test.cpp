#include "content/bundles/manager.h"
#include "content/sound/sound_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "tests/scenario/story_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;

// A restart at any point of a story takes the story down with it: nothing of it goes on over
// the title, neither its rows, nor its sounds, nor its downloads.
TEST_F(StoryTest, ARestartAtAnyPointOfAStoryLeavesNothingOfItBehind) {
  for (const float readFor : {0.0f, 1.5f, 4.0f, 8.0f}) {
    SCOPED_TRACE(fmt::format("after {} s", readFor));
    const auto setting = Play("main_02_01");
    for (float read = 0; read < readFor; read += 0.1f) {
      if (!Box()->IsMessaging) TapStory();
      driver.Seconds(0.1f);
    }
    SceneManager::Load(SceneId::SceneRoot);
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneTitle); }, "the title");
    WaitForNetwork();
    const int ends = server.Count("scenario/end");
    driver.Seconds(3);
    EXPECT_FALSE(GameObject::Find("AdvCoroutineManager"));
    EXPECT_FALSE(::Sound::Manager::IsPlaySe("menu057"));
    EXPECT_FALSE(::Sound::Manager::isPlayVoice());
    EXPECT_TRUE(EventSystemInstance::Enabled());
    WaitForNetwork();
    EXPECT_EQ(server.Count("scenario/end"), ends);
  }
}

// The story scene starts clear of the scenes before it: no notice toasts over the story, and
// nothing left in memory that the story does not load itself.
TEST_F(StoryTest, TheStorySceneStartsClearOfWhatCameBefore) {
  using TAVRO::SceneHome::UI::NoticeWid::NoticeWidManager;
  constexpr std::string_view kOtherBundle = "emote/chara006";
  const auto load = AssetBundles::Manager::LoadAsset(std::string(kOtherBundle), "");
  driver.WaitUntil([&] { return !load->KeepWaiting(); }, "a bundle of another scene");
  ASSERT_TRUE(AssetBundles::Manager::GetLoadedAssetbundle(std::string(kOtherBundle)));
  NoticeWidManager::SetEnableNoticeToast(true);
  const auto setting = Play("main_01_01");
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
  EXPECT_FALSE(AssetBundles::Manager::GetLoadedAssetbundle(std::string(kOtherBundle)));
  TapMenu("Skip");
  WaitForEnd(setting);
}

}  // namespace
