// Every voice channel has a vowel analyser: the sung vowels on channel 1 open their own mouth
// shape the widest, the other channels stay shut, silence gives nothing, and an analyser whose
// channel is gone reads silence.
#include <gmock/gmock.h>

#include <cmath>

#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/sound_source.h"
#include "engine/audio/vowel_analyser.h"
#include "tests/support/engine_test.h"

namespace {

// Plays vowel cues on one voice channel and reads five mouth amounts from an analyser attached to
// each channel's source. Setup has a fixed order: the sound manager is shown, the cue sheet is
// loaded on the speaking channel, and then the analysers are attached. Readings are taken after a
// set number of frames, since playback has to start or die away first. The later tests remove the
// channel, and then the whole client, while the analysers live on.
constexpr int kSpeaker = 1;

// The order must match the vowels list in the first test, where the index of the largest amount is
// compared with the index of the cue.
std::array<float, 5> Amounts(const VowelAmounts& amounts) {
  return {amounts.a, amounts.i, amounts.u, amounts.e, amounts.o};
}

class LipSyncTest : public EngineTest {
 protected:
  void SetUp() override {
    manager_ = Show("Sound/CRISoundManager");
    CRISoundManager::LoadQueSheet("Vowels", CRISoundManager::GetVoice(kSpeaker));
    driver.WaitUntil([] {
      const Ref<CueSheet> sheet = CRISoundManager::GetVoice(kSpeaker)->GetCurrentCueSheet();
      return sheet && !sheet->IsLoading();
    });
    for (int channel = 0; channel < CRISoundManager::VoiceNum(); ++channel) {
      // Held by pointer, so an analyser keeps its address when the vector grows after it was
      // attached.
      lips_.push_back(std::make_unique<VowelAnalyser>(48000));
      lips_.back()->Attach(*CRISoundManager::GetVoice(channel)->Source());
    }
  }

  /// Runs frames, failing on any amount out of 0..1 or not a number.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      driver.Frames(1);
      for (const auto& lips : lips_) {
        for (const float amount : Amounts(lips->GetInfo())) {
          // Not-a-number fails both comparisons. A failed ASSERT leaves only this helper, so the
          // calling test still runs on.
          ASSERT_TRUE(amount >= 0 && amount <= 1) << amount;
        }
      }
    }
  }

  Ref<GameObject> manager_;
  std::vector<std::unique_ptr<VowelAnalyser>> lips_;
};

TEST_F(LipSyncTest, TheVowelSungOnAChannelIsTheOneItsAnalyserHears) {
  const char* const vowels[] = {"vowel_a", "vowel_i", "vowel_u", "vowel_e", "vowel_o"};
  const Ref<SoundSource> voice = CRISoundManager::GetVoice(kSpeaker);
  for (int v = 0; v < 5; ++v) {
    const int playback = voice->Play(vowels[v]);
    // No frame has run since Play, so the cue is still preparing; it must be playing 12 frames
    // later.
    EXPECT_EQ(static_cast<int>(voice->GetPlayback(playback).status()), 1) << "preparing";
    Frames(12);
    EXPECT_EQ(static_cast<int>(voice->GetPlayback(playback).status()), 2) << "playing";
    const std::array<float, 5> heard = Amounts(lips_[kSpeaker]->GetInfo());
    EXPECT_EQ(std::ranges::max_element(heard) - heard.begin(), v) << vowels[v];
    EXPECT_GT(heard[v], 0.5f) << vowels[v];
    for (const float amount : Amounts(lips_[0]->GetInfo())) EXPECT_EQ(amount, 0) << "channel 0";
    // Each vowel is stopped and left to die away, so nothing of it counts in the next one's
    // reading.
    voice->StopAll();
    Frames(6);
    for (const float amount : Amounts(lips_[kSpeaker]->GetInfo()))
      EXPECT_EQ(amount, 0) << "silence after " << vowels[v];
  }
}

TEST_F(LipSyncTest, AnAnalyserWhoseChannelIsGoneHearsSilence) {
  const Ref<SoundSource> voice = CRISoundManager::GetVoice(kSpeaker);
  voice->Play("vowel_a");
  Frames(12);
  EXPECT_GT(lips_[kSpeaker]->GetInfo().a, 0);
  // The voice channel goes with the manager, while the analyser belongs to the fixture and stays.
  Destroy(manager_);
  Frames(6);
  EXPECT_FALSE(lips_[kSpeaker]->isAttached());
  for (const float amount : Amounts(lips_[kSpeaker]->GetInfo())) EXPECT_EQ(amount, 0);
  // Detaching an analyser that is already detached must leave it reading zero.
  lips_[kSpeaker]->Detach();
  EXPECT_EQ(lips_[kSpeaker]->GetInfo().a, 0);
}

TEST_F(LipSyncTest, AnAnalyserThatOutlivesTheMixerReadsSilenceAndEndsSafely) {
  CRISoundManager::GetVoice(kSpeaker)->Play("vowel_o");
  Frames(12);
  EXPECT_GT(lips_[kSpeaker]->GetInfo().o, 0);
  // The client ends: its channels and the mixer go, the process-wide analysers stay.
  Relaunch();
  EXPECT_FALSE(lips_[kSpeaker]->isAttached());
  for (const float amount : Amounts(lips_[kSpeaker]->GetInfo())) EXPECT_EQ(amount, 0);
  // Ends the analysers inside the test, after the mixer has gone, instead of leaving it to the
  // fixture's destruction.
  lips_.clear();
}

}  // namespace
