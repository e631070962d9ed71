/*
 * Checks effects, music and voices through the static calls of Manager and SePlayer while frames
 * are stepped by hand. Music is judged by the tracks found under the manager's instance: how many
 * there are, which Ids they carry and how loud they are. A sound that is not built in has to load
 * first, so the tests wait with FramesUntil until it plays before they start to measure a fade or
 * stop it.
 */
#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "tests/content/content_test.h"

namespace Sound {
namespace {

using TAVRO::Util::Sound::SeId;
using TAVRO::Util::Sound::SePlayer;

class SoundTest : public ContentTest {
 protected:
  SoundTest() { DownloadManifest(); }

  // The tracks are looked up afresh at each call, because fades add and remove them while frames
  // run.
  static std::vector<Ref<SoundObject>> Tracks() {
    std::vector<Ref<SoundObject>> tracks;
    for (const Ref<SoundObject>& sound :
         Manager::Instance()->GetComponentsInChildren<SoundObject>()) {
      if (sound->SoundType == SoundType::BGM) tracks.push_back(sound);
    }
    return tracks;
  }
  static Ref<SoundObject> Track(const std::string& id) {
    for (const Ref<SoundObject>& track : Tracks()) {
      if (track->Id == id) return track;
    }
    // No track with this Id gives null, so conditions that wait for one to appear test the track
    // before they ask whether it plays.
    return nullptr;
  }
  void FramesUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 600 && !condition(); ++frame) host.RunFrame();
    ASSERT_TRUE(condition());
  }
  /// Leaves "bgm001" on its way out towards "bgm002", once that has loaded.
  void FadeOutBgm001() {
    // The first track cuts in without a fade, so the drop in volume awaited below can only come
    // from the change to the second.
    Manager::PlayBGM("bgm001", BgmFadeType::CutInOut, 0);
    FramesUntil([] { return Track("bgm001") && Track("bgm001")->IsPlaying(); });
    Manager::PlayBGM("bgm002", BgmFadeType::FadeInOut, 2);
    FramesUntil([] { return Track("bgm001")->Volume() < 0.9f; });
  }
};

TEST_F(SoundTest, ATapSoundsInTheSameFrameWithoutADownload) {
  SePlayer::PlaySE(SeId::Select);
  // Asked before any frame has run, so a built-in effect must start inside the call itself.
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Select));
  EXPECT_TRUE(Manager::IsPlaySe("common001"));
  host.RunFrame();
  EXPECT_THAT(Fetched(), ::testing::IsEmpty());
}

TEST_F(SoundTest, AnEffectOutsideTheBuiltInOnesComesFromItsBundle) {
  SePlayer::PlaySE(SeId::PhoneCall, true);
  // The bundle is not there yet, so the effect starts some frames after the call.
  EXPECT_FALSE(Manager::IsPlaySe("menu053"));
  FramesUntil([] { return Manager::IsPlaySe("menu053"); });
  EXPECT_THAT(Fetched(), ::testing::ElementsAre("sound/se/menu053"));
  SePlayer::StopSE(SeId::PhoneCall);
  host.RunFrame();
  EXPECT_FALSE(Manager::IsPlaySe("menu053"));
}

TEST_F(SoundTest, MusicCrossFades) {
  Manager::PlayBGM("bgm001", BgmFadeType::CrossFade, 0);
  FramesUntil([] { return Track("bgm001") && Track("bgm001")->IsPlaying(); });
  Manager::PlayBGM("bgm002", BgmFadeType::CrossFade, 1);
  FramesUntil([] { return Track("bgm002") && Track("bgm002")->IsPlaying(); });
  // Halfway both sound, one on its way out and one on its way in.
  for (int frame = 0; frame < 20; ++frame) host.RunFrame();
  ASSERT_EQ(Tracks().size(), 2u);
  EXPECT_GT(Track("bgm001")->Volume(), 0);
  EXPECT_LT(Track("bgm001")->Volume(), 1);
  EXPECT_GT(Track("bgm002")->Volume(), 0);
  EXPECT_LT(Track("bgm002")->Volume(), 1);
  // The old track is removed once its fade has ended, which leaves the new one alone at the full
  // music volume.
  FramesUntil([] { return Tracks().size() == 1; });
  EXPECT_EQ(Manager::CurrentBgmId(), "bgm002");
  EXPECT_FLOAT_EQ(Track("bgm002")->Volume(), Manager::VolumeBGM());
}

TEST_F(SoundTest, TheMusicShowsItsSpectrumWithoutADevice) {
  Manager::PlayBGM("bgm001", BgmFadeType::CutInOut, 0);
  FramesUntil([] { return Track("bgm001") && Track("bgm001")->IsPlaying(); });
  std::vector<float> bins(engine::Spectrum::kMaxBins);
  Manager::CurrentBgmSource()->GetSpectrumData(bins, 0, engine::FFTWindow::BlackmanHarris);
  for (int frame = 0; frame < 30; ++frame) host.RunFrame();
  // This reading overwrites the first, so only the sound after thirty frames of play is judged.
  Manager::CurrentBgmSource()->GetSpectrumData(bins, 0, engine::FFTWindow::BlackmanHarris);
  EXPECT_GT(*std::ranges::max_element(bins), 1e-3f) << "the streamed music is heard headless";
}

TEST_F(SoundTest, PlayingTheSameTrackDuringItsStopKeepsIt) {
  Manager::PlayBGM("bgm003", BgmFadeType::CutInOut, 0);
  FramesUntil([] { return Track("bgm003") && Track("bgm003")->IsPlaying(); });
  Manager::StopBGM(1, false);
  for (int frame = 0; frame < 10; ++frame) host.RunFrame();
  Manager::PlayBGM("bgm003", BgmFadeType::CrossFade, 0);
  // These frames run on past the end of the stop, so a stop that was still pending would have
  // taken the track away by now.
  for (int frame = 0; frame < 120; ++frame) host.RunFrame();
  ASSERT_TRUE(Track("bgm003"));
  EXPECT_TRUE(Track("bgm003")->IsPlaying());
  EXPECT_FLOAT_EQ(Track("bgm003")->Volume(), Manager::VolumeBGM());
}

TEST_F(SoundTest, ACancelledCrossFadeLeavesNoTrackBehind) {
  Manager::PlayBGM("bgm001", BgmFadeType::CrossFade, 0);
  FramesUntil([] { return Track("bgm001") && Track("bgm001")->IsPlaying(); });
  Manager::PlayBGM("bgm002", BgmFadeType::CrossFade, 2);
  FramesUntil([] { return Track("bgm002") && Track("bgm002")->IsPlaying(); });
  // This request comes while two tracks are still fading into each other, so both of them have to
  // go and not just the newer one.
  Manager::PlayBGM("bgm003", BgmFadeType::CrossFade, 0.5f);
  FramesUntil([] { return Tracks().size() == 1 && Track("bgm003"); });
  // More frames follow after the count has reached one, to show that no leftover fade brings a
  // track back.
  for (int frame = 0; frame < 60; ++frame) host.RunFrame();
  EXPECT_EQ(Tracks().size(), 1u);
}

// A fade-out cut short by a request for the same track brings it back; one cut short by a request
// for another track goes on down while that one loads.
TEST_F(SoundTest, ATrackAskedForAgainDuringItsFadeOutComesBack) {
  FadeOutBgm001();
  Manager::PlayBGM("bgm001", BgmFadeType::FadeInOut, 2);
  for (int frame = 0; frame < 120; ++frame) host.RunFrame();
  ASSERT_TRUE(Track("bgm001"));
  EXPECT_TRUE(Track("bgm001")->IsPlaying());
  // The volume must climb all the way back, not merely stop falling where the fade was cut short.
  EXPECT_FLOAT_EQ(Track("bgm001")->Volume(), Manager::VolumeBGM());
}

TEST_F(SoundTest, AnotherTrackAskedForDuringAFadeOutLetsItFadeOn) {
  FadeOutBgm001();
  const Ref<SoundObject> track = Track("bgm001");
  float loudest = track->Volume();
  Manager::PlayBGM("bgm003", BgmFadeType::FadeInOut, 2);
  int frames = 0;
  // The loop ends when the object is gone or carries the next track's Id, so the new music's
  // volume is not held against the old.
  for (; frames < 600 && track && track->Id != "bgm003"; ++frames) {
    host.RunFrame();
    EXPECT_LE(track->Volume(), loudest) << "frame " << frames;
    // Each frame is compared with the one before it, so even a small rise in the middle of the
    // fade fails.
    loudest = track->Volume();
  }
  // More than one frame means that the old track really went on fading and was not cut off at
  // once.
  EXPECT_GT(frames, 1);
  FramesUntil([] { return Track("bgm003") && Track("bgm003")->IsPlaying(); });
}

TEST_F(SoundTest, AVoiceLoadsByIdAndCountsAsPlayingWhileItLoads) {
  Manager::PlayVoice("vo005_home001");
  EXPECT_TRUE(Manager::isPlayVoice());
  // While a voice loads the answer is yes for any id, even one that was not asked for. Its own id
  // is checked only after the load.
  EXPECT_TRUE(Manager::IsPlayVoice("another"));
  FramesUntil([] { return !Manager::IsLoadVoice(); });
  EXPECT_TRUE(Manager::IsPlayVoice("vo005_home001"));
  EXPECT_TRUE(Manager::CurrentVoiceSource());
  Manager::StopVoice();
  EXPECT_FALSE(Manager::isPlayVoice());
}

}  // namespace
}  // namespace Sound
