#pragma once

#include <string>
#include <vector>

#include "content/sound/cue/sound_option_panel.h"
#include "content/sound/cue/sound_source.h"
#include "core/behaviour/singleton_base.h"

/// The channels of the cue-sheet sound, which the rhythm game and the room dates use. The layout
/// "Sound/CRISoundManager" holds it and is made at boot, or else on first use.
class CRISoundManager : public SingletonBase<CRISoundManager> {
 public:
  static constexpr const char* SavedMasterVolumeKey = "MASTER_VOLUME";
  static constexpr const char* SavedBgmVolumeKey = "BGM_VOLUME";
  static constexpr const char* SavedSeVolumeKey = "SE_VOLUME";
  static constexpr const char* SavedVoiceVolumeKey = "VOICE_VOLUME";

  static Ref<SoundSource> SE() { return Self().m_SE; }
  static Ref<SoundSource> BGM() { return Self().m_BGM; }
  static Ref<SoundSource> Voice() { return GetVoice(0); }
  static int VoiceNum() { return static_cast<int>(Self().m_Voice.size()); }
  static Ref<SoundSource> GetVoice(int no) { return Self().m_Voice.at(no); }
  /// Every voice channel at once: a voice may play on any of them.
  static void SetVoicesVolume(float volume);

  static float MasterVolume() { return Self().masterVolume; }
  static float BgmVolume() { return Self().bgmVolume; }
  static float SeVolume() { return Self().seVolume; }
  static float VoiceVolume() { return Self().voiceVolume; }
  /// Applies the volumes that are in the preferences.
  static void Initialize();
  static void SetSoundVolumeOptions(float master, float bgm, float se, float voice,
                                    bool saveParams);

  static void Suspend();
  static void Resume();
  static void StopAll();

  /// Wait for the sheet's IsLoading to turn false before playing from it.
  static void LoadQueSheet(const std::string& sheetName, const Ref<SoundSource>& target = nullptr);
  static void UnLoadQueSheet(const std::string& sheetName) { CueSheet::Unregister(sheetName); }

  /// Shows the developer's volume panel.
  static void SetUpDebugMenu();
  static void SetSoundOptionButtonTransparent(bool transparent);
  static void SetSoundOptionButtonPositionAnchor(DebugButtonAnchorType type);
  static void SetSoundOptionButtonPositionCustom(float x, float y);

 private:
  static CRISoundManager& Self();
  static std::vector<Ref<SoundSource>> Channels();
  static SoundOptionPanel& DebugMenu();
  void AwakeChild() override;

  Ref<SoundSource> m_SE;
  Ref<SoundSource> m_BGM;
  std::vector<Ref<SoundSource>> m_Voice;
  float masterVolume = 1;
  float bgmVolume = 1;
  float seVolume = 1;
  float voiceVolume = 1;
  OptionalRef<SoundOptionPanel> debugMenu;
  FIELDS(CRISoundManager, m_SE, m_BGM, m_Voice, debugMenu)
};
