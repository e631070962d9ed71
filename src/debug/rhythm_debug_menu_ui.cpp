/*
 * Fills the rhythm game's option panel, restores its settings from Preferences and passes changes
 * on to the caller's callbacks. Awake builds the character table that Initialize needs for its
 * dropdown labels; Initialize then binds the controls and reads the stored values last. Pressing
 * start saves the settings before the caller's callback runs, so the callback can already read
 * them from Preferences. Apart from the panel, a one-shot flag carries the request for a debug
 * start to whoever takes it.
 */
#include "debug/rhythm_debug_menu_ui.h"

#include "core/fade/fade_manager.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "rhythm_game/main/main.h"

#if TAVRO_DEVELOPER_SCENES
// Only the registration depends on the build; the rest of the code here is compiled in a release
// build too.
COMPONENT(DebugMenuUI)
#endif

namespace {

constexpr float kDebugFadeSeconds = 0.5f;
constexpr const char* kDebugBootScene = "DebugBoot";
/// The fever gauge's upper bound and default: the play's own gauge size.
constexpr int kFeverGaugeMax = TAVRO::RhythmGame::Main::FeverGaugeMax;
constexpr const char* kDuplicateCharaWarning =
    "同じキャラが選択されているので、別のキャラを設定してください";

// Kept through Global and not in the panel, so a request can be made and taken without an instance
// of DebugMenuUI.
struct DebugStartRequest {
  bool requested = false;
};

/// A dropdown's kept index, clamped to 0..the option count; the dropdown itself holds its value
/// to one of its options.
int StoredIndex(const char* key, int fallback, const Ref<Dropdown>& dropdown) {
  const int count = static_cast<int>(dropdown->options.size());
  return std::clamp(Preferences::GetInt(key, fallback), 0, count);
}

}  // namespace

void DebugMenuUI::RequestDebugStart() { Global<DebugStartRequest>().requested = true; }

bool DebugMenuUI::TakeDebugStartRequest() {
  // Reads and clears the flag in one step: after one request the first call returns true and the
  // next false.
  return std::exchange(Global<DebugStartRequest>().requested, false);
}

void DebugMenuUI::Awake() {
  // Ids 1 and 3 carry the names of the game's own characters of those ids, so that a developer who
  // picks a name gets that character on the stage.
  characterSelectOptionValues = {
      {"ch001:Aurend", 1},  {"ch002:Corvash", 2}, {"ch003:Delmire", 3}, {"ch004:Ebbrin", 4},
      {"ch005:Fenwyth", 5}, {"ch006:Galdor", 6},  {"ch007:Hesket", 7},  {"ch008:Ivrane", 8},
      {"ch009:Jorvel", 9},  {"ch010:Kestle", 10}, {"ch011:Lunmar", 11}, {"ch012:Morwick", 12},
  };
}

void DebugMenuUI::SetOptions(const Ref<Dropdown>& dropdown, std::vector<std::string> options,
                             Action<int> onSelected) {
  dropdown->options = std::move(options);
  // Old listeners go first, so that initializing the panel again replaces the callbacks and does
  // not make them run twice. An empty action leaves the dropdown without a listener.
  dropdown->onValueChanged.RemoveAllListeners();
  if (onSelected) dropdown->onValueChanged.AddListener(std::move(onSelected));
}

void DebugMenuUI::Return() {
  // The scene is loaded from the fade's callback, not straight away, and the callback captures
  // nothing of this panel.
  FadeManager::FadeOut(kDebugFadeSeconds, {kNoOwner, [] { Scenes::Load(kDebugBootScene); }});
}

void DebugMenuUI::Initialize(Action<> onClickedStartButton, Action<float> onChangedSpeed,
                             Action<float> onChangedAlpha, std::vector<std::string> musicScores,
                             Action<int> onSelectedMusicScore, Action<int> onSelectedTapWindow,
                             Action<int> onSelectedTimingZone, Action<int> onChangedPlayerHp,
                             Action<bool> onChangedAutoPerformance) {
  SetButtonListener(buttonStart, {this, [this, onClickedStartButton] {
                                    SaveOptionValues();
                                    // The callback may be empty; the press then only saves the
                                    // settings.
                                    if (onClickedStartButton) onClickedStartButton();
                                  }});
  SetButtonListener(buttonReturn, {this, &DebugMenuUI::Return});

  optionNotesSpeed->Initialize(MoveNotesTimeMin, MoveNotesTimeMax, "ノーツの移動速度(秒)", false,
                               true, onChangedSpeed);
  optionBackGroundAlpha->Initialize(0, 100, "背景の黒フィルター濃度", true, false, onChangedAlpha);
  optionPlayerHp->Initialize(static_cast<float>(PlayerHpMin), static_cast<float>(PlayerHpMax),
                             "プレイヤーの最大体力", true, false,
                             {this, [onChangedPlayerHp](float value) {
                                // The slider reports a float while the caller takes an int, so the
                                // fraction is cut: 150.9 arrives as 150.
                                if (onChangedPlayerHp) onChangedPlayerHp(static_cast<int>(value));
                              }});
  // This slider and the three after it get an empty action, so no callback of the caller follows
  // their movement; their values are stored when SaveOptionValues runs at start.
  optionSurpriseNotesSpeed->Initialize(SurpriseNotesSpeedMin, SurpriseNotesSpeedMax,
                                       "急襲ノーツの速度の倍率", false, true, {});
  optionJumpKeepTime->Initialize(JumpKeepTimeMin, JumpKeepTimeMax, "ジャンプの空中待機時間", false,
                                 true, {});
  optionFeverGaugeMax->Initialize(static_cast<float>(FeverGaugeMin),
                                  static_cast<float>(kFeverGaugeMax), "フィーバーゲージの最大値",
                                  true, false, {});
  optionBossNotesSpeed->Initialize(MoveBossNotesTimeMin, MoveBossNotesTimeMax,
                                   "ボスノーツの連打失敗後の移動速度(秒)", false, true, {});

  SetOptions(dropdownOptionMusicScore, std::move(musicScores), onSelectedMusicScore);
  SetOptions(dropdownOptionStageSelect,
             {"ステージ1:オタク", "ステージ2:ゴシック", "ステージ3:クール", "ステージ4:明るい"},
             {this, [](int) {}});
  SetOptions(dropdownOptionTapWindow, {"左右タップ", "上下タップ"}, onSelectedTapWindow);
  // The order is the reverse of the invincibility and auto-play lists: here 0 shows the timing
  // display and 1 hides it. The fallback of 1 in ReadStoredValues therefore means hidden.
  SetOptions(dropdownOptionDebugNotesTiming,
             {"ノーツ判定タイミングの表示：有効", "ノーツ判定タイミングの表示：無効"},
             onSelectedTimingZone);
  SetOptions(dropdownOptionInvicible, {"無敵モード:無効", "無敵モード:有効"}, {this, [](int) {}});
  SetOptions(dropdownOptionAutoPerformance, {"自動演奏モード:無効", "自動演奏モード:有効"},
             {this, [onChangedAutoPerformance](int value) {
                // Index 1 is the "enabled" entry, so this test must follow any change in the order
                // of the two options.
                if (onChangedAutoPerformance) onChangedAutoPerformance(value == 1);
              }});

  // Labels are taken in table order, because GetSelectCharacter uses a dropdown's option index
  // directly as an index into the same table. Sorting or filtering the labels alone would select
  // the wrong characters.
  std::vector<std::string> labels;
  for (const auto& [label, id] : characterSelectOptionValues) labels.push_back(label);
  for (const Ref<Dropdown>& character : optionPlayerCharacters)
    SetOptions(character, labels, {this, [this](int) { ResetCharacterSelectOptions(); }});
  textDuplicateCharaSettings->text = kDuplicateCharaWarning;
  textDuplicateCharaSettings->gameObject()->SetActive(false);
  // Dropdown i starts on option i, so the first selections differ: the first holds ch001 and the
  // second ch002. The labels must be in place by now, since a dropdown keeps its value within its
  // options.
  for (int i = 0; i < optionPlayerCharacters.size(); ++i) optionPlayerCharacters[i]->SetValue(i);

  // Either sub-menu button may be unassigned, so each is tested before its object is asked for.
  SetActive(buttonOpenSubOptionMenu ? buttonOpenSubOptionMenu->gameObject() : nullptr, false);
  SetActive(buttonCloseSubOptionMenu ? buttonCloseSubOptionMenu->gameObject() : nullptr, false);
  for (const Ref<Toggle>& toggle :
       {toggleOptionEnableTextsOutline, toggleOptionDisableParticles, toggleOptionForceFps30})
    toggle->SetIsOn(false);
  // Must come after the set-up above: the dropdowns need their options and the sliders their
  // ranges before a stored value can be fitted to them.
  ReadStoredValues();
}

void DebugMenuUI::ReadStoredValues() {
  const auto setIndex = [](const Ref<Dropdown>& dropdown, const char* key, int fallback) {
    // The limit comes from the dropdown's present options, so a stored index left over from a
    // longer list is brought down. A key with nothing stored gives the fallback.
    dropdown->SetValue(StoredIndex(key, fallback, dropdown));
  };
  setIndex(dropdownOptionMusicScore, SavedOptionMusicScoreKey, 0);
  setIndex(dropdownOptionTapWindow, SavedOptionTapWindowKey, 0);
  setIndex(dropdownOptionDebugNotesTiming, SavedOptionNotesTimingZoneKey, 1);
  setIndex(dropdownOptionInvicible, SavedOptionInvicibleKey, 0);
  setIndex(dropdownOptionStageSelect, SavedOptionSelectStageKey, 0);
  // The sliders clamp what they are given to their ranges.
  optionBackGroundAlpha->SetCurrentValue(
      static_cast<float>(Preferences::GetInt(SavedOptionBGAlphaKey, 0)));
  optionNotesSpeed->SetCurrentValue(
      Preferences::GetFloat(SavedOptionNotesSpeedKey, NotesSpeedDefault));
  optionPlayerHp->SetCurrentValue(
      static_cast<float>(Preferences::GetInt(SavedOptionPlayerHpKey, DefaultPlayerHp)));
  optionJumpKeepTime->SetCurrentValue(Preferences::GetFloat(SavedOptionJumpKeepTimeKey, 0.3f));
  optionSurpriseNotesSpeed->SetCurrentValue(
      Preferences::GetFloat(SavedOptionSurpriseNotesSpeedKey, SurpriseNotesSpeedDefault));
  optionFeverGaugeMax->SetCurrentValue(
      static_cast<float>(Preferences::GetInt(SavedOptionFeverGaugeMaxKey, kFeverGaugeMax)));
  optionBossNotesSpeed->SetCurrentValue(
      Preferences::GetFloat(SavedOptionBossNotesSpeedKey, BossNotesSpeedDefault));
}

void DebugMenuUI::SaveOptionValues() {
  // Sliders keep whole numbers by truncation.
  const auto whole = [](const Ref<DebugSliderOptionItem>& item) {
    // The cast drops the fraction, so a slider at 49.9 is stored as 49 and comes back as 49.
    return static_cast<int>(item->CurrentValue());
  };
  // Dropdowns are stored by index and not by label, so the order of each option list is part of
  // what is saved. Inserting a score at the front would make a stored 2 point to the entry that
  // used to be 1.
  Preferences::SetInt(SavedOptionMusicScoreKey, dropdownOptionMusicScore->value());
  Preferences::SetInt(SavedOptionTapWindowKey, dropdownOptionTapWindow->value());
  Preferences::SetInt(SavedOptionBGAlphaKey, whole(optionBackGroundAlpha));
  Preferences::SetFloat(SavedOptionNotesSpeedKey, optionNotesSpeed->CurrentValue());
  Preferences::SetInt(SavedOptionNotesTimingZoneKey, dropdownOptionDebugNotesTiming->value());
  Preferences::SetInt(SavedOptionPlayerHpKey, whole(optionPlayerHp));
  Preferences::SetFloat(SavedOptionJumpKeepTimeKey, optionJumpKeepTime->CurrentValue());
  Preferences::SetInt(SavedOptionInvicibleKey, dropdownOptionInvicible->value());
  Preferences::SetFloat(SavedOptionSurpriseNotesSpeedKey, optionSurpriseNotesSpeed->CurrentValue());
  Preferences::SetInt(SavedOptionSelectStageKey, dropdownOptionStageSelect->value());
  Preferences::SetInt(SavedOptionFeverGaugeMaxKey, whole(optionFeverGaugeMax));
  Preferences::SetFloat(SavedOptionBossNotesSpeedKey, optionBossNotesSpeed->CurrentValue());
  // The toggles' booleans are stored as integers, 1 for on and 0 for off.
  Preferences::SetInt(SavedOptionEnableTextsOutlineKey, toggleOptionEnableTextsOutline->isOn());
  Preferences::SetInt(SavedOptionDisableParticles, toggleOptionDisableParticles->isOn());
  // Every preference is written to storage as it is set.
  Preferences::SetInt(SavedOptionForceTargetFPS30, toggleOptionForceFps30->isOn());
}

// Runs when a character dropdown changes and compares each pair of selections once. With options
// 0, 4 and 0 the first and third match, so the warning appears and start is disabled; changing
// either one to an unused option clears both.
void DebugMenuUI::ResetCharacterSelectOptions() {
  bool duplicate = false;
  for (int i = 0; i < optionPlayerCharacters.size(); ++i) {
    for (int j = i + 1; j < optionPlayerCharacters.size(); ++j)
      duplicate |= optionPlayerCharacters[i]->value() == optionPlayerCharacters[j]->value();
  }
  textDuplicateCharaSettings->gameObject()->SetActive(duplicate);
  buttonStart->interactable = !duplicate;
}

int DebugMenuUI::GetSelectCharacter(int type) const {
  // Types count from 1 while the dropdowns count from 0, so type 2 reads the second dropdown. A
  // type outside the range gives 0, which no character in the table has as its id.
  const int index = type - 1;
  if (index < 0 || index >= optionPlayerCharacters.size()) return 0;
  const int option = optionPlayerCharacters[index]->value();
  // Turns the option index into a character id: option 4 gives 5. The table must have been filled
  // by Awake, as at() throws for an index beyond its end.
  return characterSelectOptionValues.at(static_cast<size_t>(option)).second;
}
