#include <gmock/gmock.h>

#include <chrono>

#include "engine/video/video_player.h"
#include "tests/support/engine_test.h"

namespace {

using engine::TextTrack;
using engine::VideoPlayer;

class TextTrackTest : public EngineTest {
 protected:
  /// The sample movie with subtitles in English and Japanese and a track that stands for none.
  Ref<VideoPlayer> Open(const std::string& name) {
    const Ref<VideoPlayer> player = GameObject::Create(name, Stage())->AddComponent<VideoPlayer>();
    player->Open((PackedDir() / "cdn/movie/subtitled.mp4").string());
    return player;
  }

  // A movie decodes at its own pace beside the stepped clock, so a wait is for the event however
  // many frames it takes; only a movie that never gets there fails.
  void FramesWhile(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (condition() && std::chrono::steady_clock::now() < deadline) host.RunFrame();
    ASSERT_FALSE(condition());
  }
};

TEST_F(TextTrackTest, TwoPlayersShowTheTracksTheyChooseAtTheirOwnVolume) {
  const Ref<VideoPlayer> first = Open("First");
  const Ref<VideoPlayer> second = Open("Second");
  first->SetVolume(0.3f);
  first->SetMute(true);
  EXPECT_THAT(first->textTracks(), testing::IsEmpty()) << "known once prepared";
  FramesWhile([&] { return !first->isPrepared() || !second->isPrepared(); });

  std::vector<std::string> languages;
  for (const TextTrack& track : first->textTracks()) {
    languages.push_back(track.language + (track.IsOff() ? " off" : ""));
  }
  EXPECT_THAT(languages, testing::ElementsAre("eng", "jpn", "roh off"));
  EXPECT_THAT(first->textTracks()[2].cues, testing::IsEmpty());
  EXPECT_EQ(first->selectedTextTrack(), 0) << "the first is chosen on opening";
  second->SelectTextTrack(1);
  first->Play();
  second->Play();
  driver.Seconds(0.5f);
  EXPECT_EQ(first->subtitle(), "Mind the gap.");
  EXPECT_EQ(second->subtitle(), "足元にご注意ください。");

  first->SelectTextTrack(2);
  EXPECT_EQ(first->subtitle(), "");
  second->SelectTextTrack(-1);
  EXPECT_EQ(second->subtitle(), "");
  second->SelectTextTrack(3);
  EXPECT_EQ(second->subtitle(), "") << "an index of no track chooses none";

  const Ref<engine::AudioSource> quiet = first->GetComponent<engine::AudioSource>();
  const Ref<engine::AudioSource> loud = second->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(quiet && loud) << "both movies have sound";
  EXPECT_FLOAT_EQ(quiet->volume, 0.3f);
  EXPECT_TRUE(quiet->mute);
  EXPECT_FLOAT_EQ(loud->volume, 1);
  EXPECT_FALSE(loud->mute);
  first->SetMute(false);
  EXPECT_FALSE(quiet->mute);
}

}  // namespace
