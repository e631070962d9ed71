// The play's presentation above the field: banners, the combo counter and the pictures of the
// characters and cards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "rhythm_game/main/main.h"

namespace engine {
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame {

namespace UI {
class BarrageCountTextUI;
class BarrageGaugeUI;
class ComboCounterUI;
class DirTextUI;
class FeverGaugeUI;
class TextEffectUI;
class TimingEffectUI;
}  // namespace UI

class EffectUIManager : public Component {
 public:
  NESTED_ENUM(RunningCharacterType, None = 0, Left, Center, Right, All)
  NESTED_ENUM(TextEffectType, Damage = 0, Score, HP)

  /// The combo from which the counter shows its second level.
  static constexpr int BorderComboLv2 = 30;
  /// Marks and numbers made in advance, of each kind.
  static constexpr int InitCraetedEffectCount = 5;

  static bool IsInstance() { return static_cast<bool>(instance()); }
  static Ref<EffectUIManager> Instance() { return instance(); }

  void Initialize();
  void PlayStartGameAnimation(Action<> onEnd);
  void PlayFinishGameAnimation(Main::GameEndStatus status, Action<> onEnd);
  void DisableFinishGameTexts();
  /// Shown from a combo of 2; 0 and 1 fade it out.
  void SetComboCounter(int count);
  void CreateTimingEffect(TimingType timing, NotesLaneType lane, bool isFinish, bool isMultiTap);
  void CreateTextEffect(TextEffectType type, NotesLaneType lane, int value);
  void InitBarrageUI(int max);
  void SetBarrageCount(int count);
  void PauseBarrageUI();
  void EndBarrageUI();
  /// The share of the fever gauge filled.
  void SetFeverGauge(float value);
  void PlayFeverGaugeAnimation();
  void StopFeverGaugeAnimation();
  void UpdateGamePauseStatus(bool isPaused);
  RunningCharacterType CurrentRunningCharacter() const { return currentRunningCharacter; }
  void SetCurrentRunningCharacter(RunningCharacterType type) { currentRunningCharacter = type; }
  /// The pooled marks of a judgement, for tests.
  const std::vector<Ref<UI::TimingEffectUI>>& TimingEffects(TimingType timing) {
    return dicTimingEffects[timing];
  }

  /// "Cutin_<n>_0", else "Cutin_<n>_1", for the card code read as a number (0 when it is not one).
  Ref<Texture> GetTestSkillCutInTexture(const std::string& code, bool isVip) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static Ref<EffectUIManager>& instance();
  Ref<Transform> LaneAnchor(NotesLaneType lane, bool numbers) const;
  /// A free one of the pool, under the lane's anchor, or a new one from the template.
  template <class T>
  Ref<T> Take(std::vector<Ref<T>>& pool, const Ref<T>& original, const Ref<Transform>& anchor);

  OptionalRef<UI::DirTextUI> dirTextStart;
  Ref<UI::DirTextUI> dirTextFinish;
  Ref<UI::DirTextUI> dirTextComboFinish;
  Ref<UI::DirTextUI> dirTextPerfectFinish;
  Ref<UI::ComboCounterUI> comboCounter;
  Ref<Transform> rootTimingEffectTop;
  Ref<Transform> rootTimingEffectMiddle;
  Ref<Transform> rootTimingEffectBottom;
  Ref<Transform> rootNumberEffectTop;
  Ref<Transform> rootNumberEffectMiddle;
  Ref<Transform> rootNumberEffectBottom;
  /// Perfect, Great, Nice and Miss.
  Array<Ref<UI::TimingEffectUI>> timingEffectTemplates;
  /// Damage, score and life.
  Array<Ref<UI::TextEffectUI>> textEffectTemplates;
  Ref<UI::BarrageGaugeUI> barrageGauge;
  Ref<UI::BarrageCountTextUI> barrageCountText;
  Ref<UI::FeverGaugeUI> feverGauge;
  /// The folder of the skill cut-in pictures.
  std::string testSkillCutInTextures = "RhythmGame/Cutin";
  std::string testVipCharaSkillCutInTexture;
  FIELDS(EffectUIManager, dirTextStart, dirTextFinish, dirTextComboFinish, dirTextPerfectFinish,
         comboCounter, rootTimingEffectTop, rootTimingEffectMiddle, rootTimingEffectBottom,
         rootNumberEffectTop, rootNumberEffectMiddle, rootNumberEffectBottom, timingEffectTemplates,
         textEffectTemplates, barrageGauge, barrageCountText, feverGauge, testSkillCutInTextures,
         testVipCharaSkillCutInTexture)

  std::map<TimingType, std::vector<Ref<UI::TimingEffectUI>>> dicTimingEffects;
  std::map<TextEffectType, std::vector<Ref<UI::TextEffectUI>>> dicTextEffects;
  bool isInitialized = false;
  RunningCharacterType currentRunningCharacter = RunningCharacterType::None;
};

}  // namespace TAVRO::RhythmGame
