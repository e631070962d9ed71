/*
 * Drives the sound options dialog through simulated input and checks each change in up to three
 * places: the saved settings, the sound manager and the volume of the cue channels themselves. The
 * fixture sets up the stage and texts, opens the dialog as a coroutine and moves sliders by screen
 * position. The tests follow a change through Decide, through Reset and Back, and from a stored
 * value that falls between steps. The last one works on battle volume items directly, without the
 * dialog.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/sound_manager.h"
#include "core/input/back_button_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/graphics/screen_space.h"
#include "options/entry.h"
#include "options/sound/sound_modal.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Data::SaveData;

class SoundModalTest : public EngineTest {
 protected:
  SoundModalTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
  }

  void Open() {
    // The handle is kept because a test learns that the dialog has closed by waiting until this
    // coroutine stops running. The frames that follow let the dialog come up before rows are
    // looked up by name.
    closing = Start(TAVRO::Option::OpenSoundModal());
    driver.Frames(30);
  }

  static TAVRO::Data::UserData& settings() { return SaveData::Instance().userData; }
  Ref<Slider> SliderOf(const std::string& row) {
    return GameObject::Find(row)->transform()->Find("Volume")->GetComponent<Slider>();
  }
  /// Drags the row's slider to `step` of 10 and lets it go.
  void DragTo(const std::string& row, int step) {
    const Ref<Slider> slider = SliderOf(row);
    const Rect track = ScreenRect(*slider->transform());
    // The handle's travel stops short of both track ends, by 24 units for a track 360 wide, scaled
    // to the width on screen. Step 1 lies at the left margin and step 10 at the right, so step 7
    // is 6/9, or two thirds, of the way between them.
    const float margin = 24 * track.width / 360;
    const float x = track.x + margin + (track.width - 2 * margin) * (step - 1) / 9.0f;
    driver.Press(track.center());
    driver.MoveTo({x, track.center().y});
    driver.Release();
    driver.Frames(2);
  }

  // Reads the volume on the playing source itself, so a setting that was stored but never passed
  // on to the channel makes the check fail.
  static float CueVolume(const Ref<SoundSource>& channel) { return channel->Source()->volume; }

  Coroutine closing;
};

TEST_F(SoundModalTest, ASliderAppliesAtOnceAndOnlyDecideKeepsIt) {
  Open();
  // Decide cannot be tapped while nothing has changed.
  EXPECT_FALSE(driver.IsTappable("Decide"));
  DragTo("RowBGM", 7);
  EXPECT_FLOAT_EQ(settings().VolumeBGM(), 0.7f);
  EXPECT_FLOAT_EQ(Sound::Manager::VolumeBGM(), 0.7f);
  EXPECT_FLOAT_EQ(CueVolume(CRISoundManager::BGM()), 0.7f);
  EXPECT_TRUE(driver.IsVisible("RowBGM/textVolume"));
  EXPECT_EQ(GameObject::Find("RowBGM")->transform()->Find("textVolume")->GetComponent<Text>()->text,
            "7");
  driver.Tap("RowSE/OnOff");
  EXPECT_TRUE(settings().IsMuteSE());
  EXPECT_TRUE(Sound::Manager::IsMuteSE());
  EXPECT_FLOAT_EQ(CueVolume(CRISoundManager::SE()), 0);
  Shot("sound_modal");

  driver.Tap("Decide");
  driver.WaitUntil([&] { return !closing.IsRunning(); }, "the dialog to close");
  // The values are read again once the dialog has gone, since closing it by the back key puts the
  // old ones back.
  EXPECT_FLOAT_EQ(settings().VolumeBGM(), 0.7f);
  EXPECT_TRUE(settings().IsMuteSE());
}

TEST_F(SoundModalTest, ResetThenTheBackKeyBringsBackWhatWasInForce) {
  // 0.8 differs from both the 0.3 dragged to and the 0.5 that Reset gives, so the final checks can
  // only pass if the opening value is restored.
  settings().SetVolumeVoice(0.8f);
  settings().ApplySoundSetting();
  Open();
  EXPECT_FLOAT_EQ(SliderOf("RowVoice")->value(), 8);
  DragTo("RowVoice", 3);
  driver.Tap("RowBGM/OnOff");
  driver.Tap("Reset");
  EXPECT_FLOAT_EQ(settings().VolumeVoice(), 0.5f);
  EXPECT_FALSE(settings().IsMuteBGM());
  EXPECT_FLOAT_EQ(SliderOf("RowVoice")->value(), 5);
  // Reset leaves the voice at 0.5 against the 0.8 in force at opening, so there is still something
  // to decide.
  EXPECT_TRUE(driver.IsTappable("Decide"));

  driver.Back();
  driver.WaitUntil([&] { return !closing.IsRunning(); }, "the dialog to close");
  EXPECT_FLOAT_EQ(settings().VolumeVoice(), 0.8f);
  EXPECT_FLOAT_EQ(Sound::Manager::VolumeVoice(), 0.8f);
  for (int no = 0; no < CRISoundManager::VoiceNum(); ++no)
    EXPECT_FLOAT_EQ(CueVolume(CRISoundManager::GetVoice(no)), 0.8f) << "voice channel " << no;
}

// A volume stored between the steps, as an older save may hold, is heard as the step the slider
// shows from the moment the dialog opens.
TEST_F(SoundModalTest, AStoredVolumeBetweenStepsIsHeardAsTheStepShown) {
  // 0.64 is 6.4 steps, which the slider shows as 6, so 0.6 is what must be stored and heard.
  settings().SetVolumeBGM(0.64f);
  settings().ApplySoundSetting();
  Open();
  EXPECT_FLOAT_EQ(SliderOf("RowBGM")->value(), 6);
  EXPECT_FLOAT_EQ(settings().VolumeBGM(), 0.6f);
  EXPECT_FLOAT_EQ(Sound::Manager::VolumeBGM(), 0.6f);
  EXPECT_FLOAT_EQ(CueVolume(CRISoundManager::BGM()), 0.6f);
  // Rounding to the step on opening does not count as a change by the player.
  EXPECT_FALSE(driver.IsTappable("Decide"));
}

// The battle set is heard only on the cue-sheet channels; the sound system keeps the normal set.
TEST_F(SoundModalTest, ABattleRowSetsItsCueChannelAtOnceAndLeavesTheNormalSet) {
  using namespace TAVRO::Option::Sound;
  const Ref<GameObject> row = GameObject::Create("BattleRows", Stage());
  const Ref<VolumeItem> music = row->AddComponent<VolumeItem_BattleBGM>();
  const Ref<VolumeItem> voice = row->AddComponent<VolumeItem_BattleVoice>();
  music->Init(VolumeType::BGM);
  voice->Init(VolumeType::Voice);
  // Read before the battle volume is set, so that the comparison at the end would show a leak into
  // the normal set.
  const float normalMusic = Sound::Manager::VolumeBGM();

  music->SetVolume(0.3f);
  EXPECT_FLOAT_EQ(settings().VolumeBattleBGM(), 0.3f);
  EXPECT_FLOAT_EQ(CueVolume(CRISoundManager::BGM()), 0.3f);
  voice->SetIsMute(true);
  EXPECT_TRUE(settings().IsMuteBattleVoice());
  for (int no = 0; no < CRISoundManager::VoiceNum(); ++no)
    EXPECT_FLOAT_EQ(CueVolume(CRISoundManager::GetVoice(no)), 0) << "voice channel " << no;
  EXPECT_FLOAT_EQ(Sound::Manager::VolumeBGM(), normalMusic);
  EXPECT_FALSE(Sound::Manager::IsMuteVoice());
}

}  // namespace
