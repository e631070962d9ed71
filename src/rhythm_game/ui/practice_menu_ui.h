#pragma once

#include "core/prelude.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
class ButtonExtention;

namespace TAVRO::RhythmGame {

/// Where every practice play ends: the choice of chart and tap layout, start and leave.
class PracticeMenuUI : public Component {
 public:
  /// The first page: which chart and which tap layout; else the page after a finished play.
  void Open(bool onDifficulty, std::string resultData);
  /// Open on one of its pages, its choices set.
  bool IsOpen() const { return isOpen && gameObject()->activeSelf(); }
  /// The practice chart and tap layout chosen.
  int CurrentDifficulty() const { return m_CurrentDifficulty; }
  int CurrentTapType() const { return m_CurrentTapType; }
  const std::string& ResultData() const { return m_ResultData; }
  /// What the questionnaire button of the page after a finished play opens.
  void SetQuestionnaireAction(Action<> action) { onQuestionnaire = std::move(action); }

 protected:
  void Awake() override;

 private:
  void ShowPage(bool onDifficulty);
  void SelectDifficulty(int difficulty);
  void SelectTapType(int tap);
  void OnStart();
  void OnLeave();
  Step StartAsync();
  Step LeaveAsync();

  Ref<GameObject> rootDifficultySelect;
  Ref<GameObject> rootWindowSelect;
  Array<Ref<ButtonExtention>> buttonDifficulties;
  Array<Ref<GameObject>> markDifficulties;
  Array<Ref<ButtonExtention>> buttonTapTypes;
  Array<Ref<GameObject>> markTapTypes;
  Ref<ButtonExtention> buttonStart;
  Ref<ButtonExtention> buttonLeave;
  Ref<ButtonExtention> buttonAgain;
  Ref<ButtonExtention> buttonWindowLeave;
  Ref<ButtonExtention> buttonQuestionnaire;
  Action<> onQuestionnaire;
  int m_CurrentDifficulty = 4;
  int m_CurrentTapType = 0;
  std::string m_ResultData;
  bool isLeaving = false;
  bool isOpen = false;
  FIELDS(PracticeMenuUI, rootDifficultySelect, rootWindowSelect, buttonDifficulties,
         markDifficulties, buttonTapTypes, markTapTypes, buttonStart, buttonLeave, buttonAgain,
         buttonWindowLeave, buttonQuestionnaire)
};

}  // namespace TAVRO::RhythmGame
