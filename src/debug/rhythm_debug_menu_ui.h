// The rhythm game's option panel for trying charts, in development builds: its values are kept
// across launches, and the rhythm game reads them when it leaves its debug state.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/debug_slider_option_item.h"
#include "core/ui/ui_base.h"
#include "debug/developer_scenes.h"

namespace engine {
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class DebugMenuUI : public UIBase {
 public:
  static constexpr float NotesSpeedDefault = 1.25f;
  static constexpr float SurpriseNotesSpeedDefault = 2.0f;
  static constexpr float BossNotesSpeedDefault = 0.3f;
  static constexpr int ToggleOptionDisableValue = 0;

  static constexpr const char* SavedOptionMusicScoreKey = "SELECT_SCORE";
  static constexpr const char* SavedOptionTapWindowKey = "SELECT_OPTION";
  static constexpr const char* SavedOptionBGAlphaKey = "BACKGROUND_ALPHA";
  static constexpr const char* SavedOptionNotesSpeedKey = "NOTES_SPEED";
  static constexpr const char* SavedOptionNotesTimingZoneKey = "NOTES_TIMING_ZONE";
  static constexpr const char* SavedOptionPlayerHpKey = "PLAYER_HP_MAX";
  static constexpr const char* SavedOptionJumpKeepTimeKey = "JUMP_KEEP_TIME";
  static constexpr const char* SavedOptionInvicibleKey = "PLAYER_INVICIBLE";
  static constexpr const char* SavedOptionSurpriseNotesSpeedKey = "NOTES_SURPRISE_SPEED";
  static constexpr const char* SavedOptionSelectStageKey = "SELECT_STAGE";
  static constexpr const char* SavedOptionFeverGaugeMaxKey = "FEVERGAUGE_MAX";
  static constexpr const char* SavedOptionBossNotesSpeedKey = "BOSSNOTES_SPEED";
  static constexpr const char* SavedOptionEnableTextsOutlineKey = "ENABLE_OUTLINE";
  static constexpr const char* SavedOptionDisableParticles = "DISABLE_PARTICLES";
  static constexpr const char* SavedOptionForceTargetFPS30 = "30FPS";
  static constexpr int DefaultPlayerHp = 50;

  /// Ranges of the sliders.
  float MoveNotesTimeMin = 0.8f;
  float MoveNotesTimeMax = 3;
  int PlayerHpMin = 1;
  int PlayerHpMax = 100;
  float JumpKeepTimeMin = 0.1f;
  float JumpKeepTimeMax = 1;
  float SurpriseNotesSpeedMin = 1.1f;
  float SurpriseNotesSpeedMax = 3;
  float MoveBossNotesTimeMin = 0.1f;
  float MoveBossNotesTimeMax = 2;
  int FeverGaugeMin = 10;

  /// Sets every control from the kept values; Start saves them and calls `onClickedStartButton`.
  void Initialize(Action<> onClickedStartButton, Action<float> onChangedSpeed,
                  Action<float> onChangedAlpha, std::vector<std::string> musicScores,
                  Action<int> onSelectedMusicScore, Action<int> onSelectedTapWindow,
                  Action<int> onSelectedTimingZone, Action<int> onChangedPlayerHp,
                  Action<bool> onChangedAutoPerformance);
  void SaveOptionValues();
  /// The rhythm game's next start opens this panel first; taking the request clears it.
  static void RequestDebugStart();
  static bool TakeDebugStartRequest();
  /// One character chosen twice blocks the start and shows the warning.
  void ResetCharacterSelectOptions();
  /// The character chosen for a runner slot (left 1, centre 2, right 3); 0 for another slot.
  int GetSelectCharacter(int type) const;
  /// The characters to choose from, by id.
  const std::vector<std::pair<std::string, int>>& CharacterSelectOptionValues() const {
    return characterSelectOptionValues;
  }

 protected:
  void Awake() override;

 private:
  static void SetOptions(const Ref<Dropdown>& dropdown, std::vector<std::string> options,
                         Action<int> onSelected);
  void ReadStoredValues();
  /// Back to the developers' start scene, after the panel's fade.
  void Return();

  Ref<Button> buttonStart;
  Ref<Button> buttonReturn;
  Ref<DebugSliderOptionItem> optionNotesSpeed;
  Ref<DebugSliderOptionItem> optionBackGroundAlpha;
  Ref<DebugSliderOptionItem> optionPlayerHp;
  Ref<DebugSliderOptionItem> optionJumpKeepTime;
  Ref<DebugSliderOptionItem> optionSurpriseNotesSpeed;
  Ref<DebugSliderOptionItem> optionFeverGaugeMax;
  Ref<DebugSliderOptionItem> optionBossNotesSpeed;
  Ref<Dropdown> dropdownOptionMusicScore;
  Ref<Dropdown> dropdownOptionStageSelect;
  Ref<Dropdown> dropdownOptionTapWindow;
  Ref<Dropdown> dropdownOptionDebugNotesTiming;
  Ref<Dropdown> dropdownOptionInvicible;
  Ref<Dropdown> dropdownOptionAutoPerformance;
  OptionalRef<Button> buttonOpenSubOptionMenu;
  OptionalRef<GameObject> rootSubOptionMenu;
  Ref<Toggle> toggleOptionEnableTextsOutline;
  Ref<Toggle> toggleOptionDisableParticles;
  Ref<Toggle> toggleOptionForceFps30;
  OptionalRef<Button> buttonCloseSubOptionMenu;
  Array<Ref<Dropdown>> optionPlayerCharacters;
  Ref<Text> textDuplicateCharaSettings;
  FIELDS(DebugMenuUI, buttonStart, buttonReturn, optionNotesSpeed, optionBackGroundAlpha,
         optionPlayerHp, optionJumpKeepTime, optionSurpriseNotesSpeed, optionFeverGaugeMax,
         optionBossNotesSpeed, dropdownOptionMusicScore, dropdownOptionStageSelect,
         dropdownOptionTapWindow, dropdownOptionDebugNotesTiming, dropdownOptionInvicible,
         dropdownOptionAutoPerformance, buttonOpenSubOptionMenu, rootSubOptionMenu,
         toggleOptionEnableTextsOutline, toggleOptionDisableParticles, toggleOptionForceFps30,
         buttonCloseSubOptionMenu, optionPlayerCharacters, textDuplicateCharaSettings)

  std::vector<std::pair<std::string, int>> characterSelectOptionValues;
};
